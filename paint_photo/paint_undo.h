#pragma once
// Undo for the canvas: each step (a stroke, a line, a fill, a blob, a clear) keeps only the
// pixels its changed region held before it, in a memory budget that always holds at least
// kMinSteps whole-canvas steps; past the budget the oldest steps go.
#include <cstddef>
#include <deque>
#include <vector>

#include "paint_photo/paint_canvas.h"

namespace paint_photo {

class PaintUndo {
public:
    static constexpr size_t kMinSteps = 20;
    static constexpr size_t kMemoryBudget = size_t{16} << 20;

    // Starts from the canvas as it is, with nothing to undo.
    explicit PaintUndo(const PaintCanvas& canvas);

    // Ends a step: what it changed can be undone. A step that changed nothing is no step.
    void Commit(PaintCanvas& canvas);
    // The canvas as it was before the last step; false (and nothing changes) when there is none.
    bool Undo(PaintCanvas& canvas);
    // Forgets every step, from the canvas as it is now.
    void Reset(const PaintCanvas& canvas);

    size_t steps() const { return steps_.size(); }
    // What the kept steps hold, in bytes.
    size_t bytes() const { return bytes_; }
    size_t budget() const { return budget_; }

private:
    struct Step {
        engine::PixelRegion region;
        std::vector<glm::u8vec4> before;
    };
    std::vector<glm::u8vec4> Copy(const std::vector<glm::u8vec4>& from,
                                  const engine::PixelRegion& region) const;

    int width_ = 0;
    // The canvas after the last step, so a step's "before" is read from here once it is over.
    std::vector<glm::u8vec4> committed_;
    std::deque<Step> steps_;
    size_t bytes_ = 0;
    size_t budget_ = kMemoryBudget;
};

}  // namespace paint_photo
