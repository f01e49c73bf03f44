// What the slime wears: the lava glow of kinds 52 and 53 and the opaque render mode.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "slime/lava.h"
#include "slime/standard_shader_utils.h"
#include "tests/slime/slime_scene_fixture.h"

namespace {

using slime_test::SlimeSceneFixture;

TEST_F(SlimeSceneFixture, LavaKindsGlowOnlyWhileThePlayScreenListensAndOnlyOnce) {
    Build();
    runner.RunFrames(3);
    engine::Object& slime = deformer->gameObject();
    settings->SetSettings(52);
    EXPECT_EQ(slime.GetComponent<slime::Lava>(), nullptr) << "no play screen: no glow";

    int changes = 0;
    settings->onSettingsWasChanged.Add(nullptr, "play screen", [&] { ++changes; });
    settings->SetSettings(52);
    settings->SetSettings(1);
    settings->SetSettings(53);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(slime.GetComponents<slime::Lava>().size(), 1u);

    // The glow ramps 0 -> 1 -> 0 over two seconds at 1/60 s a frame.
    auto* lava = slime.GetComponent<slime::Lava>();
    ASSERT_TRUE(lava->enabled());
    runner.RunFrames(60);
    const float up = lava->value;
    runner.RunFrames(60);
    // Within the two frames the glow takes to turn at each end.
    EXPECT_NEAR(up, 1.0f, 0.1f);
    EXPECT_NEAR(lava->value, 0.0f, 0.1f);
    const glm::vec4 glow = deformer->smr->material()->GetColor("_EmissionColor");
    EXPECT_NEAR(glow.r, lava->value, 1e-6f);
    EXPECT_EQ(glow.a, 1.0f);

    // A plain slime after it is dark, and stays so.
    settings->SetSettings(1);
    EXPECT_FALSE(lava->enabled());
    runner.RunFrames(30);
    EXPECT_EQ(deformer->smr->material()->GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(slime.GetComponents<slime::Lava>().size(), 1u);
}

TEST(StandardShaderUtils, OpaqueModeSetsBlendDepthKeywordsAndQueue) {
    engine::Material m("Lit");
    m.EnableKeyword("_ALPHABLEND_ON");
    m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(3000);
    m.SetBlendMode(engine::BlendMode::Fade);
    slime::StandardShaderUtils::ChangeRenderMode(m, engine::BlendMode::Opaque);
    EXPECT_EQ(m.GetInt("_SrcBlend"), 1);
    EXPECT_EQ(m.GetInt("_DstBlend"), 0);
    EXPECT_EQ(m.GetInt("_ZWrite"), 1);
    for (const char* k : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"})
        EXPECT_FALSE(m.IsKeywordEnabled(k));
    EXPECT_EQ(m.rawRenderQueue(), engine::render_queue::kFromShader);
    EXPECT_EQ(m.blendMode(), engine::BlendMode::Opaque);
}

}  // namespace
