#pragma once
// Runs a world with no window: a fixed frame time, scripted input, nothing drawn. The same seed,
// script and frame time give the same state, bit for bit.
#include <functional>

#include "engine/core/input_script.h"
#include "engine/core/world.h"

namespace platform {

class HeadlessRunner {
public:
    // Web replies are waited for each frame, so a run with web requests repeats too.
    explicit HeadlessRunner(engine::World& world, double frameSeconds = 1.0 / 60.0);

    void SetScript(std::vector<engine::ScriptEvent> events) {
        script_ = engine::ScriptPlayer(std::move(events));
    }
    // Receives script events the input does not take, such as ad outcomes.
    void SetOtherEventHandler(engine::ScriptPlayer::OtherEvent handler) {
        otherEvents_ = std::move(handler);
    }
    // Called after every frame with the number of the frame just run.
    void SetAfterFrame(std::function<void(uint64_t)> afterFrame) {
        afterFrame_ = std::move(afterFrame);
    }

    void RunFrame();
    void RunFrames(int count);
    // Runs until the condition holds or maxFrames have run; true if it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    double frameSeconds() const { return frameSeconds_; }

private:
    engine::World& world_;
    double frameSeconds_;
    engine::ScriptPlayer script_;
    engine::ScriptPlayer::OtherEvent otherEvents_;
    std::function<void(uint64_t)> afterFrame_;
};

}  // namespace platform
