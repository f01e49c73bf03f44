// Two ways the UI draws beyond flat pictures, read back pixel by pixel from the offscreen
// window: a sprite widget shown only where its mask is white, and a particle system drawn at its
// widget's place in the UI's order.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_root.h"
#include "tests/support/offscreen_world.h"

namespace {

using engine::Object;

const glm::u8vec4 kBlack{0, 0, 0, 255};
const glm::u8vec4 kRed{255, 0, 0, 255};
const glm::u8vec4 kGreen{0, 255, 0, 255};

class UiMaskAndParticles : public test_support::OffscreenTest {
protected:
    // A UI one unit a pixel, so widgets are placed on the pixels they cover.
    Object* UiRoot() {
        Object* root = offscreen->CreateObject("UI Root");
        root->AddComponent<engine::UIRoot>()->manualHeight = offscreen->screenSize().y;
        return root;
    }
    static std::shared_ptr<engine::Sprite> Flat(glm::vec4 colour) {
        auto texture = engine::Texture2D::Create(4, 4);
        texture->Fill(colour);
        texture->Apply();
        return engine::Sprite::Create(texture);
    }
    glm::u8vec4 At(const engine::Texture2D& frame, int x, int y) const {
        return engine::ToColor32(frame.GetPixel(x, y));
    }
};

TEST_F(UiMaskAndParticles, ASpriteShowsOnlyWhereItsMaskIsWhite) {
    Object* root = UiRoot();
    // A 200 x 200 red square over a mask of 4 x 2 texels: the left half white, the bottom right
    // texel grey, the rest clear.
    auto* square = root->CreateChild("Square")->AddComponent<engine::SpriteWidget>();
    square->sprite = Flat(glm::vec4(1, 0, 0, 1));
    square->size = {200, 200};
    square->transform().SetLocalPosition({150, 150, 0});
    auto mask = engine::Texture2D::Create(4, 2);
    mask->filterMode = engine::FilterMode::Point;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) mask->SetPixel(x, y, glm::vec4(1));
    }
    mask->SetPixel(3, 0, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    mask->Apply();
    square->mask = mask;
    // Unmasked beside it, for comparison.
    auto* plain = root->CreateChild("Plain")->AddComponent<engine::SpriteWidget>();
    plain->sprite = Flat(glm::vec4(0, 1, 0, 1));
    plain->size = {100, 100};
    plain->transform().SetLocalPosition({400, 150, 0});

    const auto frame = test_support::RenderFrames(*offscreen, 1);
    ASSERT_TRUE(frame);
    EXPECT_EQ(At(*frame, 80, 100), kRed) << "the left half of the mask is white";
    EXPECT_EQ(At(*frame, 80, 220), kRed);
    EXPECT_EQ(At(*frame, 210, 220), kBlack) << "the top right is clear";
    const glm::u8vec4 grey = At(*frame, 235, 80);
    EXPECT_NEAR(grey.r, 128, 3) << "a grey mask shows half the picture";
    EXPECT_EQ(grey.g, 0);
    EXPECT_EQ(At(*frame, 400, 150), kGreen) << "an unmasked sprite draws as always";
}

TEST_F(UiMaskAndParticles, ParticlesDrawInTheUiAtTheirWidgetsDepth) {
    Object* root = UiRoot();
    auto* under = root->CreateChild("Under")->AddComponent<engine::SpriteWidget>();
    under->sprite = Flat(glm::vec4(1, 0, 0, 1));
    under->size = {300, 300};
    under->transform().SetLocalPosition({200, 200, 0});
    under->depth = 1;

    Object* emitter = root->CreateChild("Emitter");
    emitter->transform().SetLocalPosition({200, 200, 0});
    auto* particles = emitter->AddComponent<engine::ParticleSystem>();
    particles->main.simulationSpace = engine::ParticleSpace::World;
    particles->main.playOnAwake = false;
    particles->main.startSpeed = engine::MinMaxCurve(0.0f);
    particles->main.startSize = engine::MinMaxCurve(40.0f);
    particles->main.startLifetime = engine::MinMaxCurve(10.0f);
    particles->main.startColor = engine::MinMaxGradient(glm::vec4(0, 1, 0, 1));
    particles->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    particles->shape.enabled = false;
    auto* widget = emitter->AddComponent<engine::UIParticles>();
    widget->texture = Flat(glm::vec4(1))->texture();
    widget->depth = 2;
    particles->Emit(1);

    auto frame = test_support::RenderFrames(*offscreen, 1);
    ASSERT_TRUE(frame);
    EXPECT_EQ(At(*frame, 200, 200), kGreen) << "the particle over the picture under it";
    EXPECT_EQ(At(*frame, 200, 230), kRed) << "a 40-unit square, no bigger";

    widget->depth = 0;
    frame = test_support::RenderFrames(*offscreen, 1);
    EXPECT_EQ(At(*frame, 200, 200), kRed) << "under the picture at a lower depth";
}

}  // namespace
