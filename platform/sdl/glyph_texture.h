#pragma once
// The GL side of the glyph atlas: one single-channel texture that receives the rows the atlas
// wrote since the last sync.
#include <GLES3/gl3.h>

#include "platform/sdl/glyph_atlas.h"

namespace platform {

class GlyphTexture {
public:
    GlyphTexture();
    ~GlyphTexture();
    GlyphTexture(const GlyphTexture&) = delete;
    GlyphTexture& operator=(const GlyphTexture&) = delete;

    void Sync(GlyphAtlas& atlas);
    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

}  // namespace platform
