// The wall squash: squashed while touching a wall, back to full size a moment after leaving it,
// also when it leaves before the squash has finished.
#include "slime/bone_resizer.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/tweens.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace {

class BoneResizerTest : public test_support::HeadlessTest {
protected:
    BoneResizerTest() {
        engine::Object* wall = world.CreateObject("Wall");
        wall->SetTag("Wall");
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 4, 4});
        box->SetIsTrigger(true);

        part = world.CreateObject("Part");
        part->transform().SetPosition({-5, 0, 0});
        world.BeginConstruction();
        part->AddComponent<engine::TweenScale>();
        resizer = part->AddComponent<slime::BoneResizer>();
        part->AddComponent<engine::BoxCollider>();
        auto* body = part->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        world.EndConstruction();
    }
    void MoveTo(float x, int frames) {
        part->transform().SetPosition({x, 0, 0});
        runner.RunFrames(frames);
    }
    float height() const { return part->transform().localScale().y; }

    engine::Object* part = nullptr;
    slime::BoneResizer* resizer = nullptr;
};

TEST_F(BoneResizerTest, SquashesOnTheWallAndSpringsBackAfterLeaving) {
    MoveTo(-5, 2);
    EXPECT_FLOAT_EQ(height(), 1);
    MoveTo(0, 30);  // half a second on the wall: fully squashed
    EXPECT_NEAR(height(), 0.8f, 1e-4f);
    MoveTo(-5, 20);  // not yet: it waits resetTime first
    EXPECT_NEAR(height(), 0.8f, 1e-4f);
    runner.RunFrames(40);
    EXPECT_NEAR(height(), 1, 1e-4f);
    EXPECT_FALSE(resizer->isReturn);
}

TEST_F(BoneResizerTest, LeavingBeforeTheSquashEndsStillSpringsBack) {
    MoveTo(0, 4);  // the squash has begun, a quarter second not yet over
    MoveTo(-5, 90);
    EXPECT_NEAR(height(), 1, 1e-4f);
}

}  // namespace
