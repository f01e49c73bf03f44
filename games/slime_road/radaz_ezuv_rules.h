#pragma once
// The numbers of Radaz Ezuv: how many rings a level asks, when the last road comes, which theme
// a level wears, and the plan of a road or floating section with every random choice made in
// the order the generator draws them.
#include <vector>

#include "engine/math/random.h"
#include "games/common/mini_game_kinds.h"
#include "games/road_core/road_path.h"
#include "games/slime_road/radaz_ezuv_types.h"

namespace slime_road {

inline constexpr const char* kLevelKey =
    minigame::KindsOf(minigame::MiniGameId::RadazEzuv).levelKey;

// Rings needed before the last road: 5 at level 1, 6 at 4, 78 at 100, 200 from 263 on.
int ScoreToEndLevel(int level);
// The road being built ends at the target on levels 1 to 3 and once enough rings are taken.
bool IsLastBasicRoad(int level, int currentScore, int scoreToEndLevel);
// Level 1 wears theme 0; the themes repeat.
int ThemeIndexForLevel(int level, int themeCount);

// The bar reaches 95 percent with the last ring and is filled by the win.
inline constexpr float kProgressFactor = 0.95f;
// The second chance is offered once the bar is heading for 40 percent.
inline constexpr float kSecondChanceThreshold = 0.4f;

inline constexpr int kBasicPartsCount = 50;
inline constexpr int kFlyPartsCount = 11;
// The road wanders by up to 0.01 a step, within ±0.03 across and ±0.027 up, and bends into a
// ramp that rises a tenth.
road_core::PathShape RoadPathShape();
inline constexpr float kWanderPerStep = 0.01f;
inline constexpr float kRingChancePercent = 42.0f;
// A road after a floating section opens with one long, fast segment the ball drops onto.
inline constexpr float kStartJumpSpeed = 1.5f;
inline constexpr float kStartJumpLength = 2.2f;

struct RingPlan {
    RadazEzuv_Ring_Type type = RadazEzuv_Ring_Type::Slime;
    float revealTime = 0;
    float moveValue = 0;  // -1 ... 1 of the part's reach
    bool isMoveRing = false;
    bool moveDirRight = false;
};

struct PartPlan {
    glm::vec3 step{0.0f};  // road segments only
    float rollDegrees = 0;
    RadazEzuv_Part_Type type = RadazEzuv_Part_Type::Basic;
    bool isRamp = false;
    int material = 0;          // which of the two striped road materials; ramps keep their own
    bool isStartJump = false;  // the bounce restarts here
    bool hasRing = false;
    RingPlan ring;
};

struct RoadPlan {
    std::vector<PartPlan> parts;
    int tempIntForCrystal = 0;  // floating sections: the second crystal ring, from the end
    float endRotationZ = 0;     // the roll the next road starts with
    bool spawnsTarget = false;
};

// Everything random about the next road, drawn from random in the generator's order: the path,
// the crystal position (pads), then part by part its roll, its ring chance (always drawn for an
// even segment that may carry one) and the ring's slide.
// afterFlySection: a road follows a floating section (it opens with the long segment).
RoadPlan PlanRoad(RadazEzuv_RoadGenerator_Type type, bool isLastBasicRoad, bool afterFlySection,
                  float endRotationZ, float ringRevealDelta, engine::RandomStream& random);

}  // namespace slime_road
