#pragma once
// Laid-out text to glyph quads from the atlas. The layout's space has the top left of the text
// box at `origin`; `toSpace` takes that space to the one the batch draws in. `pixelSize` is the
// em height the text covers on screen, which picks the rasterised size of its glyphs.
#include <glm/glm.hpp>
#include <memory>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/world_geometry.h"

namespace platform {

// Puts every glyph of the layout into the atlas, so its picture can go up before any is drawn.
void PrepareGlyphs(const engine::TextLayout& layout,
                   const std::shared_ptr<const engine::Font>& font, int pixelSize,
                   GlyphAtlas& atlas);

void AppendText(const engine::TextLayout& layout, const std::shared_ptr<const engine::Font>& font,
                int pixelSize, GlyphAtlas& atlas, const glm::mat4& toSpace, glm::vec2 origin,
                const glm::vec4& color, BatchGeometry& out);

}  // namespace platform
