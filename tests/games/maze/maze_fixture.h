#pragma once
// The maze game alone, as the "Amaze" scene opens it, with a wallet, a crystal store and ads that
// count what the game asks of them, and a finger that swipes the ball.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "assets/generators/pictures.h"
#include "core/ads_api.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "games/maze/amaze_ball.h"
#include "games/maze/amaze_ball_settings.h"
#include "games/maze/amaze_level.h"
#include "games/maze/amaze_level_controller.h"
#include "games/maze/amaze_main_controller.h"
#include "games/maze/maze_content.h"
#include "games/maze/maze_solver.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/counting_money.h"

namespace maze::testing {

using test_support::CountingCrystals;
using test_support::CountingWallet;

inline const char* const kLevelKey = minigame::KindsOf(minigame::MiniGameId::Amaze).levelKey;

class CountingAds : public core::AdMobApi {
public:
    int interstitials = 0;
    int throttledInterstitials = 0;
    void Awake() override { engine::Instance<core::AdMobApi>::Set(this); }
    void ShowVideoBanner() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowInterstitialBanner() override { ++throttledInterstitials; }
    void ShowInterstitial() override { ++interstitials; }
    void ShowNormalBanner() override {}
    void HideNormalBanner() override {}
    void DisableAds() override {}
};

class MazeFixture : public ::testing::Test {
protected:
    // The screen's middle, where the board is: a finger there is on no button.
    static constexpr glm::vec2 kBoardPixel{360.0f, 640.0f};

    // Opens the scene on a store prepared by `prepare`, and runs its first frame.
    void Open(const std::function<void(engine::KeyValueStore&)>& prepare = {}, uint64_t seed = 7) {
        engine::WorldConfig config;
        config.seed = seed;
        world = std::make_unique<engine::World>(std::move(config));
        if (prepare) prepare(world->store());
        engine::Object* outside = world->CreateObject("Outside");
        wallet = outside->AddComponent<CountingWallet>();
        crystals = outside->AddComponent<CountingCrystals>();
        ads = outside->AddComponent<CountingAds>();
        assets::RegisterGeneratedPictures(world->resources());
        RegisterMaze(*world, engine::DataFolder());
        world->scenes().LoadSceneNow(kMazeScene, engine::LoadMode::Additive);
        runner = std::make_unique<platform::HeadlessRunner>(*world);
        runner->RunFrame();
        game = Amaze_MainController::Instance();
        ASSERT_NE(game, nullptr);
        ball = game->ball.get();
        board = game->levelController.get();
        settings = game->ballSettings.get();
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->level.get(), nullptr);
    }

    Amaze_Level& Level() { return *board->level; }
    Grid LevelGrid() { return Level().grid(); }

    // A finger on the board moved `pixels` along dir in one frame, then lifted.
    void Swipe(Vec2 dir, float pixels = 40.0f) {
        const glm::vec2 move(static_cast<float>(dir.x) * pixels,
                             -static_cast<float>(dir.y) * pixels);
        world->input().PointerDown(0, kBoardPixel);
        runner->RunFrame();
        world->input().PointerMove(0, kBoardPixel + move);
        runner->RunFrame();
        world->input().PointerUp(0, kBoardPixel + move);
        runner->RunFrame();
    }

    bool RunUntilStill(int maxFrames = 600) {
        return runner->RunUntil([&] { return !ball->isMoving(); }, maxFrames);
    }

    // A swipe and the whole roll it starts.
    void Roll(Vec2 dir) {
        Swipe(dir);
        ASSERT_TRUE(RunUntilStill()) << "the ball never stopped";
    }

    // The fewest rolls that paint the level being played, from where the ball is.
    std::vector<Vec2> Solve() {
        const Solution solution = SolveByRolls(LevelGrid(), ball->ballPos);
        EXPECT_TRUE(solution.solved);
        return solution.rolls;
    }

    int CountPainted() {
        int painted = 0;
        for (Amaze_CellState cell : Level().cells) painted += cell == Amaze_CellState::FloorPainted;
        return painted;
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<platform::HeadlessRunner> runner;
    Amaze_MainController* game = nullptr;
    Amaze_Ball* ball = nullptr;
    Amaze_LevelController* board = nullptr;
    Amaze_BallSettings* settings = nullptr;
    CountingWallet* wallet = nullptr;
    CountingCrystals* crystals = nullptr;
    CountingAds* ads = nullptr;
};

}  // namespace maze::testing
