/*
 * Advances a world frame by frame: scripted input goes in first, the world steps by the fixed
 * time, then the callback runs.
 */
#include "platform/headless/headless_runner.h"

#include "engine/platform/web_get.h"

namespace platform {

HeadlessRunner::HeadlessRunner(engine::World& world, double frameSeconds)
    : world_(world), frameSeconds_(frameSeconds), script_({}) {
    engine::WebGet::Of(world_).SetRepeatable(true);
}

void HeadlessRunner::RunFrame() {
    // Read before the step, so the script and the callback get the same frame number.
    const uint64_t frame = world_.time().frameCount;
    script_.Apply(frame, world_.input(), otherEvents_);
    world_.Step(frameSeconds_);
    if (afterFrame_) afterFrame_(frame);
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        RunFrame();
    }
    // Checked once more because the last frame may have met the condition; with maxFrames at 0
    // this is the only check.
    return condition();
}

}  // namespace platform
