// Transforms: the left-handed frame, parent chains with non-uniform scale, reparenting.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/math/vector.h"

namespace {

using glm::vec3;

::testing::AssertionResult Near(const vec3& a, const vec3& b, float tolerance = 1e-4f) {
    // The distance between the two points decides, with the tolerance itself still passing. A
    // failure carries both vectors, so EXPECT_TRUE(Near(...)) prints the numbers and not just
    // "false".
    if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

class TransformTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so world has to stand before the two objects
    // created from it, and parent before child.
    engine::World world;
    engine::Object* parent = world.CreateObject("Parent");
    engine::Object* child = parent->CreateChild("Child");
};

TEST_F(TransformTest, TurningAQuarterAboutUpTurnsForwardIntoRight) {
    parent->transform().SetEulerAngles(vec3(0, 90, 0));
    EXPECT_TRUE(Near(parent->transform().forward(), vec3(1, 0, 0)));
    // The same quarter turn about +y that takes +z to +x takes +x to -z.
    EXPECT_TRUE(Near(parent->transform().right(), vec3(0, 0, -1)));
}

TEST_F(TransformTest, ChildFollowsRotatedNonUniformlyScaledParent) {
    parent->transform().SetLocalPosition(vec3(1, 2, 3));
    parent->transform().SetLocalEulerAngles(vec3(0, 90, 0));
    parent->transform().SetLocalScale(vec3(2, 1, 3));
    child->transform().SetLocalPosition(vec3(0, 0, 1));
    // Scale first (z by 3), then the turn takes +z to +x, then the move.
    EXPECT_TRUE(Near(child->transform().position(), vec3(4, 2, 3)));
    // The way back undoes the steps in reverse: minus the parent's position gives (3, 0, 0), the
    // turn undone gives (0, 0, 3), dividing by the scale gives (0, 0, 1), which is the child's own
    // origin.
    EXPECT_TRUE(Near(child->transform().InverseTransformPoint(vec3(4, 2, 3)), vec3(0)));
    // A direction is only turned and keeps its length of 1; a vector is also scaled, so z grows to
    // 3 on the next line. Neither gets the parent's position added.
    EXPECT_TRUE(Near(parent->transform().TransformDirection(vec3(0, 0, 1)), vec3(1, 0, 0)));
    EXPECT_TRUE(Near(parent->transform().TransformVector(vec3(0, 0, 1)), vec3(3, 0, 0)));

    // An offset of 6 along world x is the parent's z axis after the turn, and its z scale of 3
    // makes that 2 in local units.
    child->transform().SetPosition(vec3(1, 2, 3) + vec3(6, 0, 0));
    EXPECT_TRUE(Near(child->transform().localPosition(), vec3(0, 0, 2)));
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalValues) {
    parent->transform().SetLocalPosition(vec3(5, 0, 0));
    parent->transform().SetLocalScale(vec3(2, 2, 2));
    engine::Object* other = world.CreateObject("Other");
    other->transform().SetLocalPosition(vec3(1, 1, 1));
    other->transform().SetEulerAngles(vec3(0, 0, 30));

    // With true the world pose stays, so the local values must change: x becomes (1 - 5) / 2 = -2
    // and the local scale 0.5.
    other->SetParent(parent, true);
    EXPECT_TRUE(Near(other->transform().position(), vec3(1, 1, 1)));
    EXPECT_TRUE(Near(other->transform().lossyScale(), vec3(1)));
    EXPECT_TRUE(Near(other->transform().eulerAngles(), vec3(0, 0, 30), 1e-3f));

    engine::Object* loose = world.CreateObject("Loose");
    loose->transform().SetLocalPosition(vec3(1, 0, 0));
    // With false the local values stay and the world pose moves: 5 + 2 * 1 = 7.
    loose->SetParent(parent, false);
    EXPECT_TRUE(Near(loose->transform().localPosition(), vec3(1, 0, 0)));
    EXPECT_TRUE(Near(loose->transform().position(), vec3(7, 0, 0)));
}

TEST_F(TransformTest, ReparentRefusesCycles) {
    // The child already hangs below the parent, so this link would close a loop. The call must
    // leave both existing links as they were.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
}

TEST_F(TransformTest, LookAtAndRotations) {
    parent->transform().LookAt(vec3(0, 0, -10));
    EXPECT_TRUE(Near(parent->transform().forward(), vec3(0, 0, -1)));

    engine::Object* o = world.CreateObject("O");
    o->transform().Rotate(vec3(0, 1, 0), 90, engine::Space::World);
    // After the first turn forward is +x. A pitch about the world's x axis would leave it there,
    // so the downward result shows that Self uses the turned axis.
    o->transform().Rotate(vec3(1, 0, 0), 90, engine::Space::Self);  // pitch about its own right
    EXPECT_TRUE(Near(o->transform().forward(), vec3(0, -1, 0)));

    o->transform().SetLocalPosition(vec3(1, 0, 0));
    // The object has no parent, so its local position is its world position, and a quarter turn
    // about the origin carries +x to -z.
    o->transform().RotateAround(vec3(0), vec3(0, 1, 0), 90);
    EXPECT_TRUE(Near(o->transform().position(), vec3(0, 0, -1)));
}

TEST_F(TransformTest, FindByPathNameAndPrefix) {
    child->CreateChild("Leaf");
    parent->CreateChild("Item_1");
    parent->CreateChild("Item_2");
    EXPECT_EQ(parent->Find("Child/Leaf")->name(), "Leaf");
    // A bare name is also found below the direct children: Leaf is a grandchild here.
    EXPECT_EQ(parent->Find("Leaf")->name(), "Leaf");
    EXPECT_EQ(parent->Find("Child/Missing"), nullptr);
    EXPECT_EQ(parent->FindChildrenWithPrefix("Item_").size(), 2u);
}

}  // namespace
