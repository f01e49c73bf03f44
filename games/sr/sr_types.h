#pragma once
// The vocabulary of the SR colour runner: the kinds of segment and ring, the four colours, the lane
// patterns a segment's rings stand in, and a level's configuration of roads and platforms.
#include <array>
#include <string>
#include <vector>

#include "games/road_core/road_rules.h"
#include "games/road_core/road_segment.h"
#include "games/road_core/road_target.h"

namespace sr {

enum class SR_Part_Type {
    Basic = 0,
    StartJump = 1,     // kept for the stored numbering; no road makes one
    JumpToNext = 2,    // the ramp to the next road
    JumpToTarget = 3,  // the ramp to the target
};

enum class SR_Ring_Type {
    Ball = 0,      // must match the ball's colour
    Selector = 1,  // gives the ball its colour
    Coin = 2,      // pays coins
};

enum class SR_RoadGenerator_Colors { Color_01 = 0, Color_02 = 1, Color_03 = 2, Color_04 = 3 };
inline constexpr int kColorCount = 4;

// One digit per lane, left to right: values 0-10 are three-lane patterns, 11-30 four-lane ones.
enum class SR_RoadGenerator_RingsCondition {
    RC_000,
    RC_001,
    RC_010,
    RC_011,
    RC_100,
    RC_101,
    RC_110,
    RC_111,
    RC_001_Move,
    RC_010_Move,
    RC_100_Move,
    RC_0000,
    RC_0001,
    RC_0010,
    RC_0011,
    RC_0100,
    RC_0101,
    RC_0110,
    RC_0111,
    RC_1000,
    RC_1001,
    RC_1010,
    RC_1011,
    RC_1100,
    RC_1101,
    RC_1110,
    RC_1111,
    RC_0001_Move,
    RC_0010_Move,
    RC_0100_Move,
    RC_1000_Move,
};
inline constexpr int kRingsConditionCount = 31;
// The names as the tables spell them, in value order.
extern const std::array<const char*, kRingsConditionCount> kRingsConditionNames;

// The lanes a pattern sets and whether its ring slides across the road.
struct SR_RoadGenerator_RingsCondition_Settings {
    std::vector<bool> bools;
    bool isMove = false;
};

struct SlimeConfig {
    struct Platform {
        SR_Ring_Type ringType = SR_Ring_Type::Ball;
        SR_RoadGenerator_RingsCondition ringsCondition = SR_RoadGenerator_RingsCondition::RC_000;
        std::vector<SR_RoadGenerator_Colors> colors;  // one per lane
        bool isRandomColor = false;                   // all three lanes one drawn colour
        bool isRandomColors = false;                  // the three first colours in a drawn rotation
        float moveSpeed = 0.5f;
        float timeOffset = 0;  // carried with the data, unused
    };
    struct Road {
        std::vector<Platform> platforms;  // one per segment, in order
    };
    float speedEarth = 5;  // every segment's crossing speed
    std::vector<Road> roads;
};

struct SR_RoadGenerator_RoadsFragmentsPresets {
    std::vector<SlimeConfig::Platform> platformsPreset;
};

// The states of an attempt (the controller's State).
enum class State {
    S0_None = 0,          // set up, waiting for a tap
    S1_Jumping = 1,       // rolling on a road
    S4_JumpToNext = 2,    // jumping to the next road
    S4_EndFly = 3,        // kept for the stored numbering; never entered
    S5_JumpInTarget = 4,  // thrown at the target
    S6_End = 5,           // over
};

using SR_RoadGenerator_VertexInfo = road_core::VertexInfo;
using SR_Streak = road_core::Streak;
using SR_Target_Reward = road_core::TargetReward;

}  // namespace sr
