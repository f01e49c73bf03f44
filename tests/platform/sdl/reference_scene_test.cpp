// The reference scene, drawn offscreen, against its recorded picture (SQUISH_BLESS=1 records it).
#include "platform/sdl/reference_scene.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/image_compare.h"
#include "tests/support/offscreen_world.h"

namespace {

class ReferenceScene : public test_support::OffscreenTest {};

TEST_F(ReferenceScene, LooksAsRecorded) {
    engine::World& world = *offscreen;
    platform::RegisterReferenceScene(world);
    ASSERT_TRUE(world.scenes().LoadSceneNow(platform::kReferenceScene));
    // The same frame as `squishbox --offscreen --scene RendererReference --screenshot 119:...`.
    ExpectFrameMatches(120, "renderer_reference");
}

TEST(ImageCompare, AllowsSmallDriftButNotAMovedPicture) {
    auto expected = engine::Texture2D::Create(100, 100);
    expected->Fill({0.5f, 0.5f, 0.5f, 1.0f});
    struct Case {
        int changedPixels;
        float shift;  // per channel, in [0, 1]
        bool matches;
    } cases[] = {
        {10000, 4.0f / 255.0f, true},   // every pixel off by the tolerance
        {50, 0.5f, true},               // 0.5 % of the pixels wildly off
        {51, 0.5f, false},              // one pixel more
        {10000, 6.0f / 255.0f, false},  // all just past the tolerance
    };
    for (const Case& c : cases) {
        auto actual = engine::Texture2D::Create(100, 100);
        actual->Fill({0.5f, 0.5f, 0.5f, 1.0f});
        for (int i = 0; i < c.changedPixels; ++i) {
            actual->SetPixel(i % 100, i / 100, glm::vec4(glm::vec3(0.5f + c.shift), 1.0f));
        }
        const auto result = test_support::Compare(*actual, *expected);
        EXPECT_EQ(test_support::Matches(result), c.matches) << c.changedPixels << " changed";
        EXPECT_EQ(result.differing, c.matches && c.shift < 0.1f ? 0u : size_t(c.changedPixels));
    }
    auto smaller = engine::Texture2D::Create(100, 99);
    EXPECT_FALSE(test_support::Matches(test_support::Compare(*smaller, *expected)));
}

}  // namespace
