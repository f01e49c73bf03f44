/*
 * Decides loads and shown ads from two queues. A show's outcome may come before or after the show:
 * an early one waits in shows_, while a show that finds the queue empty sets waitingForOutcome_
 * and stays open until QueueShow delivers one. Both paths end in Resolve, which reports the result
 * through the base class.
 */
#include "platform/headless/scripted_ad_sdk.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"

namespace platform {

ScriptedAdSdk& ScriptedAdSdk::Install(engine::World& world) {
    // The cast relies on the host returning the very SDK it was handed.
    return static_cast<ScriptedAdSdk&>(
        engine::AdSdkHost::Install(world, std::make_unique<ScriptedAdSdk>(world)));
}

void ScriptedAdSdk::SetSdkKey(std::string key) {
    // Copied first, because the move below may empty key.
    key_ = key;
    SimulatedAdSdk::SetSdkKey(std::move(key));
}

void ScriptedAdSdk::QueueShow(AdShowOutcome outcome) {
    // An open ad takes the outcome at once, bypassing the queue.
    if (waitingForOutcome_) {
        Resolve(outcome);
    } else {
        shows_.push_back(outcome);
    }
}

void ScriptedAdSdk::OnScriptEvent(const engine::ScriptEvent& event) {
    if (event.kind != engine::ScriptEvent::Kind::WaitAd) return;
    if (event.argument == "complete") {
        QueueShow(AdShowOutcome::Completed);
    } else if (event.argument == "close") {
        QueueShow(AdShowOutcome::ClosedEarly);
    } else if (event.argument == "fail") {
        QueueShow(AdShowOutcome::DisplayFailed);
    } else {
        // An unknown word is only logged, so an ad that is waiting stays open.
        engine::log::Warning("Script frame " + std::to_string(event.frame) +
                             ": unknown ad outcome \"" + event.argument + "\"");
    }
}

// Compares whole log entries, so the unit must be given along with the name.
size_t ScriptedAdSdk::CountCalls(std::string_view call) const {
    return static_cast<size_t>(std::count(calls_.begin(), calls_.end(), call));
}

engine::SimulatedAdSdk::LoadDecision ScriptedAdSdk::DecideLoad(engine::AdFormat) {
    if (loads_.empty()) return {};
    const AdLoadOutcome outcome = loads_.front();
    loads_.pop_front();
    return {outcome == AdLoadOutcome::Fill, 0};
}

void ScriptedAdSdk::OnShowStarted(engine::AdFormat, const std::string&) {
    if (shows_.empty()) {
        waitingForOutcome_ = true;
        return;
    }
    const AdShowOutcome outcome = shows_.front();
    shows_.pop_front();
    Resolve(outcome);
}

void ScriptedAdSdk::Resolve(AdShowOutcome outcome) {
    // Cleared before the reports, so that a show started from within one can set it again without
    // losing it here.
    waitingForOutcome_ = false;
    switch (outcome) {
        case AdShowOutcome::Completed:
            ReportDisplayed();
            ReportReward();
            ReportHidden();
            break;
        case AdShowOutcome::ClosedEarly:
            ReportDisplayed();
            ReportHidden();
            break;
        case AdShowOutcome::DisplayFailed:
            ReportDisplayFailed(engine::ad_error::kDisplayFailed);
            break;
    }
}

}  // namespace platform
