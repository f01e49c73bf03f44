#pragma once
// The vocabulary of Zezev Ovo shared by its components: the controller's states and shot modes,
// the wall rings' records, the random streams and the wall blocks' layer.
#include <vector>

#include "engine/core/handle.h"
#include "games/common/rotator.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace paint_pop {

enum class PaintPop_Controller_State {
    S0_BeforeStart = 0,
    S1_Game = 1,
    S2_GoToNextDisk = 2,
    S3_GameOver = 3,
};

enum class PaintPop_Controller_Mode { Basic = 0, Rainbow = 1 };

// The layout and the programs of the levels come from one stream and the colours from another,
// so a fixed world seed gives the same levels whatever the colours drew.
inline constexpr const char* kLevelStream = "paint_pop_level";
inline constexpr const char* kColorStream = "paint_pop_colors";

// The layer of the wall blocks, which the shots' probes look for.
inline constexpr int kWallLayer = 9;

// One step of a rotation program: its seconds and its target speed in degrees per second.
using PaintPop_LevelController_RotSet = minigame::RotationStep;

// A rotation program.
struct PP_Presets {
    std::vector<PaintPop_LevelController_RotSet> program;
};

// Turns one wall ring.
class PaintPop_WallRotation : public minigame::Rotator {};

// One wall ring of a station.
struct PaintPop_LevelController_WallSettings {
    engine::Handle<engine::Object> wallParent;  // hidden and shown as a whole
    engine::Handle<engine::Object> justMesh;    // the ring's body, which flies off when destroyed
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<PaintPop_WallRotation> wallRotation;
    std::vector<bool> wp_active;  // which block positions hold a block
    std::vector<engine::Handle<engine::Object>> wallParts;
};

}  // namespace paint_pop
