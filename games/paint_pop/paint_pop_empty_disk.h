#pragma once
// One station of a level: the place the disk stops at, with its wall rings.
#include <vector>

#include "engine/core/component.h"
#include "games/paint_pop/paint_pop_types.h"

namespace paint_pop {

class PaintPop_EmptyDisk : public engine::Component {
public:
    std::vector<PaintPop_LevelController_WallSettings> walls;
    float countWalls = 0;

    // The first `count` rings are in use; the others are not shown.
    void SetCountWall(int count);
    // Shows or hides every ring (a ring not in use stays hidden).
    void WallSetActive(bool active);
    std::vector<engine::Handle<PaintPop_WallRotation>> GetAllWallsRotation() const;
    // The rings fly off: each body stops following its ring's turn and is thrown.
    void StartDestoryWalls();
    // Every ring whole again, in its place on its turning holder.
    void ResetWalls();
};

}  // namespace paint_pop
