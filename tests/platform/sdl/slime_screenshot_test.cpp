// The slime as the main scene shows it, at rest and squished by four fingers, against its
// recorded pictures (SQUISH_BLESS=1 records them).
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "slime/slime_scene.h"
#include "tests/support/offscreen_world.h"

namespace {

using test_support::RenderFrames;

class SlimeScreenshots : public test_support::OffscreenTest {};

TEST_F(SlimeScreenshots, AtRestAndSquishedByFourFingers) {
    engine::World& world = *offscreen;
    world.scenes().Register("Slime", 0,
                            [](engine::World& w, engine::Scene&) { slime::BuildSlime(w); });
    ASSERT_TRUE(world.scenes().LoadSceneNow("Slime"));
    ExpectFrameMatches(20, "slime_rest");

    // Four fingers a quarter of the way out from the middle, pulled outward over nine frames.
    const glm::vec2 middle = glm::vec2(world.screenSize()) * 0.5f;
    const glm::vec2 corners[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (int f = 0; f < 4; ++f)
        world.input().PointerDown(f, middle + corners[f] * glm::vec2(90, 100));
    RenderFrames(world, 3);
    for (int step = 1; step <= 3; ++step) {
        for (int f = 0; f < 4; ++f) {
            world.input().PointerMove(
                f, middle + corners[f] * glm::vec2(90 + 8 * step, 100 + 12 * step));
        }
        RenderFrames(world, 3);
    }
    ExpectFrameMatches(6, "slime_squish");
}

}  // namespace
