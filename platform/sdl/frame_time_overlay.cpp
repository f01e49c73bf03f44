/*
 * Smooths the frame's timings and draws them as rows of name, number and bar on a dark panel in
 * the top left corner. Record blends new times into milliseconds_ whether or not the overlay is
 * visible, so the numbers are settled when it is switched on. Draw rebuilds the bar and text
 * geometry from those values, syncs the glyph texture, then submits the bars before the text.
 */
#include "platform/sdl/frame_time_overlay.h"

#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/ui/text_layout.h"
#include "platform/sdl/text_geometry.h"

namespace platform {
namespace {

// A row showing 10 ms that receives a 20 ms frame moves to 11 ms, and to 11.9 ms if the next frame
// also takes 20.
constexpr double kSmoothing = 0.1;  // share of each new frame in the shown value
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr float kFontSize = 16.0f;
constexpr int kPixelSize = 16;  // the overlay draws in screen pixels
constexpr float kRowHeight = 20.0f;
constexpr float kMargin = 8.0f;
constexpr float kNameWidth = 112.0f;
constexpr float kValueWidth = 70.0f;
constexpr float kBarWidth = 120.0f;
constexpr glm::vec4 kTotalInk{1.0f, 0.9f, 0.4f, 1.0f};

// Phases come first, then the three loop rows, in the order Record stores them at the end of its
// array. A new loop row has to be added here, in Record and in kRows together.
const char* RowName(size_t row) {
    constexpr size_t phases = engine::FrameTimings::PhaseCount;
    if (row < phases) return engine::FrameTimings::kNames[row];
    static constexpr const char* kLoopRows[] = {"events", "present", "frame"};
    return kLoopRows[row - phases];
}

void AddRect(BatchGeometry& out, glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
    // Taken before the corners are pushed, so the indices point at this rectangle and not at
    // earlier ones.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    const glm::u8vec4 c = ToVertexColor(color);
    out.vertices.push_back({{lo.x, lo.y, 0}, {0, 0}, c});
    out.vertices.push_back({{lo.x, hi.y, 0}, {0, 1}, c});
    out.vertices.push_back({{hi.x, hi.y, 0}, {1, 1}, c});
    out.vertices.push_back({{hi.x, lo.y, 0}, {1, 0}, c});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
}

}  // namespace

void FrameTimeOverlay::Record(const engine::FrameTimings& world, const LoopTimings& loop) {
    std::array<double, kRows> now{};
    for (size_t i = 0; i < world.seconds.size(); ++i) now[i] = world.seconds[i] * 1000.0;
    now[kRows - 3] = loop.events * 1000.0;
    now[kRows - 2] = loop.present * 1000.0;
    now[kRows - 1] = loop.frame * 1000.0;
    for (size_t i = 0; i < kRows; ++i) {
        // The first sample is taken whole. Blending it with the initial zero would show a steady
        // 10 ms as 1 ms, then 1.9 ms, climbing slowly.
        milliseconds_[i] =
            recorded_ ? milliseconds_[i] + (now[i] - milliseconds_[i]) * kSmoothing : now[i];
    }
    recorded_ = true;
}

void FrameTimeOverlay::AddLine(const char* name, const std::string& value, float y,
                               const glm::vec4& ink, GlyphAtlas& atlas) {
    const auto font = engine::Font::Default();
    engine::TextLayoutSettings settings;
    settings.fontSize = kFontSize;
    const engine::TextLayout left = engine::LayoutText(*font, name, settings);
    const engine::TextLayout right = engine::LayoutText(*font, value, settings);
    PrepareGlyphs(left, font, kPixelSize, atlas);
    PrepareGlyphs(right, font, kPixelSize, atlas);
    const float x = 2 * kMargin;
    AppendText(left, font, kPixelSize, atlas, glm::mat4(1.0f), {x, y}, ink, text_);
    // Subtracting the text's width lines up the right edges: a value 50 pixels wide starts at 148
    // and ends at 198, like the others.
    AppendText(right, font, kPixelSize, atlas, glm::mat4(1.0f),
               {x + kNameWidth + kValueWidth - right.size.x, y}, ink, text_);
}

void FrameTimeOverlay::Draw(glm::ivec2 screen, const GlPrograms& programs, GLuint white,
                            DrawBatch& batch, GlyphAtlas& atlas, GlyphTexture& glyphTexture) {
    if (!visible_) return;
    // The helpers below append, so the previous frame's geometry has to go first.
    text_.Clear();
    bars_.Clear();
    const float top = static_cast<float>(screen.y) - kMargin;
    // 112 + 70 + 120 and three margins of 8 make 326. The panel spans x from 8 to 334, and a full
    // bar, from 206 to 326, ends one margin inside it.
    const float width = kNameWidth + kValueWidth + kBarWidth + 3 * kMargin;
    // The extra row is for the draw call line. Heights are subtracted because y grows upwards
    // here.
    AddRect(bars_, {kMargin, top - kRowHeight * (kRows + 1) - kMargin}, {kMargin + width, top},
            {0.0f, 0.0f, 0.0f, 0.6f});
    auto rowTop = [&](size_t row) {
        return top - kMargin * 0.5f - kRowHeight * static_cast<float>(row);
    };
    for (size_t row = 0; row < kRows; ++row) {
        const double ms = milliseconds_[row];
        char value[32];
        std::snprintf(value, sizeof value, "%.2f ms", ms);
        const bool total = row == kRows - 1;
        AddLine(RowName(row), value, rowTop(row), total ? kTotalInk : glm::vec4(1.0f), atlas);
        // Capped at the budget: 8.33 ms fills 60 of the 120 pixels, while 25 ms stays at 120 and
        // is told apart by its red shade, chosen from the uncapped time.
        const float bar = static_cast<float>(std::min(ms / kBudgetMs, 1.0)) * kBarWidth;
        const glm::vec2 lo(2 * kMargin + kNameWidth + kValueWidth + kMargin,
                           rowTop(row) - kRowHeight + 5.0f);
        const glm::vec4 shade =
            ms > kBudgetMs ? glm::vec4(1.0f, 0.35f, 0.3f, 0.9f) : glm::vec4(0.4f, 0.9f, 0.5f, 0.9f);
        // At least one pixel wide, so a row that took no time still shows where its bar begins.
        AddRect(bars_, lo, lo + glm::vec2(std::max(bar, 1.0f), kRowHeight - 8.0f), shade);
    }
    AddLine("draw calls", std::to_string(drawCalls_), rowTop(kRows), glm::vec4(1.0f), atlas);
    // The rows above all pass through the atlas, so the texture is synced after the last of them
    // and before the text is drawn from it.
    glyphTexture.Sync(atlas);

    glViewport(0, 0, screen.x, screen.y);
    batch.Begin(glm::ortho(0.0f, float(screen.x), 0.0f, float(screen.y), -1.0f, 1.0f));
    BatchState flat;
    flat.program = programs.batch.get();
    flat.texture = white;
    // Without the depth test the scene cannot hide the overlay, and submission order alone puts
    // the text over the bars.
    flat.depthTest = false;
    batch.Add(flat, bars_.vertices, bars_.indices);
    BatchState glyphs = flat;
    glyphs.program = programs.text.get();
    glyphs.texture = glyphTexture.name();
    batch.Add(glyphs, text_.vertices, text_.indices);
    // The bars went out when the text's state arrived; this draws the text, so both are in the
    // count the renderer reads next.
    batch.Flush();
}

}  // namespace platform
