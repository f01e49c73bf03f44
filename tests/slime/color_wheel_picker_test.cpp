// The colour wheel: a pick on the painted wheel recolours the slime at alpha 0.78, its rim light
// with it; picks on the transparent corners or beyond the picture change nothing.
#include "slime/color_wheel_picker.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "tests/slime/play_screen_fixture.h"

namespace {

using slime_test::PlayScreenFixture;

TEST_F(PlayScreenFixture, TheColourWheelRecoloursOnlyFromItsPaintedPixels) {
    BuildPlayScreen();
    OpenQuietly();
    game->OpenColorPanel();
    runner.RunFrame();
    auto* picker = game->colorPanel->Find("ColorWheel")->GetComponent<slime::ColorWheelPicker>();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->ColorTexture, nullptr);
    const auto* wheel = picker->gameObject().GetComponent<engine::Widget>();
    const glm::vec2 centre = wheel->uiRect().center();
    const glm::vec2 half = wheel->size * 0.5f;
    engine::Material* material =
        game->activeGameItem->GetComponent<engine::SkinnedMeshRenderer>()->material();
    const glm::vec4 before = material->GetColor(engine::Material::kColor);

    // A corner of the square picture, outside the round wheel, and points past its edges.
    for (glm::vec2 offset :
         {half * 0.95f, glm::vec2(half.x * 1.5f, 0), glm::vec2(0, -half.y * 3)}) {
        EXPECT_FALSE(picker->PickAt(centre + offset));
        EXPECT_EQ(material->GetColor(engine::Material::kColor), before);
    }
    EXPECT_EQ(picker->PixelAt({half.x * 4, 0}), glm::vec4(0)) << "no wrap onto the rim";

    // Right of the centre is red, growing more saturated toward the rim.
    ASSERT_TRUE(picker->PickAt(centre + glm::vec2(half.x * 0.8f, 0)));
    const glm::vec4 after = material->GetColor(engine::Material::kColor);
    EXPECT_FLOAT_EQ(after.a, slime::ZodGame::kSlimeAlpha);
    EXPECT_GT(after.r, 0.95f);
    EXPECT_LT(after.g, 0.4f);
    EXPECT_EQ(glm::vec3(picker->colorIcon->color), glm::vec3(after));
    // The rim light follows the colour: each channel 55 % of the way to white.
    const glm::vec4 rim = material->GetColor("_RimColor");
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(rim[c], after[c] + (1 - after[c]) * 0.55f, 1e-5f);
    EXPECT_GT(rim.r, 0.97f);
    EXPECT_LT(rim.g, 0.73f) << "a red slime's rim is a light red, not the old pink";
}

}  // namespace
