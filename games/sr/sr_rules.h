#pragma once
// The rules of SR as pure functions: how many roads a level has and which platforms they carry,
// the wandering path of a road, where the decorative cubes and the camera rail go, which rings a
// platform puts where, what taking a ring does, when a road is built, and the progress, second
// chance and interstitial numbers.
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/random.h"
#include "games/common/mini_game_kinds.h"
#include "games/road_core/road_path.h"
#include "games/sr/sr_types.h"

namespace sr {

inline constexpr const char* kLevelKey = minigame::KindsOf(minigame::MiniGameId::SR).levelKey;

// --- The level's configuration ---

// Roads of a built level: 1 below level 4, level / 15 + 1 up to level 104, then 8 to 10 drawn.
// (Counting from the previous level's roads instead would grow without end.) Draws only past 104.
int RoadCount(int level, engine::RandomStream& random);

inline constexpr int kFragmentsPerRoad = 4;
inline constexpr int kFragmentsInPresets = 10;
inline constexpr int kCountEmptyPlatforms = 1;

// The three first colours twice, so three in a row from any of the first four is a rotation.
inline constexpr std::array<SR_RoadGenerator_Colors, 6> kRndColors{
    SR_RoadGenerator_Colors::Color_01, SR_RoadGenerator_Colors::Color_02,
    SR_RoadGenerator_Colors::Color_03, SR_RoadGenerator_Colors::Color_01,
    SR_RoadGenerator_Colors::Color_02, SR_RoadGenerator_Colors::Color_03};

// Each road: four fragments of ten preset platforms, each followed by an empty one; the first
// fragment from preset 0, the others drawn. Recolouring a random platform recolours the preset
// itself, so the level (and later levels) show the preset's last colours wherever it is used.
// Every preset must hold at least kFragmentsInPresets platforms (the tables see to it).
SlimeConfig GenerateConfig(int level, std::vector<SR_RoadGenerator_RoadsFragmentsPresets>& presets,
                           const SlimeConfig::Platform& emptyPlatform, float speedEarth,
                           engine::RandomStream& random);

// A stored configuration number outside the list plays configuration 0.
int ConfigIndex(int stored, int configCount);

int TotalPlatforms(const SlimeConfig& config);
// The road being built is the level's last (it ends at the target).
bool IsLastBasicRoad(int howManyRoadsWasGenerated, int roadCount);

// --- Lanes and rings ---

// The settings a pattern's name spells: a digit per lane, "_Move" for a sliding ring.
SR_RoadGenerator_RingsCondition_Settings SettingsFromName(const char* name);
int GetCountRings(const SR_RoadGenerator_RingsCondition_Settings& settings);
// 3 for the patterns below RC_0001, 4 from it on (RC_0000 places nothing on three lanes).
int GetMaxCountRings(SR_RoadGenerator_RingsCondition condition);

struct RingSpawn {
    SR_Ring_Type type = SR_Ring_Type::Ball;
    SR_RoadGenerator_Colors color = SR_RoadGenerator_Colors::Color_01;
    float x = 0;  // across the segment
};
struct RingsPlan {
    std::vector<RingSpawn> rings;  // in lane order
    bool isMoveRing = false;
    float speedMoveRing = 0;    // never negative: ...
    bool moveDirRight = false;  // ... a negative speed starts to the right
};
// Rings stand on segments 5 to n - 2 only (none near the road's start or on its ramp).
bool SegmentCarriesRings(int k, int n);
RingsPlan SpawnRings(const SlimeConfig::Platform& platform,
                     std::span<const SR_RoadGenerator_RingsCondition_Settings> settings,
                     std::span<const float> offsets3, std::span<const float> offsets4);

// A sliding part's first ring: moveValue swings between -1 and 1 at speed a second.
void MoveRing(float& moveValue, bool& moveDirRight, float speed, float dt);

// --- The road being built ---

// The path's wander: every a steps (25 at first) a new sideways and vertical change is drawn
// (in that order, then the next a in [20, 30)) and added to each step until the next draw.
inline constexpr float kWanderX = 0.016f;
inline constexpr float kWanderY = 0.014f;
road_core::PathShape RoadPathShape();
std::vector<glm::vec3> PlanPath(int n, engine::RandomStream& random);

// The points, walking from start along the steps, that the cubes stand around: before every
// step whose index is a multiple of 25.
inline constexpr int kCubesEverySteps = 25;
std::vector<glm::vec3> CubePoints(glm::vec3 start, std::span<const glm::vec3> steps);

// The camera rail points segment k of n adds, p being its rail point (its position plus its
// rotation applied to the rail offset): two at the start (p and a step back), one in the middle,
// and at the ramp ten a step apart before the target or two a jump apart.
std::vector<glm::vec3> RailPointsFor(int k, int n, glm::vec3 p, bool isLastRoad);
// The rail point at q's depth, between the two points around it. Before the first it follows the
// first two points' line; past the last, and on a rail of one point, it holds the last point; on
// an empty rail it is q; two points at one depth give the first.
glm::vec3 GetCameraPosition(std::span<const glm::vec3> rail, glm::vec3 q);

// Segments built at once, then one every kBuildStep seconds from the third frame on; the road
// counts as built kBuildDoneDelay seconds after its last segment.
inline constexpr int kSegmentsAtOnce = 10;
inline constexpr float kBuildStep = 0.03f;
inline constexpr float kBuildDoneDelay = 0.05f;
inline constexpr int kFramesBeforeSteps = 2;
class RoadBuild {
public:
    // Starts a road of n segments; returns how many to build right away.
    int Start(int n);
    // A frame of dt seconds passed: how many segments to build now (as many as steps have passed,
    // so a slow frame does not leave the road behind the ball).
    int Advance(float dt);
    void Stop() { running_ = false; }
    bool isGeneratingNow() const { return running_; }
    // True once, on the frame the road counts as built.
    bool TakeFinished();
    int built() const { return built_; }

private:
    int n_ = 0;
    int built_ = 0;
    int frames_ = 0;
    float clock_ = 0;  // since the last segment, from the third frame on
    bool running_ = false;
    bool finished_ = false;
};

// Ask for the next road when no road is being built, the ball is within sqrt(sqrDistance) of the
// end, and roads are left.
bool NeedNextRoad(bool isGeneratingNow, glm::vec3 ball, glm::vec3 endPosition, float sqrDistance,
                  int roadsBuilt, int roadCount);
// The target stands this far past the last ramp's position.
inline const glm::vec3 kTargetOffset{0.0f, 0.18f, 1.55f};
// The next road starts this far past the end, like the ball's jump.
glm::vec3 NextRoadStart(glm::vec3 endPosition, glm::vec3 jumpVector);

// --- Taking a ring ---

enum class RingSound { Ball, Selector, Coin };
struct RingTakeResult {
    int coins = 0;          // paid
    bool hide = false;      // the ring's take objects go
    bool gameOver = false;  // lost
    bool recolour = false;  // the ball (and sky and cubes) take the ring's colour, with a hop
    bool burst = false;     // the ring burst in the ball's colour
    int streak = 0;         // after this ring
    int vibrateMs = 0;
    RingSound sound = RingSound::Ball;
    const SR_Streak* streakRow = nullptr;  // the paid row, for the label
};
// A ring taken while the attempt runs; immortal ignores losses (a tuning switch).
RingTakeResult RingTake(SR_Ring_Type type, SR_RoadGenerator_Colors ringColor,
                        SR_RoadGenerator_Colors ballColor, bool immortal, int level,
                        int currentStreak, std::span<const SR_Streak> streaks);

// --- Progress and offers ---

inline constexpr float kProgressFactor = 1.0f;
inline constexpr float kSecondChanceThreshold = 0.1f;
float Progress(int score, int scoreToEndLevel);
bool MayOfferSecondChance(bool alreadyOffered, bool buttonAvailable, float progressTarget);
bool IsInterstitialAfterWin(int levelPassed);
int ThemeIndexForLevel(int level, int themeCount);

// --- The jump between roads ---

// A jump lasts 1 / (1.1 jumpSpeed) seconds.
inline constexpr float kJumpProgressRate = 1.1f;

// --- The ball's sounds ---

// The rolling sound plays while rolling on a plain segment and not hopping; the trail is drawn
// while rolling on a plain segment.
bool RollingSoundPlays(bool hasPart, State state, SR_Part_Type partType, bool hopRunning);
bool TrailDrawn(bool hasPart, State state, SR_Part_Type partType);

}  // namespace sr
