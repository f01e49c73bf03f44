#pragma once
// The ad SDK of headless runs and tests: every load and every shown ad ends as a script says, and
// every call the game makes is kept in a call log. Loads fill unless a no-fill is queued; a shown
// ad stays up until its outcome comes, from the queue or from an input script's
// "FRAME wait-ad complete|close|fail".
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input_script.h"
#include "engine/platform/simulated_ad_sdk.h"

namespace platform {

enum class AdLoadOutcome { Fill, NoFill };
enum class AdShowOutcome { Completed, ClosedEarly, DisplayFailed };

class ScriptedAdSdk final : public engine::SimulatedAdSdk {
public:
    explicit ScriptedAdSdk(engine::World& world) : SimulatedAdSdk(world) {}

    // Installs a scripted SDK in the world and returns it.
    static ScriptedAdSdk& Install(engine::World& world);

    // Outcomes in the order the loads and the shows happen, of any format.
    void QueueLoad(AdLoadOutcome outcome) { loads_.push_back(outcome); }
    void QueueShow(AdShowOutcome outcome);
    // An input script's ad event; other events are not the SDK's.
    void OnScriptEvent(const engine::ScriptEvent& event);

    void SetSdkKey(std::string key) override;
    const std::string& sdkKey() const { return key_; }

    // "Name unit" for every call, in order.
    const std::vector<std::string>& calls() const { return calls_; }
    size_t CountCalls(std::string_view call) const;

protected:
    LoadDecision DecideLoad(engine::AdFormat format) override;
    void OnShowStarted(engine::AdFormat format, const std::string& adUnit) override;
    void OnCall(std::string_view call) override { calls_.emplace_back(call); }

private:
    void Resolve(AdShowOutcome outcome);

    std::deque<AdLoadOutcome> loads_;
    std::deque<AdShowOutcome> shows_;
    bool waitingForOutcome_ = false;
    std::string key_;
    std::vector<std::string> calls_;
};

}  // namespace platform
