#pragma once
// A small level table of the game's format for the game's tests: one glass with a block to draw
// around and a box that moves, and the same with a second glass; and a session on it with a
// wallet and a crystal store that count what the game pays.
#include <gtest/gtest.h>

#include "core/ads_api.h"
#include "engine/core/instance.h"
#include "games/glass/glass_levels.h"
#include "tests/games/glass/glass_player.h"
#include "tests/support/counting_money.h"

namespace glass::testing {

class CountingAds : public core::AdMobApi {
public:
    void Awake() override { engine::Instance<core::AdMobApi>::Set(this); }
    void ShowVideoBanner() override { ++videos; }
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowInterstitialBanner() override { ++throttled; }
    void ShowInterstitial() override {
        ++interstitials;
        if (onInterstitial) onInterstitial();
    }
    void ShowNormalBanner() override {}
    void HideNormalBanner() override {}
    void DisableAds() override {}

    int videos = 0, throttled = 0, interstitials = 0;
    std::function<void()> onInterstitial;
};

inline LevelData TestLevel(int number, bool twoGlasses) {
    LevelData level;
    level.number = number;
    level.spout = {{-1.5f, 3.0f}, 180.0f};
    level.glass = {{1.4f, -2.5f}, 0.0f};
    level.obstacles = {{"Plat_Glass", {1.4f, -2.65f}, {1.5f, 0.3f}, 0.0f, false},
                       {"Cube_Block", {0.0f, 1.0f}, {1.0f, 0.4f}, 0.0f, false},
                       {"Plat_Floor", {-2.0f, -3.35f}, {1.0f, 0.3f}, 0.0f, false},
                       {"Cube_Move", {-2.0f, -3.0f}, {0.4f, 0.4f}, 0.0f, true}};
    if (twoGlasses) {
        level.glass2 = Placement{{-0.6f, -2.5f}, 0.0f};
        level.obstacles.push_back({"Plat_Glass2", {-0.6f, -2.65f}, {1.5f, 0.3f}, 0.0f, false});
    }
    level.hint = {{-1.9f, 0.0f}, {-1.0f, -0.3f}};
    return level;
}

inline LevelTable TestTable() {
    LevelTable table;
    table.maxLevel = 3;
    table.levels = {TestLevel(1, false), TestLevel(2, true), TestLevel(3, false)};
    return table;
}

// Opens the game at `level`, with money that counts and ads that count.
class GlassFixture : public ::testing::Test {
protected:
    void Open(const LevelTable& table, int level,
              const std::function<void(engine::World&)>& prepare = {}) {
        session = std::make_unique<GlassSession>(table, level, 1, 100, [&](engine::World& w) {
            if (prepare) prepare(w);
            engine::Object* money = w.CreateObject("Money");
            wallet = money->AddComponent<test_support::CountingWallet>();
            crystals = money->AddComponent<test_support::CountingCrystals>();
            ads = money->AddComponent<CountingAds>();
        });
        ASSERT_NE(session->controller, nullptr);
        ASSERT_NE(session->draw, nullptr);
    }
    void Open(int level = 1) { Open(TestTable(), level); }

    // A finger pressed at `from` and moved through `to` one point a frame, then lifted.
    void Stroke(const std::vector<glm::vec2>& points) { session->Draw(points); }
    void Frames(int n) { session->runner.RunFrames(n); }
    engine::World& world() { return session->world; }

    std::unique_ptr<GlassSession> session;
    test_support::CountingWallet* wallet = nullptr;
    test_support::CountingCrystals* crystals = nullptr;
    CountingAds* ads = nullptr;
};

}  // namespace glass::testing
