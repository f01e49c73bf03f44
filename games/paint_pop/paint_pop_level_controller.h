#pragma once
// What is fixed for one level: how many stations it has, which blocks each wall ring carries and
// the speed program that turns each ring. Replaying a level keeps its stations and blocks and
// draws new programs; another level builds new stations.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/paint_pop/paint_pop_rules.h"
#include "games/paint_pop/paint_pop_types.h"

namespace engine {
class RandomStream;
}

namespace paint_pop {

class PaintPop_Controller;
class PaintPop_EmptyDisk;

class PaintPop_LevelController : public engine::Component {
public:
    float DISTANCE_BETWEEN_DISKS = 3.0f;
    float TIME_MOVE_TO_DISK = 2.0f;
    std::string stationTemplate;  // a station: a PaintPop_EmptyDisk with its rings
    std::vector<engine::Handle<PaintPop_EmptyDisk>> emptydisks;
    int lastGeneratedLevel = -1;
    int tempInt = 0;
    int tempIntOld = 0;
    engine::Handle<PaintPop_Controller> pp_controller;
    std::vector<engine::Handle<PaintPop_WallRotation>> wallsRotation;
    std::vector<PP_Presets> presets;
    glm::vec2 easyRot{0, 20};
    glm::vec2 mediumRot{15, 60};
    glm::vec2 hardRot{50, 119};

    void Awake() override;

    int GetCountDisksInLevel(int level);
    // Sets up a level index at every (re)start.
    void Init(int level);
    void GenerateEmptyDisks(int count);
    void ClearWalls();
    // Places a ring's blocks and shows them.
    void GenerateWall(PaintPop_LevelController_WallSettings& wall, int countParts, int maxWidth);
    int GetRotationPresetIndex(int level);
    void PauseRotation();
    void UnPauseRotation();
    // The rings of the station the disk is at fly off.
    void StartDestoryWalls();
    void ResetWalls();

private:
    int GetCountPartsWall(int level);
    int GetMaxWidthWall(int level);
    void InitRotation(int level);
    void InitRotation(PaintPop_WallRotation& wallRotation, int num);
    PresetBands Bands() const;
    engine::RandomStream& random() const;
};

}  // namespace paint_pop
