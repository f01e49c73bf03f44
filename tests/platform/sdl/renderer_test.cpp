// What the renderer puts on the screen, read back pixel by pixel from the offscreen window.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "platform/sdl/gl_renderer.h"
#include "tests/support/offscreen_world.h"

namespace {

using engine::Object;

const glm::u8vec4 kRed{255, 0, 0, 255};
const glm::u8vec4 kBlue{0, 0, 255, 255};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        world = test_support::OffscreenWorld(&why);
        ASSERT_NE(world, nullptr) << why;
        renderer = world->GetSystem<platform::GlRenderer>();
    }

    // An orthographic camera 10 units high looking along +z at the origin.
    engine::Camera* AddCamera(
        float depth, glm::vec4 background,
        engine::CameraClearFlags clear = engine::CameraClearFlags::SolidColor) {
        Object* o = world->CreateObject("Camera");
        o->transform().SetPosition({0, 0, -10});
        auto* camera = o->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->depth = depth;
        camera->clearFlags = clear;
        camera->backgroundColor = background;
        return camera;
    }

    // A 2 x 2 square facing the camera, drawn unlit in one flat colour.
    Object* AddSquare(glm::vec4 color, glm::vec3 position = {0, 0, 0},
                      engine::BlendMode blend = engine::BlendMode::Opaque,
                      std::string_view shader = engine::shaders::kUnlit) {
        Object* o = world->CreateObject("Square");
        o->transform().SetPosition(position);
        o->transform().SetLocalScale({2, 2, 2});
        o->transform().SetEulerAngles({-90, 0, 0});  // the grid faces +y; turn it to face -z
        o->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::MakeGrid({1, 1}, 1, 1)));
        auto material = std::make_shared<engine::Material>(std::string(shader));
        material->SetColor(engine::Material::kColor, color);
        material->SetBlendMode(blend);
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return o;
    }

    glm::u8vec4 Pixel(const engine::Texture2D& picture, glm::vec2 fraction) {
        const glm::ivec2 p(fraction * glm::vec2(picture.width(), picture.height()));
        return picture.pixels32()[static_cast<size_t>(p.y) * picture.width() + p.x];
    }
    std::shared_ptr<engine::Texture2D> Draw() { return test_support::RenderFrames(*world, 1); }

    std::unique_ptr<engine::World> world;
    platform::GlRenderer* renderer = nullptr;
};

void ExpectColor(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance = 2) {
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(actual[c], expected[c], tolerance)
            << "channel " << c << " of (" << int(actual.r) << ", " << int(actual.g) << ", "
            << int(actual.b) << ")";
    }
}

TEST_F(RendererTest, CamerasDrawInDepthOrderEachInItsOwnPartOfTheScreen) {
    struct Case {
        float redDepth, blueDepth;
        engine::CameraClearFlags blueClear;
        glm::u8vec4 left, right;
    } cases[] = {
        // Blue covers the left half and draws last: it shows there.
        {0, 1, engine::CameraClearFlags::SolidColor, kBlue, kRed},
        // Blue draws first; red, over the whole screen, covers it.
        {1, 0, engine::CameraClearFlags::SolidColor, kRed, kRed},
        // A camera that clears only depth leaves the picture under it.
        {0, 1, engine::CameraClearFlags::Depth, kRed, kRed},
    };
    for (const Case& c : cases) {
        SetUp();
        AddCamera(c.redDepth, {1, 0, 0, 1});
        AddCamera(c.blueDepth, {0, 0, 1, 1}, c.blueClear)->rect = {0, 0, 0.5f, 1};
        const auto picture = Draw();
        ExpectColor(Pixel(*picture, {0.25f, 0.5f}), c.left);
        ExpectColor(Pixel(*picture, {0.75f, 0.5f}), c.right);
    }
}

TEST_F(RendererTest, LayerMasksChooseWhatEachCameraSees) {
    engine::Camera* camera = AddCamera(0, {0, 0, 1, 1});
    AddSquare({1, 0, 0, 1})->SetLayer(5);
    ExpectColor(Pixel(*Draw(), {0.5f, 0.5f}), kRed);
    camera->cullingMask = ~(1u << 5);
    ExpectColor(Pixel(*Draw(), {0.5f, 0.5f}), kBlue);
}

TEST_F(RendererTest, BlendModesAndQueuesDecideWhatShowsThrough) {
    const glm::u8vec4 pink{255, 128, 128, 255};
    struct Case {
        engine::BlendMode blend;
        int queue;  // of the half-transparent white square in front of the red one
        std::string_view shader;
        glm::u8vec4 seen;
    } cases[] = {
        // Opaque ignores alpha: white hides red.
        {engine::BlendMode::Opaque, engine::render_queue::kFromShader, engine::shaders::kUnlit,
         glm::u8vec4(255)},
        // Fading white over the red drawn before it.
        {engine::BlendMode::Fade, engine::render_queue::kFromShader, engine::shaders::kUnlit, pink},
        // Drawn first (a lower queue than red's) without writing depth, then covered.
        {engine::BlendMode::Fade, 1000, engine::shaders::kUnlit, kRed},
        // A picture's shader blends and queues as transparent even when left at opaque.
        {engine::BlendMode::Opaque, engine::render_queue::kFromShader, engine::shaders::kSprite,
         pink},
    };
    for (const Case& c : cases) {
        SetUp();
        AddCamera(0, {0, 0, 0, 1});
        AddSquare({1, 0, 0, 1}, {0, 0, 1});
        Object* white = AddSquare({1, 1, 1, 0.5f}, {0, 0, 0}, c.blend, c.shader);
        white->GetComponent<engine::MeshRenderer>()->material()->SetRenderQueue(c.queue);
        SCOPED_TRACE(testing::Message()
                     << c.shader << " blend " << int(c.blend) << " queue " << c.queue);
        ExpectColor(Pixel(*Draw(), {0.5f, 0.5f}), c.seen, 3);
    }
}

TEST_F(RendererTest, PicturesAndMeshesGoUpAgainWhenTheirVersionMoves) {
    AddCamera(0, {0, 0, 0, 1});
    auto picture = engine::Texture2D::Create(4, 4);
    picture->Fill({0, 0, 1, 1});
    picture->Apply();
    Object* sprite = world->CreateObject("Sprite");
    sprite->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Create(picture, {0, 0, 4, 4}, {0.5f, 0.5f}, 2.0f);
    ExpectColor(Pixel(*Draw(), {0.5f, 0.5f}), kBlue);

    // Edits stay on the CPU until applied.
    picture->Fill({1, 0, 0, 1});
    ExpectColor(Pixel(*Draw(), {0.5f, 0.5f}), kBlue);
    picture->Apply();
    ExpectColor(Pixel(*Draw(), {0.5f, 0.5f}), kRed);

    Object* square = AddSquare({0, 1, 0, 1}, {0, 0, -1});
    ExpectColor(Pixel(*Draw(), {0.5f, 0.5f}), {0, 255, 0, 255});
    engine::Mesh* mesh = square->GetComponent<engine::MeshFilter>()->mesh();
    std::vector<glm::vec3> moved;
    for (const glm::vec3& v : mesh->vertices()) moved.push_back(v + glm::vec3(2, 0, 0));
    mesh->SetVertices(moved);
    ExpectColor(Pixel(*Draw(), {0.5f, 0.5f}), kRed);
}

// A painting uploads the region it applied and nothing else: a change outside it stays on the
// CPU until it is applied too.
TEST_F(RendererTest, AnAppliedRegionGoesUpAloneAndAWholeApplySendsTheRest) {
    AddCamera(0, {0, 0, 0, 1});
    auto picture = engine::Texture2D::Create(4, 4);
    picture->filterMode = engine::FilterMode::Point;
    picture->Fill({0, 0, 1, 1});
    picture->Apply();
    Object* sprite = world->CreateObject("Sprite");
    sprite->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Create(picture, {0, 0, 4, 4}, {0.5f, 0.5f}, 2.0f);
    auto first = Draw();
    // The sprite is 2 units across, on a view 10 units high: half a unit either side of the
    // middle is its left and right half.
    const float unitX = static_cast<float>(first->height()) / 10 / first->width();
    const glm::vec2 left(0.5f - 0.5f * unitX, 0.5f), right(0.5f + 0.5f * unitX, 0.5f);
    ExpectColor(Pixel(*first, left), kBlue);

    picture->Fill({1, 0, 0, 1});
    picture->ApplyRegion({0, 0, 2, 4});
    auto partly = Draw();
    ExpectColor(Pixel(*partly, left), kRed);
    // Outside the region nothing went up.
    ExpectColor(Pixel(*partly, right), kBlue);
    picture->Apply();
    ExpectColor(Pixel(*Draw(), right), kRed);
}

TEST_F(RendererTest, ACameraWithATargetTextureDrawsIntoItsPixels) {
    // The texture's camera sees a red square on blue; the screen's camera sees a sprite of it.
    auto target = engine::Texture2D::Create(64, 32);
    engine::Camera* into = AddCamera(5, {0, 0, 1, 1});
    into->targetTexture = target;
    into->cullingMask = 1u << 3;
    AddSquare({1, 0, 0, 1})->SetLayer(3);
    engine::Camera* screen = AddCamera(0, {0, 0, 0, 1});
    screen->cullingMask = 1u << 0;
    Object* sprite = world->CreateObject("Sprite");
    sprite->transform().SetPosition({0, 0, 5});
    sprite->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Create(target, {0, 0, 64, 32}, {0.5f, 0.5f}, 2.0f);

    const auto picture = Draw();
    // The square fills the middle of the texture; its sides stay the camera's background.
    EXPECT_EQ(target->pixels32()[16 * 64 + 32], kRed);
    EXPECT_EQ(target->pixels32()[16 * 64 + 1], kBlue);
    // Drawn before the screen's cameras, so the screen shows it in the same frame.
    ExpectColor(Pixel(*picture, {0.5f, 0.5f}), kRed);
}

}  // namespace
