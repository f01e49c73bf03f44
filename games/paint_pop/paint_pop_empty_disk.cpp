/*
 * Shows, hides, throws and restores the wall rings of one station. The active flag of a ring's
 * justMesh doubles as the mark that the ring is in use, so SetCountWall has to run before
 * WallSetActive, which reads it. StartDestoryWalls hands the blocks over to physics, and
 * ResetWalls brings them back under their turning holders.
 */
#include "games/paint_pop/paint_pop_empty_disk.h"

#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"

namespace paint_pop {
namespace {

constexpr float kThrowSideways = 100.0f;
constexpr float kThrowUp = 150.0f;
constexpr float kThrowBack = -70.0f;

}  // namespace

void PaintPop_EmptyDisk::SetCountWall(int count) {
    countWalls = static_cast<float>(count);
    for (size_t i = 0; i < walls.size(); ++i) {
        // Rings are used from the front: a count of 2 leaves rings 0 and 1 on and turns the rest
        // off.
        if (walls[i].justMesh) walls[i].justMesh->SetActive(static_cast<int>(i) < count);
    }
}

void PaintPop_EmptyDisk::WallSetActive(bool active) {
    for (PaintPop_LevelController_WallSettings& wall : walls) {
        if (!wall.wallParent) continue;
        // A ring that is not in use stays hidden.
        const bool inUse = wall.justMesh && wall.justMesh->activeSelf();
        wall.wallParent->SetActive(active && inUse);
    }
}

std::vector<engine::Handle<PaintPop_WallRotation>> PaintPop_EmptyDisk::GetAllWallsRotation() const {
    std::vector<engine::Handle<PaintPop_WallRotation>> rotations;
    for (const PaintPop_LevelController_WallSettings& wall : walls) {
        // Unset handles are added too, so an index here matches the same index in walls.
        rotations.push_back(wall.wallRotation);
    }
    return rotations;
}

void PaintPop_EmptyDisk::StartDestoryWalls() {
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    for (PaintPop_LevelController_WallSettings& wall : walls) {
        if (!wall.rb || !wall.justMesh) continue;
        // Off the turning holder first: a thrown body under a turning parent would be carried
        // round with it.
        wall.justMesh->SetParent(wall.wallParent.get(), true);
        // A kinematic body ignores forces, so this has to come before AddForce.
        wall.rb->SetIsKinematic(false);
        wall.rb->AddForce({random.Range(-kThrowSideways, kThrowSideways), kThrowUp, kThrowBack});
    }
}

void PaintPop_EmptyDisk::ResetWalls() {
    for (PaintPop_LevelController_WallSettings& wall : walls) {
        if (!wall.rb || !wall.justMesh) continue;
        wall.rb->SetVelocity(glm::vec3(0.0f));
        wall.rb->SetAngularVelocity(glm::vec3(0.0f));
        // Handed back from physics, so that the block follows its turning holder again instead of
        // falling.
        wall.rb->SetIsKinematic(true);
        if (wall.wallRotation && wall.wallRotation->rotateObject) {
            wall.justMesh->SetParent(wall.wallRotation->rotateObject.get(), false);
        }
        // Local values, so they are set after the change of parent: zero here means centred on the
        // turning holder.
        wall.justMesh->transform().SetLocalPosition(glm::vec3(0.0f));
        wall.justMesh->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

}  // namespace paint_pop
