// The ball's landings: one bounce per landing, deadly sectors, the immortal smash, the bottom
// ring, and the long fall that turns it red.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "games/common/blot.h"
#include "games/helix/helix_part.h"
#include "tests/games/helix/helix_fixture.h"

namespace helix::testing {
namespace {

// The tests call the landing directly, on a chosen sector, instead of steering the ball there.
// Every test opens a level first, since the helpers use the ball and the runner that this sets up.
class HelixBallTest : public HelixFixture {
protected:
    // The ball high above the tower, so that no real landing mixes in.
    void LiftBall() {
        ball->transform().SetLocalPosition(ball->startPosition + glm::vec3(0.0f, 60.0f, 0.0f));
        ball->rb->SetVelocity(glm::vec3(0.0f));
        ball->oldY = ball->flyDistance = 0;  // the fall counts from here
    }
    // Hands the ball a landing at its present position, however far away the sector is, so no
    // physics contact is needed.
    void Land(HelixPart& part) {
        ball->Bounce(&part, ball->transform().position(), part.mc->bounds());
    }
    // A bounce that counts leaves one blot on the sector, so the number of blots is the number of
    // bounces.
    size_t Splats(const HelixPart& part) const {
        return part.gameObject().GetComponentsInChildren<minigame::Blot>(true).size();
    }
    // Immortality is worked out by the ball from its fall distance during a frame, so the distance
    // is set and one frame is run. A failed assertion here leaves only this helper, not the test
    // that called it.
    void MakeImmortal() {
        ball->flyDistance = ball->flyDistanceEndRed;
        runner->RunFrame();
        ASSERT_TRUE(ball->isImmortal);
    }
};

// A frame lasts 16.7 ms, so two are 33 ms and still give one blot, while four are 67 ms and give
// two. In the first row three contacts come with no frame between them.
TEST_F(HelixBallTest, ContactsCloserThanAFiftiethOfASecondAreOneBounce) {
    const struct {
        int framesBetween;  // at 60 frames a second
        size_t bounces;
    } table[] = {{0, 1}, {1, 1}, {2, 1}, {4, 2}};
    for (const auto& row : table) {
        // Each row opens the level again, so that blots from the row before are not counted.
        Open(1);
        LiftBall();
        runner->RunFrames(10);
        HelixPart& part = *Ring(1).partsInBlock.front();
        Land(part);
        if (row.framesBetween == 0) Land(part);  // a second contact in the same physics step
        runner->RunFrames(row.framesBetween);
        Land(part);
        EXPECT_EQ(Splats(part), row.bounces) << row.framesBetween << " frames apart";
    }
}

TEST_F(HelixBallTest, LeftAloneItBouncesSteadilyOnTheTopRing) {
    Open(1);
    std::vector<float> tops;
    float previous = ball->transform().position().y;
    bool rising = false;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        runner->RunFrame();
        const float y = ball->transform().position().y;
        // The first lower frame after a rise marks a peak, and the height kept is that of the
        // frame before it.
        if (rising && y < previous) tops.push_back(previous);
        rising = y > previous;
        previous = y;
    }
    EXPECT_EQ(game->blocksWasPassed(), 0);
    EXPECT_TRUE(game->isStarted());
    ASSERT_GE(tops.size(), 8u) << "about a bounce a second";
    // The second peak is the measure for the rest, and the first is left out of the comparison.
    for (size_t i = 1; i < tops.size(); ++i) {
        // Landings differ a little with where the 0.02 s steps fall.
        EXPECT_NEAR(tops[i], tops[1], 0.1f) << "bounce " << i << " reaches as high as the others";
    }
    EXPECT_NEAR(tops[1] - Ring(0).transform().position().y, 1.9f, 0.3f);
}

TEST_F(HelixBallTest, ASectorTurnedIntoTheBallFromTheSideLiftsItNoHigherThanABounce) {
    Open(1);
    // A slow drag while the ball first comes down: the gap passes under the ball as it lands,
    // and the sector behind the gap sweeps into it from the side.
    const float topRing = Ring(0).transform().position().y;
    for (int frame = 0; frame < 20; ++frame) runner->RunFrame();
    world->input().PointerDown(0, {200, 600});
    float highest = -100.0f;
    for (int frame = 1; frame <= 90; ++frame) {
        // The finger goes 10 pixels a frame from 200 to 500 and lifts there at frame 31; the ball
        // is then watched until frame 90.
        if (frame <= 30)
            world->input().PointerMove(0, {200.0f + 10.0f * static_cast<float>(frame), 600});
        if (frame == 31) world->input().PointerUp(0, {500, 600});
        runner->RunFrame();
        highest = std::max(highest, ball->transform().position().y);
        // The limit is the speed an ordinary bounce gives, plus one percent for rounding. It is
        // checked every frame, because a sideways push could show for a moment only.
        EXPECT_LE(ball->rb->velocity().y, ball->forceUp * 0.02f * 1.01f) << "frame " << frame;
    }
    EXPECT_LT(highest - topRing, 2.3f) << "never thrown above a bounce";
}

TEST_F(HelixBallTest, ABounceThrowsTheBallUpAndStartsTheFallCountAgain) {
    Open(1);
    LiftBall();
    // Half a second of falling covers about 1.2 units, enough for the check that the distance has
    // grown past 1.
    runner->RunFrames(30);
    EXPECT_GT(ball->flyDistance, 1.0f);
    Land(*Ring(0).partsInBlock.front());
    EXPECT_EQ(ball->flyDistance, 0.0f);
    runner->RunFrame();  // the push acts in the next physics step
    // The push is forceUp over one 0.02 s step, less the 0.196 that gravity takes in that step.
    // The tolerance of 0.3 leaves room for one gravity step more or less.
    EXPECT_NEAR(ball->rb->velocity().y, ball->forceUp * 0.02f - 9.81f * 0.02f, 0.3f);
}

// The rows fix which rule goes first: an immortal ball smashes a deadly sector instead of losing,
// and the bottom ring is a win even for an immortal ball.
TEST_F(HelixBallTest, WhatALandingDoesDependsOnTheSectorAndTheBall) {
    enum class Then { BouncesOn, Loses, Smashes, Wins };
    const struct {
        bool deadly;
        bool immortal;
        bool bottomRing;
        Then then;
    } table[] = {
        {false, false, false, Then::BouncesOn}, {true, false, false, Then::Loses},
        {true, true, false, Then::Smashes},     {false, true, false, Then::Smashes},
        {false, false, true, Then::Wins},       {false, true, true, Then::Wins},
    };
    for (const auto& row : table) {
        Open(1);
        SCOPED_TRACE(std::string(row.deadly ? "deadly" : "safe") +
                     (row.immortal ? ", immortal" : "") + (row.bottomRing ? ", bottom ring" : ""));
        LiftBall();
        // Only with the whole tower built is the last block the bottom ring; the assertion below
        // confirms it before the landing.
        if (row.bottomRing) BuildWholeTower();
        HelixBlock& ring = row.bottomRing ? *game->blocks.back() : Ring(2);
        ASSERT_EQ(ring.isLast, row.bottomRing);
        HelixPart& part = *ring.partsInBlock.front();
        // Set by hand, so the outcome does not depend on how the level laid out its sectors.
        part.isDeath = row.deadly;
        if (row.immortal) MakeImmortal();
        runner->RunFrames(4);
        // Read just before the landing, so that a smash shows as exactly one more ring passed and
        // every other outcome as none.
        const int passed = game->blocksWasPassed();
        Land(part);

        EXPECT_EQ(game->isStarted(), row.then == Then::BouncesOn || row.then == Then::Smashes);
        EXPECT_EQ(game->gameOverWindowLose->activeSelf(), row.then == Then::Loses);
        EXPECT_EQ(game->gameOverWindowWin->activeSelf(), row.then == Then::Wins);
        EXPECT_EQ(ring.isThrow, row.then == Then::Smashes);
        EXPECT_EQ(game->blocksWasPassed(), passed + (row.then == Then::Smashes ? 1 : 0));
        if (row.then == Then::Loses) {
            EXPECT_EQ(game->loseBlock.get(), &ring);
        }
        if (row.then == Then::Loses || row.then == Then::Wins) {
            // Once the game is over, physics must no longer move the ball.
            EXPECT_TRUE(ball->rb->isKinematic());
        }
    }
}

TEST_F(HelixBallTest, ALongFallTurnsTheBallRedAndImmortal) {
    Open(1);
    LiftBall();
    const glm::vec4 basic = ball->basicColor;
    ball->flyDistance = 0;
    runner->RunFrame();
    EXPECT_FALSE(ball->isImmortal);
    EXPECT_EQ(ball->curColor, basic);

    // Half way between the two distances the ball is already immortal, though its colour is still
    // changing.
    ball->flyDistance = (ball->flyDistanceStartRed + ball->flyDistanceEndRed) / 2;
    runner->RunFrame();
    EXPECT_TRUE(ball->isImmortal);
    // Half way from the theme's colour to red.
    ASSERT_GT(basic.g, 0.2f);
    // Pure red has no green, so the green part shows how far the blend has come. From 0.8,
    // anything between 0.08 and 0.72 passes, which allows for the bit of fall the frame adds.
    EXPECT_LT(ball->curColor.g, basic.g * 0.9f);
    EXPECT_GT(ball->curColor.g, basic.g * 0.1f);

    // Past the end distance the blend must stop at red exactly, so the colour is compared without
    // a tolerance.
    ball->flyDistance = ball->flyDistanceEndRed + 1;
    runner->RunFrame();
    EXPECT_EQ(ball->curColor, glm::vec4(1, 0, 0, 1));
}

TEST_F(HelixBallTest, AMissingModelIsLoggedAndTheBallKeepsItsOwn) {
    Open(1);
    const engine::Object* before = ball->currentModel.get();
    ASSERT_NE(before, nullptr);
    // The added name gives SetModel a valid index with no model behind it, while -1 is no index at
    // all. Both must leave the present model in place and switched on.
    ball->modelsNames.push_back("Teapot");
    // The capture has to exist before the two calls, or their messages would be missed.
    engine::LogCapture log;
    ball->SetModel(static_cast<int>(ball->modelsNames.size()) - 1);
    ball->SetModel(-1);
    EXPECT_EQ(ball->currentModel.get(), before);
    EXPECT_TRUE(before->activeSelf());
    EXPECT_TRUE(
        log.Contains("HelixBall: the model \"HelixOptimization/BallModels/Teapot\" is missing; the "
                     "ball keeps its model"));
    EXPECT_TRUE(log.Contains("HelixBall: there is no model -1; the ball keeps its model"));
}

}  // namespace
}  // namespace helix::testing
