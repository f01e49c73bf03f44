// Water drops poured into a U-shaped composite glass stay in it.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics2d/physics2d_fixture.h"

namespace {

using namespace physics2d_test;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;

// Pours small circles into a glass made of three boxes under one composite, then checks where
// every drop ended up; a second, shorter pour is run twice and its final state hashes compared.
// Both drive the world directly with frames of 1/60 s over a fixed step of 0.005 s, instead of
// using the fixture's runner. The sideways kicks come from a sine of a counter, so they vary from
// drop to drop yet repeat exactly.
TEST(Drops2D, DropsPouredIntoAUShapedCompositeStayInIt) {
    struct Case {
        const char* name;
        int drops;
        std::optional<RigidbodyType2D> glassBody;  // none: a static composite
        float pourX;
    };
    const Case cases[] = {
        {"static glass", 40, std::nullopt, 0.0f},
        {"kinematic glass, poured off centre", 60, RigidbodyType2D::Kinematic, 0.4f},
        {"dynamic glass standing on a floor", 80, RigidbodyType2D::Dynamic, -0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene2D scene(0.005f);
        scene.Box("Floor", vec2(0, -0.25f), vec2(20, 0.5f));
        // Inside 2 wide and 3 tall, walls 0.2 thick, standing on the floor.
        Object* glass = scene.Composite("Glass", vec2(0, 0),
                                        {{vec2(0, 0.1f), vec2(2.4f, 0.2f)},
                                         {vec2(-1.1f, 1.6f), vec2(0.2f, 3.2f)},
                                         {vec2(1.1f, 1.6f), vec2(0.2f, 3.2f)}});
        // The body joins after the composite and its boxes are in place, so the glass must keep
        // its shape when it changes from static to kinematic or dynamic.
        if (c.glassBody) {
            auto* body = glass->AddComponent<Rigidbody2D>();
            body->SetBodyType(*c.glassBody);
            body->SetMass(20);
        }
        std::vector<Object*> drops;
        int poured = 0;
        // Pour, then two seconds for the last drops to settle.
        const int frames = c.drops * 6 + 120;
        for (int frame = 0; frame < frames; ++frame) {
            // One drop every 0.1 s from a spout above the glass, with a little sideways kick.
            if (frame % 6 == 0 && poured < c.drops) {
                Object* drop = scene.Drop("Drop", vec2(c.pourX, 4.5f), 0.08f);
                const float side = std::sin(static_cast<float>(poured) * 2.3f);
                drop->GetComponent<Rigidbody2D>()->AddForce(vec2(side * 0.3f, -0.5f),
                                                            engine::ForceMode2D::Impulse);
                drops.push_back(drop);
                ++poured;
            }
            // The runner's frames would last 0.005 s here, making six of them 0.03 s and not the
            // 0.1 s between drops.
            scene.world.Step(1.0 / 60.0);
        }
        // The limits are the glass's inner faces: 1.1 - 0.1 = 1.0 at the sides, 0.2 at the bottom
        // and the rim at 3.2. Drop centres are compared, so a drop pressed a little into a wall
        // still passes.
        for (Object* drop : drops) {
            const vec2 p(drop->transform().position());
            EXPECT_GT(p.x, -1.0f);
            EXPECT_LT(p.x, 1.0f);
            EXPECT_GT(p.y, 0.2f);
            EXPECT_LT(p.y, 3.2f);
        }
        EXPECT_NEAR(glass->transform().position().y, 0.0f, 0.02f);
    }
}

}  // namespace

namespace {

// Each call builds its own world, so nothing carries over from one run to the next. The 240 frames
// release 40 drops, and the last falls only six frames before the end, so the hash is taken while
// drops are still moving.
uint64_t RunPour() {
    Scene2D scene(0.005f);
    scene.Box("Floor", vec2(0, -0.25f), vec2(20, 0.5f));
    scene.Composite("Glass", vec2(0),
                    {{vec2(0, 0.1f), vec2(2.4f, 0.2f)},
                     {vec2(-1.1f, 1.6f), vec2(0.2f, 3.2f)},
                     {vec2(1.1f, 1.6f), vec2(0.2f, 3.2f)}});
    for (int frame = 0; frame < 240; ++frame) {
        if (frame % 6 == 0) {
            Object* drop = scene.Drop("Drop", vec2(0.1f, 4.5f), 0.08f);
            // Nobody reads these logs; they make contact callbacks part of the run being compared.
            drop->AddComponent<ContactLog>();
            drop->GetComponent<Rigidbody2D>()->AddForce(
                vec2(std::sin(static_cast<float>(frame)), 0), engine::ForceMode2D::Impulse);
        }
        scene.world.Step(1.0 / 60.0);
    }
    return scene.world.StateHash();
}

}  // namespace

TEST(Physics2DRuns, TheSamePourTwiceEndsInTheSameStateBitForBit) {
    EXPECT_EQ(RunPour(), RunPour());
}
