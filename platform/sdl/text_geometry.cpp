/*
 * Turns laid-out text into textured quads in two passes over the same glyphs. PrepareGlyphs asks
 * the atlas for each glyph, and AppendText asks again and writes four vertices and six indices for
 * each visible one. Both need the same font and pixelSize, or the second pass requests glyphs the
 * first did not prepare.
 */
#include "platform/sdl/text_geometry.h"

namespace platform {

void PrepareGlyphs(const engine::TextLayout& layout,
                   const std::shared_ptr<const engine::Font>& font, int pixelSize,
                   GlyphAtlas& atlas) {
    // A layout made with the fixed-width estimate has no real glyphs to draw.
    if (layout.scale <= 0.0f) return;
    for (const engine::PlacedGlyph& g : layout.glyphs) atlas.Glyph(font, g.glyphIndex, pixelSize);
}

void AppendText(const engine::TextLayout& layout, const std::shared_ptr<const engine::Font>& font,
                int pixelSize, GlyphAtlas& atlas, const glm::mat4& toSpace, glm::vec2 origin,
                const glm::vec4& color, BatchGeometry& out) {
    if (layout.scale <= 0.0f) return;
    const glm::u8vec4 vertexColor = ToVertexColor(color);
    for (const engine::PlacedGlyph& g : layout.glyphs) {
        const AtlasGlyph& glyph = atlas.Glyph(font, g.glyphIndex, pixelSize);
        // Skipping a glyph does not shift the rest, because positions come from the layout.
        if (!glyph.visible) continue;
        const glm::vec2 lo = origin + g.position + glyph.boxMin * layout.scale;
        const glm::vec2 hi = origin + g.position + glyph.boxMax * layout.scale;
        auto place = [&](float x, float y) { return glm::vec3(toSpace * glm::vec4(x, y, 0, 1)); };
        // Read before the vertices are added, so the quad can follow others in the batch: with 8
        // vertices present its indices are 8, 9, 10, 8, 10, 11.
        const auto base = static_cast<uint32_t>(out.vertices.size());
        // The atlas holds each glyph top row first, so v runs down as y runs up.
        out.vertices.push_back({place(lo.x, lo.y), {glyph.uvMin.x, glyph.uvMax.y}, vertexColor});
        out.vertices.push_back({place(lo.x, hi.y), {glyph.uvMin.x, glyph.uvMin.y}, vertexColor});
        out.vertices.push_back({place(hi.x, hi.y), {glyph.uvMax.x, glyph.uvMin.y}, vertexColor});
        out.vertices.push_back({place(hi.x, lo.y), {glyph.uvMax.x, glyph.uvMax.y}, vertexColor});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
    }
}

}  // namespace platform
