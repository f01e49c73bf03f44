// Shared materials and per-renderer copies: what a renderer edits, and what it draws with.
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_names.h"

namespace {

using engine::BlendMode;
using engine::Material;
using engine::MeshRenderer;

// Checks how a renderer's own material copy parts from the shared asset, and the value rules of
// Material by itself. The fixture gives one shared material to two renderers, so a test can edit
// through one and watch the other. Calling material() makes the copy that the renderer then draws
// with, while sharedMaterial() goes on returning the asset. The plain tests at the end need no
// world and build their materials directly.
class MaterialCopyTest : public ::testing::Test {
protected:
    MaterialCopyTest() {
        shared->name = "Slime";
        shared->SetColor(Material::kColor, red);
        shared->SetFloat("_Glossiness", 0.5f);
        shared->EnableKeyword("_EMISSION");
        for (MeshRenderer* r : {a, b}) r->SetSharedMaterial(shared);
    }

    engine::World world;
    std::shared_ptr<Material> shared =
        std::make_shared<Material>(std::string(engine::shaders::kSlimeGlossy));
    // Members are built in declaration order, so world has to stay above the two renderers made
    // from it.
    MeshRenderer* a = world.CreateObject("A")->AddComponent<MeshRenderer>();
    MeshRenderer* b = world.CreateObject("B")->AddComponent<MeshRenderer>();
    const glm::vec4 red{1, 0, 0, 1};
    const glm::vec4 blue{0, 0, 1, 1};
};

TEST_F(MaterialCopyTest, EditingOwnMaterialLeavesTheAssetAndOtherRenderersAlone) {
    Material* own = a->material();
    ASSERT_NE(own, nullptr);
    own->SetColor(Material::kColor, blue);
    own->SetFloat("_Glossiness", 0.9f);
    own->DisableKeyword("_EMISSION");
    own->SetBlendMode(BlendMode::Transparent);

    EXPECT_EQ(shared->GetColor(Material::kColor), red);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glossiness"), 0.5f);
    EXPECT_TRUE(shared->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(shared->blendMode(), BlendMode::Opaque);

    EXPECT_EQ(a->renderedMaterial(), own);
    EXPECT_EQ(b->renderedMaterial(), shared.get());
    EXPECT_EQ(a->sharedMaterial(), shared);
    // The same pointer must come back; a second copy would lose the edits made through the first.
    EXPECT_EQ(a->material(), own) << "the copy is made once";
    EXPECT_EQ(own->name, "Slime (Instance)");

    // B's own copy is taken from the asset, not from A's edits.
    EXPECT_EQ(b->material()->GetColor(Material::kColor), red);
}

TEST_F(MaterialCopyTest, EditingTheAssetReachesRenderersWithoutACopyOnly) {
    // Called for its side effect alone. The copy has to exist before the asset turns blue,
    // otherwise it would be taken from the blue asset and the last check would fail.
    a->material();
    shared->SetColor(Material::kColor, blue);
    EXPECT_EQ(b->renderedMaterial()->GetColor(Material::kColor), blue);
    EXPECT_EQ(a->renderedMaterial()->GetColor(Material::kColor), red);
}

TEST_F(MaterialCopyTest, ANewSharedMaterialDropsTheOwnCopy) {
    a->material()->SetColor(Material::kColor, blue);
    auto other = std::make_shared<Material>(std::string(engine::shaders::kUnlit));
    a->SetSharedMaterial(other);
    EXPECT_EQ(a->renderedMaterial(), other.get());
}

TEST(MaterialTest, RenderQueueFromShaderFollowsTheBlendMode) {
    Material m{std::string(engine::shaders::kLit)};
    const std::pair<BlendMode, int> cases[] = {{BlendMode::Opaque, 2000},
                                               {BlendMode::Cutout, 2450},
                                               {BlendMode::Fade, 3000},
                                               {BlendMode::Transparent, 3000}};
    for (const auto& [mode, queue] : cases) {
        // One material runs through the cases with no queue set by hand, so each mode change has
        // to derive the queue afresh.
        m.SetBlendMode(mode);
        EXPECT_EQ(m.renderQueue(), queue);
    }
    // The mode is still Transparent, which derives 3000, so reading 3100 shows that an explicit
    // queue wins.
    m.SetRenderQueue(3100);
    EXPECT_EQ(m.renderQueue(), 3100);
}

TEST(MaterialTest, NanValuesAreRefusedWithAWarning) {
    Material m{std::string(engine::shaders::kLit)};
    engine::LogCapture log;
    m.SetFloat("_Metallic", 0.25f);
    m.SetFloat("_Metallic", std::nanf(""));
    m.SetColor(Material::kColor, glm::vec4(std::nanf("")));
    // The valid 0.25 logs nothing; the two NaN calls give one warning each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_FLOAT_EQ(m.GetFloat("_Metallic"), 0.25f);
    // No colour was ever accepted, so white is what an untouched material reads back.
    EXPECT_EQ(m.GetColor(Material::kColor), glm::vec4(1.0f));
}

TEST(MaterialTest, CopyPropertiesKeepsTheName) {
    Material road{std::string(engine::shaders::kLit)};
    road.name = "Road";
    Material look{std::string(engine::shaders::kUnlit)};
    look.name = "Look2";
    look.SetInt("_ZWrite", 1);
    road.CopyPropertiesFrom(look);
    EXPECT_EQ(road.name, "Road");
    // The shader travels with the properties, and only the name stays behind.
    EXPECT_EQ(road.shader(), "Unlit");
    EXPECT_EQ(road.GetInt("_ZWrite"), 1);
}

}  // namespace
