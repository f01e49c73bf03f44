// Turning the tower with a finger: one finger drags it, the first frame of a touch only marks
// where it began, two fingers or a finger on a button do nothing, and the same drag turns it the
// same amount at any frame rate.
#include <gtest/gtest.h>

#include "engine/math/euler.h"
#include "engine/physics3d/rigidbody.h"
#include "tests/games/helix/helix_fixture.h"

namespace helix::testing {
namespace {

class HelixTurningTest : public HelixFixture {
protected:
    void SetUp() override {
        Open(1);
        // Far above the tower, so no landing ends the attempt while the tests drag.
        ball->transform().SetLocalPosition(ball->startPosition + glm::vec3(0.0f, 200.0f, 0.0f));
        ball->rb->SetIsKinematic(true);
    }
    // The tower's turn about the vertical, in (-180, 180].
    float Turn() const {
        const float y = engine::ToEulerDegrees(game->rotateObject->transform().localRotation()).y;
        return y > 180.0f ? y - 360.0f : y;
    }
    engine::Input& input() { return world->input(); }
};

TEST_F(HelixTurningTest, TheFirstFrameOfATouchOnlyMarksWhereItBegan) {
    input().PointerDown(0, {360, 600});
    runner->RunFrame();
    EXPECT_EQ(Turn(), 0.0f);
    input().PointerMove(0, {396, 600});  // a twentieth of the screen to the right
    runner->RunFrame();
    // A whole screen's drag is a full turn; to the right, the front follows the finger.
    EXPECT_NEAR(Turn(), -18.0f, 1e-3f);
    input().PointerUp(0, {396, 600});
    runner->RunFrames(2);
    input().PointerDown(0, {100, 600});  // a new touch far away makes no jump
    runner->RunFrame();
    EXPECT_NEAR(Turn(), -18.0f, 1e-3f);
}

TEST_F(HelixTurningTest, TwoFingersOrAFingerOnAButtonDoNotTurnTheTower) {
    input().PointerDown(0, {300, 600});
    input().PointerDown(1, {500, 600});
    runner->RunFrame();
    for (int i = 1; i <= 10; ++i) {
        input().PointerMove(0, {300.0f + 10 * i, 600});
        input().PointerMove(1, {500.0f - 10 * i, 600});
        runner->RunFrame();
    }
    EXPECT_EQ(Turn(), 0.0f);
    input().PointerUp(0, {400, 600});
    input().PointerUp(1, {400, 600});
    runner->RunFrames(2);

    // The ball-chooser button sits at the bottom centre of the screen.
    input().PointerDown(2, {360, 210});
    runner->RunFrame();
    for (int i = 1; i <= 5; ++i) {
        input().PointerMove(2, {360.0f + 8 * i, 210});
        runner->RunFrame();
    }
    EXPECT_EQ(Turn(), 0.0f);
}

TEST_F(HelixTurningTest, TheSameDragTurnsTheSameAtAnyFrameRate) {
    const float expected = -90.0f;  // a quarter of the screen to the right
    for (double fps : {30.0, 60.0, 144.0}) {
        game->rotateObject->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        platform::HeadlessRunner atRate(*world, 1.0 / fps);
        const int frames = static_cast<int>(fps / 2);  // the drag lasts half a second
        input().PointerDown(0, {200, 600});
        atRate.RunFrame();
        for (int i = 1; i <= frames; ++i) {
            input().PointerMove(
                0, {200.0f + 180.0f * static_cast<float>(i) / static_cast<float>(frames), 600});
            atRate.RunFrame();
        }
        input().PointerUp(0, {380, 600});
        atRate.RunFrames(2);
        EXPECT_NEAR(Turn(), expected, 0.05f) << fps << " frames a second";
    }
}

TEST_F(HelixTurningTest, AFlickTurnsAtMostTheTopSpeed) {
    for (double fps : {30.0, 60.0}) {
        game->rotateObject->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        platform::HeadlessRunner atRate(*world, 1.0 / fps);
        input().PointerDown(0, {50, 600});
        atRate.RunFrame();
        input().PointerMove(0, {670, 600});
        atRate.RunFrame();
        EXPECT_NEAR(Turn(), -game->maxRotateSpeed / static_cast<float>(fps), 1e-3f) << fps;
        input().PointerUp(0, {670, 600});
        atRate.RunFrames(2);
    }
}

}  // namespace
}  // namespace helix::testing
