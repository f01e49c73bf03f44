#pragma once
// Draws the UI over the world: every shown widget in the router's draw order, through its root's
// UI camera, with clipping panels as scissor rectangles. Pictures and glyphs go through the
// batch, so a screen of widgets sharing a picture atlas costs a handful of draw calls.
#include <memory>

#include "engine/core/world.h"
#include "engine/ui/ui_root.h"
#include "platform/sdl/draw_batch.h"
#include "platform/sdl/gl_programs.h"
#include "platform/sdl/gl_texture_cache.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/glyph_texture.h"
#include "platform/sdl/picture_geometry.h"
#include "platform/sdl/world_geometry.h"

namespace engine {
class Label;
class SpriteWidget;
class TextureWidget;
class UIParticles;
class Widget;
}  // namespace engine

namespace platform {

class UiPass {
public:
    UiPass(const GlPrograms& programs, GlTextureCache& textures, DrawBatch& batch,
           GlyphAtlas& atlas, GlyphTexture& glyphTexture);

    void Draw(engine::World& world);

private:
    BatchState StateFor(const engine::Widget& widget, const engine::UICamera& camera,
                        const GlProgram& program, GLuint texture) const;
    void DrawSprite(engine::SpriteWidget& widget, const BatchState& state);
    void DrawTexture(engine::TextureWidget& widget, const BatchState& state);
    // Switches the state to the masked program with the widget's mask.
    void Mask(const engine::SpriteWidget& widget, BatchState& state);
    void DrawParticles(const engine::UIParticles& widget, const BatchState& state);
    void DrawLabel(engine::Label& label, const engine::UICamera& camera, const BatchState& state);
    void AddPicture(const engine::Widget& widget, const glm::vec4& top, const glm::vec4& bottom,
                    const BatchState& state);

    const GlPrograms& programs_;
    GlTextureCache& textures_;
    DrawBatch& batch_;
    GlyphAtlas& atlas_;
    GlyphTexture& glyphTexture_;
    PictureMesh picture_;
    BatchGeometry geometry_;
};

}  // namespace platform
