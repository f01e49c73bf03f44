/*
 * Adds one handler per start or rewarded-video callback to the SDK and turns each call into a line
 * of text, so a test can compare the whole sequence. All handlers go through Note, which appends,
 * so lines stand in the order the calls arrived.
 */
#include "tests/support/ad_callback_log.h"

#include "engine/core/world.h"

namespace test_support {

void AdCallbackLog::Listen(engine::AdSdk& sdk, bool withFrames) {
    withFrames_ = withFrames;
    using Unit = engine::AdSdkCallbacks::Unit;
    auto& c = sdk.callbacks();
    c.initialized.Add(this, "log", [this] { Note("initialized"); });
    c.rewardedLoaded.Add(this, "log", [this](Unit) { Note("loaded"); });
    c.rewardedLoadFailed.Add(
        this, "log", [this](Unit, int code) { Note("loadFailed " + std::to_string(code)); });
    c.rewardedDisplayed.Add(this, "log", [this](Unit) { Note("displayed"); });
    c.rewardedRewardReceived.Add(this, "log", [this](Unit) { Note("reward"); });
    c.rewardedHidden.Add(this, "log", [this](Unit) { Note("hidden"); });
    c.rewardedDisplayFailed.Add(
        this, "log", [this](Unit, int code) { Note("displayFailed " + std::to_string(code)); });
}

void AdCallbackLog::Note(const std::string& what) {
    // The frame is read when the callback arrives, not at Listen: a reward on frame 12 gives "12
    // reward".
    lines.push_back(withFrames_ ? std::to_string(world().time().frameCount) + " " + what : what);
}

}  // namespace test_support
