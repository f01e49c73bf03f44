#pragma once
// The ad SDK of the desktop: it behaves like a phone's in test mode. It starts some time after it
// is asked to, loads take a while and may come back empty, a shown ad is used up, and the banner
// refreshes now and then. The ads it shows are clearly labelled test ads drawn with the engine's
// widgets: a full-screen card over a panel that takes every touch (and the game's time stands
// still under it), a rewarded one with a countdown, a button to close it early and the reward at
// the end; the banner is a strip at the bottom centre.
//
// An input script's "FRAME wait-ad complete|close|fail" ends the ad that is up (or the next one)
// as if the player had watched it to the end, closed it early, or it had failed to show.
#include <deque>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/input_script.h"
#include "engine/platform/simulated_ad_sdk.h"
#include "engine/ui/label.h"

namespace platform {

struct TestModeAdOptions {
    double initSeconds = 0.4;
    double loadSeconds = 1.0;
    // The share of loads that fill; lower it to see what the game does without ads.
    float fillRate = 1.0f;
    double bannerRefreshSeconds = 30;
    // How long a rewarded video runs before it earns its reward.
    double rewardedSeconds = 5;
};

class TestModeAdSdk final : public engine::SimulatedAdSdk {
public:
    explicit TestModeAdSdk(engine::World& world, TestModeAdOptions options = {});

    // Installs a test-mode SDK in the world and returns it.
    static TestModeAdSdk& Install(engine::World& world, TestModeAdOptions options = {});

    void OnScriptEvent(const engine::ScriptEvent& event);

    // The close button of the ad on screen: closed early before the reward, done after it.
    void CloseAd();
    // Real seconds until the rewarded video earns its reward; 0 once it has.
    double secondsLeft() const;

    void Tick() override;

protected:
    LoadDecision DecideLoad(engine::AdFormat format) override;
    double InitSeconds() const override { return options_.initSeconds; }
    double BannerRefreshSeconds() const override { return options_.bannerRefreshSeconds; }
    void OnShowStarted(engine::AdFormat format, const std::string& adUnit) override;
    void OnShowEnded() override;

private:
    enum class Outcome { Complete, Close, Fail };

    void Resolve(Outcome outcome);
    void Earn();
    engine::Object& Layer();
    void BuildScreen(engine::AdFormat format);
    void FollowBanner();

    TestModeAdOptions options_;
    std::deque<Outcome> pending_;
    engine::Handle<engine::Object> layer_;
    engine::Handle<engine::Object> screen_;
    engine::Handle<engine::Object> banner_;
    engine::Handle<engine::Label> countdown_;
    engine::Handle<engine::Label> closeText_;
    bool rewarded_ = false;
    bool earned_ = false;
    double rewardAt_ = 0;
    int bannerLoads_ = 0;
};

}  // namespace platform
