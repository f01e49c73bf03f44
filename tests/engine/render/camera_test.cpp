// Rays through the screen, world-to-screen projection and the matrices the front end draws with,
// for perspective and orthographic cameras turned away from the axes.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/world.h"
#include "engine/render/texture2d.h"

namespace {

using engine::Camera;

struct CameraCase {
    const char* name;
    bool orthographic;
    engine::Rect viewport;
};

class CameraProjectionTest : public ::testing::TestWithParam<CameraCase> {
protected:
    CameraProjectionTest() {
        camera->orthographic = GetParam().orthographic;
        camera->rect = GetParam().viewport;
        camera->transform().SetPosition({1.5f, 2.0f, -8.0f});
        camera->transform().SetEulerAngles({20.0f, 35.0f, 10.0f});
    }

    // Taken from the camera's own rectangle, not the screen. With the right-half viewport it lies
    // at three quarters of the screen's width.
    glm::vec2 ViewportCentre() const { return camera->pixelRect().center(); }

    engine::World world;
    // Relies on the world being declared before it: members are initialized in order of
    // declaration, and the constructor body then finds the camera ready.
    Camera* camera = world.CreateObject("Camera")->AddComponent<Camera>();
};

TEST_P(CameraProjectionTest, RayThroughTheCentreGoesAlongForward) {
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(ViewportCentre(), 0.0f));
    const glm::vec3 forward = camera->transform().forward();
    EXPECT_NEAR(glm::distance(ray.direction, forward), 0.0f, 1e-5f);
    // Rays start on the near plane, not at the camera's position, so the expected origin is moved
    // forward by the near distance.
    const glm::vec3 nearPoint = camera->transform().position() + forward * camera->nearClipPlane;
    EXPECT_NEAR(glm::distance(ray.origin, nearPoint), 0.0f, 1e-5f);
}

TEST_P(CameraProjectionTest, WorldToScreenInvertsTheRayThroughAScreenPoint) {
    const engine::Rect pixels = camera->pixelRect();
    // Two opposite corners and two points off the centre, because a wrong scale or a flipped axis
    // would still map the centre correctly.
    const glm::vec2 points[] = {pixels.min(),
                                pixels.max(),
                                pixels.center() + glm::vec2(37, -90),
                                {pixels.x + 5.0f, pixels.y + pixels.height * 0.8f}};
    for (const glm::vec2& p : points) {
        const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(p, 0.0f));
        const glm::vec3 world = ray.GetPoint(12.0f);
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.x, p.x, 1e-2f);
        EXPECT_NEAR(screen.y, p.y, 1e-2f);
        // Screen z is the distance along forward from the camera, not along the ray. For a
        // perspective camera a ray through a corner leans outwards, so 12 units along it add less
        // than 12 to the depth.
        const float depth =
            glm::dot(world - camera->transform().position(), camera->transform().forward());
        EXPECT_NEAR(screen.z, depth, 1e-4f);
        EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(screen), world), 0.0f, 1e-3f);
    }
}

TEST_P(CameraProjectionTest, MatricesPutAPointWhereWorldToScreenDoes) {
    // The point is given in the camera's own axes, a little right, a little down and 6 ahead, so
    // it stays in view however the camera is turned.
    const glm::vec3 world = camera->transform().position() +
                            camera->transform().rotation() * glm::vec3(1.0f, -0.7f, 6.0f);
    const glm::vec4 clip =
        camera->projectionMatrix() * camera->worldToCameraMatrix() * glm::vec4(world, 1.0f);
    // The divide by w gives the perspective its shrinking; for an orthographic camera w is 1 and
    // changes nothing. The result runs from -1 to 1 across the viewport, so 0 maps to the middle
    // of the pixel rectangle below.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const engine::Rect pixels = camera->pixelRect();
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(pixels.x + (ndc.x + 1) * 0.5f * pixels.width, screen.x, 1e-2f);
    EXPECT_NEAR(pixels.y + (ndc.y + 1) * 0.5f * pixels.height, screen.y, 1e-2f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
    // Depth grows away from the camera: a point further along forward lies deeper.
    const glm::vec4 further = camera->projectionMatrix() * camera->worldToCameraMatrix() *
                              glm::vec4(world + camera->transform().forward() * 10.0f, 1.0f);
    EXPECT_GT(further.z / further.w, ndc.z);
}

// The viewports are fractions of the screen. The case names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjectionTest,
    ::testing::Values(CameraCase{"Perspective", false, {0, 0, 1, 1}},
                      CameraCase{"Orthographic", true, {0, 0, 1, 1}},
                      CameraCase{"PerspectiveRightHalf", false, {0.5f, 0.0f, 0.5f, 1.0f}}),
    [](const auto& info) { return info.param.name; });

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    engine::World world;
    Camera* other = world.CreateObject("Ui")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    engine::Object* object = world.CreateObject("Main");
    object->SetTag("MainCamera");
    Camera* main = object->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again first, so that the inactive object is the only possible reason for the null
    // that follows.
    main->SetEnabled(true);
    object->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(other, nullptr);
}

TEST(CameraTest, PixelRectFollowsTheScreenAndTheTargetTexture) {
    engine::World world;
    world.SetScreenSize({720, 1280});
    Camera* camera = world.CreateObject("Camera")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
    // The texture's size replaces the screen's: 256 / 128 gives an aspect of 2 where the screen
    // gave 0.5625.
    camera->targetTexture = engine::Texture2D::Create(256, 128);
    EXPECT_FLOAT_EQ(camera->pixelRect().width, 256.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

}  // namespace
