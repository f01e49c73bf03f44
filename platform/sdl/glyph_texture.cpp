/*
 * Mirrors the glyph atlas in a GL_R8 texture of the same size. Sync takes the atlas's dirty rows,
 * which also resets them, so a second texture synced from the same atlas would miss those rows.
 */
#include "platform/sdl/glyph_texture.h"

namespace platform {

GlyphTexture::GlyphTexture() {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphTexture::~GlyphTexture() {
    glDeleteTextures(1, &name_);
}

void GlyphTexture::Sync(GlyphAtlas& atlas) {
    const auto [first, last] = atlas.TakeDirtyRows();
    if (first >= last) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Whole rows go up: dirty rows [10, 30) start at byte 10 * 1024 and send 20 rows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kSize, last - first, GL_RED,
                    GL_UNSIGNED_BYTE, atlas.pixels().data() + first * GlyphAtlas::kSize);
}

}  // namespace platform
