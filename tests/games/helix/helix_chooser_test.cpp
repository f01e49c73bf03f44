// The ball chooser: open balls are chosen and remembered, locked ones do nothing, a stored choice
// that is not open falls back to the first ball, and a missing item is logged.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/data_folder.h"
#include "games/helix/helix_select_ball.h"
#include "tests/games/helix/helix_fixture.h"

namespace helix::testing {
namespace {

// Tests open a world at a stored level, then either call SelectThisBall on an item or write a
// choice into the store and reset the game. The outcome is read from places that have to agree:
// the stored number, the ball's model and colour, and the chooser's own objects. Item and Stored
// both go through the game pointer that Open sets, so Open comes first. Open also replaces the
// world, so an item reference taken before it must not be used after it.
class HelixChooserTest : public HelixFixture {
protected:
    HelixSelectBall& Item(const std::string& name) {
        for (const auto& item : game->shopBalls) {
            if (item->gameObject().name() == name) return *item;
        }
        // ADD_FAILURE records the failure without leaving the function, so a reference still has
        // to be returned; front() needs at least one item in the list.
        ADD_FAILURE() << "no item " << name;
        return *game->shopBalls.front();
    }
    // The default of -1 keeps a missing key apart from ball 0, so expecting 0 also proves that the
    // key was written.
    int Stored() const { return world->store().GetInt(game->ShopKey(), -1); }
};

TEST_F(HelixChooserTest, ALockedBallDoesNothingUntilItsLevel) {
    Open(2);
    EXPECT_EQ(game->ShopKey(), "Helix_Shop_HelixGame_CurrentItemNum");
    const engine::Object* model = ball->currentModel.get();
    HelixSelectBall& gem = Item("Ball_Gem");  // open from level 3
    gem.SelectThisBall();
    EXPECT_TRUE(gem.isLocked);
    EXPECT_EQ(ball->currentModel.get(), model);
    EXPECT_EQ(Stored(), 0);

    Open(3);
    HelixSelectBall& open = Item("Ball_Gem");
    game->BtnOpenSelect();
    open.SelectThisBall();
    EXPECT_FALSE(open.isLocked);
    EXPECT_EQ(Stored(), open.ballModel);
    EXPECT_EQ(ball->currentModel->name(), "Gem");
    EXPECT_TRUE(open.selectedObj->activeSelf());
    EXPECT_FALSE(game->ballSelect->activeSelf());
    EXPECT_TRUE(game->isStarted());
}

TEST_F(HelixChooserTest, TheStoredChoiceComesBackEvenWhereTwoBallsShareAShape) {
    // Gold is the sphere again, in its own colour instead of the theme's.
    Open(10);
    HelixSelectBall& gold = Item("Ball_Gold");
    gold.SelectThisBall();
    const int chosen = Stored();
    EXPECT_EQ(ball->basicColor, gold.color);

    world->store().SetInt(game->ShopKey(), chosen);
    game->ResetGame();
    EXPECT_EQ(Stored(), chosen);
    // Both balls are named Sphere, so only the colour tells which item came back.
    EXPECT_EQ(ball->basicColor, gold.color) << "not the theme-coloured sphere";
    EXPECT_EQ(ball->currentModel->name(), "Sphere");
}

TEST_F(HelixChooserTest, AStoredChoiceThatIsNotOpenFallsBackToTheFirstBall) {
    for (int stored : {99, -4, 5}) {  // 5: the star, locked until level 20
        engine::LogCapture log;
        Open(1);
        // Written after Open, whose first frame has already settled on a ball, so that ResetGame
        // is what meets the bad number.
        world->store().SetInt(game->ShopKey(), stored);
        game->ResetGame();
        EXPECT_TRUE(
            log.ContainsPart("stored ball " + std::to_string(stored) + " is not an open choice"));
        EXPECT_EQ(Stored(), 0);
        EXPECT_EQ(ball->currentModel->name(), "Sphere");
    }
}

TEST_F(HelixChooserTest, AMissingItemIsLoggedAndTheOthersAreOffered) {
    engine::LogCapture log;
    world = std::make_unique<engine::World>();
    RegisterHelix(*world, engine::DataFolder());
    world->scenes().LoadSceneNow(kHelixScene);
    HelixGame& opened = *engine::Instance<HelixGame>::Get();
    const size_t items = opened.shopBallsPaths.size();
    // The scene is loaded but its first frame, in which the game opens, has not run, so the list
    // can still be changed. Open would run that frame itself. Second place leaves real items after
    // the missing one, and the count taken before the insertion is the one expected.
    opened.shopBallsPaths.insert(opened.shopBallsPaths.begin() + 1, "Ball_Teapot");
    platform::HeadlessRunner(*world).RunFrame();
    EXPECT_TRUE(log.Contains("Template \"HelixOptimization/ShopBalls/Ball_Teapot\" not found"));
    EXPECT_EQ(opened.shopBalls.size(), items);
}

TEST_F(HelixChooserTest, ChoosingStopsTheBallAndClosingGoesOn) {
    Open(1);
    EXPECT_TRUE(game->btnOpenSelect->activeSelf());
    game->BtnOpenSelect();
    EXPECT_FALSE(game->isStarted());
    EXPECT_TRUE(ball->rb->isKinematic());
    EXPECT_TRUE(game->ballSelect->activeSelf());
    game->CloseMakeAndSelect();
    EXPECT_TRUE(game->isStarted());
    EXPECT_FALSE(ball->rb->isKinematic());
    EXPECT_TRUE(game->btnOpenSelect->activeSelf());
    game->GameTap();
    EXPECT_FALSE(game->btnOpenSelect->activeSelf()) << "once play is under way the chooser goes";
}

}  // namespace
}  // namespace helix::testing
