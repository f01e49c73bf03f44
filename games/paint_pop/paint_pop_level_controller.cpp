/*
 * Builds a level's stations, fills their wall rings with blocks and deals out the rings' speed
 * programs. Init drives it: it mends the standing rings, rebuilds the stations only when the level
 * index differs from the last one, hides the rings and then assigns programs. All its random
 * choices come from one level stream, so the order of the draws decides what a level looks like.
 * The choices are made in paint_pop_rules and applied to scene objects here.
 */
#include "games/paint_pop/paint_pop_level_controller.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_empty_disk.h"

namespace paint_pop {
namespace {

// Two rings a station are in use; the template may carry more, all of which get programs.
constexpr int kRingsInUse = 2;
constexpr float kStationDestroyDelay = 0.01f;

}  // namespace

void PaintPop_LevelController::Awake() {
    engine::Instance<PaintPop_LevelController>::Set(this);
}

engine::RandomStream& PaintPop_LevelController::random() const {
    return world().random().Stream(kLevelStream);
}

PresetBands PaintPop_LevelController::Bands() const {
    return {{easyRot.x, easyRot.y}, {mediumRot.x, mediumRot.y}, {hardRot.x, hardRot.y}};
}

int PaintPop_LevelController::GetCountDisksInLevel(int level) {
    return paint_pop::GetCountDisksInLevel(level, random());
}

int PaintPop_LevelController::GetCountPartsWall(int level) {
    return paint_pop::GetCountPartsWall(level, random());
}

int PaintPop_LevelController::GetMaxWidthWall(int level) {
    return paint_pop::GetMaxWidthWall(level, random());
}

int PaintPop_LevelController::GetRotationPresetIndex(int level) {
    return paint_pop::GetRotationPresetIndex(BandForLevel(level, Bands()), random());
}

// Rings thrown in the last run are mended first, since a replay goes on with the same stations.
void PaintPop_LevelController::Init(int level) {
    pp_controller = engine::Instance<PaintPop_Controller>::Get();
    ResetWalls();
    if (level != lastGeneratedLevel) {
        const int count = GetCountDisksInLevel(level);
        // PaintPop_Player::Init works out the slime's shrinking from this count, so it has to run
        // later. A replay keeps the count of the earlier build.
        if (pp_controller) pp_controller->countDisksInLevel = count;
        GenerateEmptyDisks(count);
        for (const engine::Handle<PaintPop_EmptyDisk>& station : emptydisks) {
            if (!station) continue;
            for (int ring = 0; ring < kRingsInUse && ring < static_cast<int>(station->walls.size());
                 ++ring) {
                // The count is drawn before the width, as they are written.
                const int parts = GetCountPartsWall(level);
                const int width = GetMaxWidthWall(level);
                GenerateWall(station->walls[static_cast<size_t>(ring)], parts, width);
            }
            station->SetCountWall(kRingsInUse);
        }
    }
    ClearWalls();
    InitRotation(level);
    // Stored last because the test above needs the old value. It starts at -1, so level 0 counts
    // as new on the first call.
    lastGeneratedLevel = level;
}

// Replaces the whole row of stations. The first one stands where the disk is now, or at this
// object when there is no disk, so the disk has to be at its start before a new level is built.
void PaintPop_LevelController::GenerateEmptyDisks(int count) {
    for (const engine::Handle<PaintPop_EmptyDisk>& station : emptydisks) {
        if (!station) continue;
        // Out of the way at once; gone a moment later.
        station->gameObject().SetActive(false);
        world().Destroy(&station->gameObject(), kStationDestroyDelay);
    }
    // Destroying is delayed, so the list is emptied by hand; otherwise the old stations would be
    // mixed with the new ones.
    emptydisks.clear();
    PaintPop_Disk* disk = pp_controller ? pp_controller->disk.get() : nullptr;
    const glm::vec3 origin = disk ? disk->transform().position() : transform().position();
    for (int i = 0; i < count; ++i) {
        // With a distance of 3 the stations stand at z offsets 0, 3, 6.
        const glm::vec3 at =
            origin + glm::vec3(0.0f, 0.0f, 1.0f) * DISTANCE_BETWEEN_DISKS * static_cast<float>(i);
        engine::Object* object = world().Instantiate(stationTemplate, &gameObject());
        if (!object) continue;  // the resources log the missing template
        object->transform().SetPosition(at);
        if (auto* station = object->GetComponent<PaintPop_EmptyDisk>()) {
            emptydisks.emplace_back(station);
        }
    }
}

void PaintPop_LevelController::ClearWalls() {
    for (const engine::Handle<PaintPop_EmptyDisk>& station : emptydisks) {
        if (station) station->WallSetActive(false);
    }
}

// The layout is sized from wallParts, so one index serves both lists. A ring below the minimum
// size comes back with no flag set, which hides all its parts.
void PaintPop_LevelController::GenerateWall(PaintPop_LevelController_WallSettings& wall,
                                            int countParts, int maxWidth) {
    const int positions = static_cast<int>(wall.wallParts.size());
    const WallLayout layout = paint_pop::GenerateWall(positions, countParts, maxWidth, random());
    wall.wp_active = layout.occupied;
    for (size_t i = 0; i < wall.wallParts.size(); ++i) {
        if (wall.wallParts[i]) wall.wallParts[i]->SetActive(layout.occupied[i]);
    }
}

void PaintPop_LevelController::InitRotation(int level) {
    const PresetBand band = BandForLevel(level, Bands());
    for (const engine::Handle<PaintPop_EmptyDisk>& station : emptydisks) {
        if (!station) continue;
        const int rings = static_cast<int>(station->walls.size());
        // A copy goes in because the planner writes to it. With one station per call the first
        // ring is drawn freely, and each later ring is drawn against the one before it.
        int previous = tempIntOld;
        const auto plan = PlanRotationPresets(1, rings, band, previous, random());
        for (int j = 0; j < rings; ++j) {
            tempInt = plan.front()[static_cast<size_t>(j)];
            tempIntOld = tempInt;
            if (PaintPop_WallRotation* rotation =
                    station->walls[static_cast<size_t>(j)].wallRotation.get()) {
                InitRotation(*rotation, tempInt);
            }
        }
    }
    wallsRotation.clear();
    if (!emptydisks.empty() && emptydisks.front()) {
        wallsRotation = emptydisks.front()->GetAllWallsRotation();
    }
}

// The number is wrapped to find the program but not for the speed: with 50 presets, number 119
// plays preset 19 at factor 1.0375, while number 19 plays it at 0.6625.
void PaintPop_LevelController::InitRotation(PaintPop_WallRotation& wallRotation, int num) {
    wallRotation.isRotate = true;
    wallRotation.curProgram.clear();
    if (!presets.empty()) {
        // A copy of the preset, so scaling it never touches the preset itself.
        wallRotation.curProgram =
            presets[static_cast<size_t>(WrapIndex(num, static_cast<int>(presets.size())))].program;
    }
    const float multiplier = SpeedMultiplier(num);
    for (PaintPop_LevelController_RotSet& step : wallRotation.curProgram) step.speed *= multiplier;
    wallRotation.FullResetRotation();
}

void PaintPop_LevelController::PauseRotation() {
    for (const engine::Handle<PaintPop_WallRotation>& rotation : wallsRotation) {
        if (rotation) rotation->isRotate = false;
    }
}

void PaintPop_LevelController::UnPauseRotation() {
    for (const engine::Handle<PaintPop_WallRotation>& rotation : wallsRotation) {
        if (rotation) rotation->isRotate = true;
    }
}

void PaintPop_LevelController::StartDestoryWalls() {
    if (!pp_controller) return;
    const int index = pp_controller->curDiskIndex();
    // The disk's index may have no station: the list is empty before a level is built, and a
    // template that fails to instantiate leaves it shorter.
    if (index < 0 || index >= static_cast<int>(emptydisks.size())) return;
    if (PaintPop_EmptyDisk* station = emptydisks[static_cast<size_t>(index)].get()) {
        station->StartDestoryWalls();
    }
}

void PaintPop_LevelController::ResetWalls() {
    for (const engine::Handle<PaintPop_EmptyDisk>& station : emptydisks) {
        if (station) station->ResetWalls();
    }
}

}  // namespace paint_pop
