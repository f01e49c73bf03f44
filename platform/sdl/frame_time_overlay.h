#pragma once
// The frame-time overlay (F3): how long each phase of the frame took, smoothed so the numbers
// can be read, with a bar per phase against the 16.7 ms a 60 Hz frame has.
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/frame_timings.h"
#include "platform/sdl/draw_batch.h"
#include "platform/sdl/gl_programs.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/glyph_texture.h"
#include "platform/sdl/world_geometry.h"

namespace platform {

// The loop's own work around the world's step.
struct LoopTimings {
    double events = 0;   // SDL events and scripted input
    double present = 0;  // handing the picture to the display (waits for vertical sync)
    double frame = 0;    // from one frame's start to the next
};

class FrameTimeOverlay {
public:
    void Toggle() { visible_ = !visible_; }
    bool visible() const { return visible_; }

    void Record(const engine::FrameTimings& world, const LoopTimings& loop);
    void RecordDrawCalls(size_t drawCalls) { drawCalls_ = drawCalls; }
    void Draw(glm::ivec2 screen, const GlPrograms& programs, GLuint white, DrawBatch& batch,
              GlyphAtlas& atlas, GlyphTexture& glyphTexture);

private:
    // One line of text: a name on the left, its value aligned right after it.
    void AddLine(const char* name, const std::string& value, float y, const glm::vec4& ink,
                 GlyphAtlas& atlas);

    static constexpr size_t kRows = engine::FrameTimings::PhaseCount + 3;

    bool visible_ = false;
    bool recorded_ = false;
    std::array<double, kRows> milliseconds_{};
    size_t drawCalls_ = 0;
    BatchGeometry text_;
    BatchGeometry bars_;
};

}  // namespace platform
