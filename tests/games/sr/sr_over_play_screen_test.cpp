// SR opened over the play screen in the main scene as the program builds it: while the road is up
// nothing of the play screen can be touched, heard or paid, and once the game is closed the
// screen is as it was.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "games/sr/sr_content.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_part.h"
#include "games/sr/sr_ring.h"
#include "games/sr/sr_road_generator.h"
#include "tests/games/common/play_screen_under_game.h"

namespace {

using sr::SR_Controller;

class SROverPlayScreen : public games_testing::PlayScreenUnderGame {
protected:
    // From the play screen: back to the selection screen, its games list, the game's button.
    void OpenGame() override {
        Tap(PixelOf(screen->screenUi.front()->Find("BtnBack")));
        ASSERT_TRUE(main.OpenGamesList());
        Tap(PixelOf(world.Find(sr::kSRButton)));
        Frame();
        game = SR_Controller::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->isOpen());
        // The fingers of the table start and steer the ball; on a road without rings, crossed
        // slowly, the game itself pays nothing while they do.
        sr::SR_RoadGenerator& road = *sr::SR_RoadGenerator::Instance();
        road.levelConfig.speedEarth *= 0.25f;
        for (auto& platforms : road.levelConfig.roads) {
            for (auto& platform : platforms.platforms) platform.ringsCondition = {};
        }
        for (const auto& part : road.lists.parts) {
            if (!part) continue;
            part->partSpeedProgress *= 0.25f;
            for (const auto& ring : part->rings) {
                if (ring) world.Destroy(&ring->gameObject());
            }
            part->rings.clear();
        }
    }
    // Closing goes back to the list; the slime opens again from the selection screen.
    void BackToPlayScreen() override {
        ASSERT_TRUE(main.OpenPlayScreen());
        for (int f = 0; f < 5; ++f) Frame();
    }
    void CloseGame() override {
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->state, sr::State::S1_Jumping) << "the ball ran all along";
        Tap(PixelOf(game->closeButton.get()));
        Frame();
        ASSERT_EQ(SR_Controller::Instance(), nullptr);
    }
    int CoinsPaidByTheGame() const override { return 0; }

    SR_Controller* game = nullptr;
};

TEST_F(SROverPlayScreen, NothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack) {
    ExpectNothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack();
}

}  // namespace
