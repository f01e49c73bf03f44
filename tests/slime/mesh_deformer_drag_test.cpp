// A finger dragged across the slime and lifted, as the player sees it: the surface drawn (the
// cloth over the deformer's mesh) never folds over, while the deformer's own mesh does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/cloth.h"
#include "engine/render/mesh.h"
#include "tests/slime/slime_scene_fixture.h"

namespace {

using slime_test::SlimeSceneFixture;

// Triangles whose winding, seen along the slime's height (local z, toward the camera), is the
// reverse of their winding at rest.
int TurnedOver(const std::vector<glm::vec3>& rest, const std::vector<glm::vec3>& now,
               const std::vector<uint32_t>& triangles) {
    int turned = 0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const float before = glm::cross(rest[b] - rest[a], rest[c] - rest[a]).z;
        const float after = glm::cross(now[b] - now[a], now[c] - now[a]).z;
        turned += before * after < 0.0f;
    }
    return turned;
}

struct DragCase {
    const char* name;
    int startKind;
    // Screen pixels the finger moves each frame it moves, and every how many frames it moves.
    float stepPixels;
    int framesPerStep;
};

class SlimeDragTest : public SlimeSceneFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SlimeDragTest, TheDrawnSurfaceNeverFoldsWhileDraggedNorWhileSpringingBack) {
    const DragCase c = GetParam();
    Build({.startKind = c.startKind});
    runner.RunFrames(5);
    auto* cloth = deformer->gameObject().GetComponent<engine::Cloth>();
    ASSERT_TRUE(cloth && cloth->isActiveAndEnabled());
    const std::vector<glm::vec3> rest = deformer->originalVertices;
    const std::vector<uint32_t> triangles = deformer->deformingMesh->triangles();

    int meshTurned = 0, worst = 0;
    std::string firstFold;
    const auto frame = [&](const std::string& when) {
        runner.RunFrame();
        meshTurned = std::max(meshTurned, TurnedOver(rest, deformer->displacedVertices, triangles));
        const int turned = TurnedOver(rest, cloth->vertices(), triangles);
        worst = std::max(worst, turned);
        if (turned > 0 && firstFold.empty()) firstFold = when;
    };
    // From the middle of the slime out toward its lower right, then held still, then lifted.
    glm::vec2 finger = glm::vec2(world.screenSize()) * 0.5f;
    world.input().PointerDown(0, finger);
    for (int f = 0; f < 3; ++f) frame("pressed");
    for (int step = 0; step < 16 / c.framesPerStep; ++step) {
        finger += glm::vec2(1.0f, -1.0f) * (c.stepPixels * 0.7071f);
        world.input().PointerMove(0, finger);
        for (int f = 0; f < c.framesPerStep; ++f) frame("dragged, step " + std::to_string(step));
    }
    for (int f = 0; f < 15; ++f) frame("held still");
    world.input().PointerUp(0, finger);
    for (int f = 0; f < 60; ++f) frame("let go, frame " + std::to_string(f));
    EXPECT_EQ(worst, 0) << "first folded " << firstFold;
    // The drag did tear the deformer's mesh, or the check above proved nothing.
    EXPECT_GT(meshTurned, 20);
}

// The dome the main scene starts with and the little dome, a quick swipe of 190 pixels over a
// quarter of a second, also in coarser jumps every other frame.
INSTANTIATE_TEST_SUITE_P(Swipes, SlimeDragTest,
                         ::testing::Values(DragCase{"Dome", 1, 12.0f, 1},
                                           DragCase{"DomeInJumps", 1, 24.0f, 2},
                                           DragCase{"LittleDome", 15, 12.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
