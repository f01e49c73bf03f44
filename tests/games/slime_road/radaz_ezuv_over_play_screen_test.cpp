// Radaz Ezuv opened over the play screen in the main scene as the program builds it: while the
// road is up nothing of the play screen can be touched, heard or paid, and once the game is
// closed the screen is as it was.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_ring.h"
#include "games/slime_road/radaz_ezuv_road_generator.h"
#include "tests/games/common/play_screen_under_game.h"

namespace {

using slime_road::RadazEzuv_Controller;

class RadazEzuvOverPlayScreen : public games_testing::PlayScreenUnderGame {
protected:
    // From the play screen: back to the selection screen, its games list, the game's button.
    void OpenGame() override {
        Tap(PixelOf(screen->screenUi.front()->Find("BtnBack")));
        ASSERT_TRUE(main.OpenGamesList());
        Tap(PixelOf(world.Find(slime_road::kRadazEzuvButton)));
        Frame();
        game = RadazEzuv_Controller::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->isOpen());
        // The fingers of the table start and steer the ball; on a road without rings, crossed
        // slowly, the game itself pays nothing while they do.
        for (const auto& part : slime_road::RadazEzuv_RoadGenerator::Instance()->lists.parts) {
            if (!part) continue;
            part->partSpeedProgress *= 0.25f;
            if (part->ring) world.Destroy(&part->ring->gameObject());
        }
    }
    // Closing goes back to the list; the slime opens again from the selection screen.
    void BackToPlayScreen() override {
        ASSERT_TRUE(main.OpenPlayScreen());
        for (int f = 0; f < 5; ++f) Frame();
    }
    void CloseGame() override {
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->state, slime_road::State::S1_Jumping) << "the ball ran all along";
        Tap(PixelOf(game->closeButton.get()));
        Frame();
        ASSERT_EQ(RadazEzuv_Controller::Instance(), nullptr);
    }
    int CoinsPaidByTheGame() const override { return 0; }

    RadazEzuv_Controller* game = nullptr;
};

TEST_F(RadazEzuvOverPlayScreen, NothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack) {
    ExpectNothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack();
}

}  // namespace
