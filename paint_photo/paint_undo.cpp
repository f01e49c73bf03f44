/*
 * Keeps a full copy of the canvas as of the last step, and for each step the pixels its region
 * held before. Commit takes the canvas's step region, saves the old pixels from the copy and then
 * brings the copy up to date. Undo writes a step's pixels back to both the canvas and the copy, so
 * the two must agree whenever a step ends. After the canvas is replaced or resized, Reset has to
 * run first.
 */
#include "paint_photo/paint_undo.h"

#include <algorithm>

namespace paint_photo {

PaintUndo::PaintUndo(const PaintCanvas& canvas) {
    Reset(canvas);
}

void PaintUndo::Reset(const PaintCanvas& canvas) {
    width_ = canvas.width();
    const std::span<const glm::u8vec4> pixels = canvas.texture().pixels32();
    committed_.assign(pixels.begin(), pixels.end());
    steps_.clear();
    bytes_ = 0;
    // At four bytes a pixel, a 1024 by 1024 canvas needs 4 MiB a step, so twenty steps raise the
    // budget from 16 to 80 MiB.
    budget_ = std::max(kMemoryBudget, kMinSteps * committed_.size() * sizeof(glm::u8vec4));
}

std::vector<glm::u8vec4> PaintUndo::Copy(const std::vector<glm::u8vec4>& from,
                                         const engine::PixelRegion& region) const {
    std::vector<glm::u8vec4> out(static_cast<size_t>(region.width) * region.height);
    for (int row = 0; row < region.height; ++row) {
        std::copy_n(from.begin() + static_cast<ptrdiff_t>(region.y + row) * width_ + region.x,
                    region.width, out.begin() + static_cast<ptrdiff_t>(row) * region.width);
    }
    return out;
}

void PaintUndo::Commit(PaintCanvas& canvas) {
    const engine::PixelRegion region = canvas.TakeStepChanged();
    if (region.empty()) return;
    // Must come before the loop below, which overwrites these pixels in the copy.
    Step step{region, Copy(committed_, region)};
    const std::span<const glm::u8vec4> now = canvas.texture().pixels32();
    for (int row = 0; row < region.height; ++row) {
        const size_t at = static_cast<size_t>(region.y + row) * width_ + region.x;
        std::copy_n(now.begin() + static_cast<ptrdiff_t>(at), region.width,
                    committed_.begin() + static_cast<ptrdiff_t>(at));
    }
    bytes_ += step.before.size() * sizeof(glm::u8vec4);
    steps_.push_back(std::move(step));
    // The newest step always stays, even if it alone is over the budget.
    while (bytes_ > budget_ && steps_.size() > 1) {
        bytes_ -= steps_.front().before.size() * sizeof(glm::u8vec4);
        steps_.pop_front();
    }
}

bool PaintUndo::Undo(PaintCanvas& canvas) {
    // A stroke still under the finger is finished first, so undo takes exactly it away.
    Commit(canvas);
    if (steps_.empty()) return false;
    Step step = std::move(steps_.back());
    steps_.pop_back();
    bytes_ -= step.before.size() * sizeof(glm::u8vec4);
    canvas.PutRegion(step.region, step.before);
    // PutRegion has just recorded its own write as a step change. Dropping it keeps the next
    // Commit from storing the undo as a step; the frame's record stays, so the texture still
    // uploads.
    canvas.TakeStepChanged();
    for (int row = 0; row < step.region.height; ++row) {
        std::copy_n(step.before.begin() + static_cast<ptrdiff_t>(row) * step.region.width,
                    step.region.width,
                    committed_.begin() + static_cast<ptrdiff_t>(step.region.y + row) * width_ +
                        step.region.x);
    }
    return true;
}

}  // namespace paint_photo
