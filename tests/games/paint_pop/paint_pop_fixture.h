#pragma once
// Zezev Ovo alone, as the "PaintPop" scene opens it, with a wallet, a crystal store and ads that
// count what the game pays and asks for, and the generated sounds so a test can hear what plays.
// Its helpers clear a station of blocks and place them where a probe must meet them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/ads_api.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/world.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_empty_disk.h"
#include "games/paint_pop/paint_pop_level_controller.h"
#include "games/paint_pop/paint_pop_player.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/counting_money.h"

namespace paint_pop::testing {

class CountingAds : public core::AdMobApi {
public:
    void Awake() override { engine::Instance<core::AdMobApi>::Set(this); }
    void ShowVideoBanner() override { ++videos; }
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowInterstitialBanner() override { ++throttled; }
    void ShowInterstitial() override { ++interstitials; }
    void ShowNormalBanner() override {}
    void HideNormalBanner() override {}
    void DisableAds() override {}

    int videos = 0, throttled = 0, interstitials = 0;
};

class PaintPopFixture : public ::testing::Test {
protected:
    // The game at a stored level (0: none stored); `prepare` runs on the world before the scene.
    // With controllerLate the controller's first run comes a frame after everything else's.
    void Open(int storedLevel = 0, uint64_t seed = 7,
              const std::function<void(engine::World&)>& prepare = {}, bool controllerLate = false);

    // Frames until play starts (the disk has appeared); false when it does not.
    bool RunUntilPlaying(int maxFrames = 240);
    void Frames(int n) { runner->RunFrames(n); }

    // Every ring of the station stopped at its start and emptied of blocks.
    void ClearStation(int station);
    // Shows block position `position` of ring `ring` of a station.
    void ShowBlock(int station, int ring, int position);
    // The position of a ring that stands between the slime and the disk while the ring is at
    // its start.
    int FrontPosition(int ring) const;
    // Every ring of every station cleared, so shots only hit.
    void ClearAllStations();
    // Hits on the current disk without shooting, as landing probes make them.
    void Hit(int count);
    // Paints every remaining segment of every station and waits for the win.
    void WinLevel();
    // How often the clip was started.
    int Plays(const std::string& clip) const;

    std::unique_ptr<engine::World> world;
    std::unique_ptr<platform::HeadlessRunner> runner;
    engine::NullAudioMixer* mixer = nullptr;
    PaintPop_Controller* game = nullptr;
    PaintPop_Player* player = nullptr;
    PaintPop_Disk* disk = nullptr;
    PaintPop_LevelController* level = nullptr;
    test_support::CountingWallet* wallet = nullptr;
    test_support::CountingCrystals* crystals = nullptr;
    CountingAds* ads = nullptr;
};

}  // namespace paint_pop::testing
