#pragma once
// The numbers of the glass game, kept apart from its components so the rules read in one place:
// where a finger lands in the world, how much ink is left, what a win pays, when an advert comes,
// which level is played, when a glass is full or lost, how colours step and where a stroke may go.
#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {
class RandomStream;
}

namespace glass {

// ---- drawing --------------------------------------------------------------------------------

// The pixel under the finger in world units: the camera is centred on the origin and shows
// worldSize.y units from bottom to top, and as many across as the screen's shape allows.
glm::vec2 ScreenToWorld(glm::vec2 pixel, glm::vec2 screenSize, glm::vec2 worldSize);
// The other way, for scripts and tests that draw a line given in world units.
glm::vec2 WorldToScreen(glm::vec2 world, glm::vec2 screenSize, glm::vec2 worldSize);

// The band along the top of the screen where the buttons are (its top 15 %): a stroke that
// reaches it ends there. levelSize is half the view's height.
inline constexpr float kTopStripShare = 0.15f;
bool IsInTopStrip(float worldY, float levelSize);

// Points closer than this to the last one are not added; the finger must move on first.
inline constexpr float kMinSegmentLength = 0.1f;
// A stroke keeps this far from everything that blocks drawing, on both sides.
inline constexpr float kLineClearance = 0.07f;
// Rays are this much longer than the segment, so a stroke cannot end touching an obstacle.
inline constexpr float kRayOvershoot = 0.05f;

struct Ray2 {
    glm::vec2 origin;
    glm::vec2 direction;  // unit length
    float distance;
};
// The three rays that test a segment from p to q: along it, and along both sides at the
// clearance. Nothing may be hit by any of them.
std::array<Ray2, 3> ClearanceRays(glm::vec2 p, glm::vec2 q, float clearance = kLineClearance);

// Where a segment's box stands: centred between its ends, as long as the segment plus a small
// overlap so neighbouring boxes close the corners, turned to lie along it.
inline constexpr float kSegmentOverlap = 0.03f;
inline constexpr float kLineThickness = 0.08f;
struct SegmentPose {
    glm::vec2 center;
    glm::vec2 scale;
    float angleDegrees;  // about the view axis
};
SegmentPose SegmentPoseOf(glm::vec2 p, glm::vec2 q);

// The pen wobbles as the finger travels: its turn about the view axis in degrees.
float PenAngleDegrees(float travelled);

// What is left of the ink, as the whole percentage the bar shows. A ratio that float arithmetic
// puts a hair below a whole percent still counts as that percent.
int InkPercent(float inkLeft, float inkTotal);

// ---- colours ---------------------------------------------------------------------------------

// The colour after `current` in a palette of `count`, back to the first at the end. Also right
// after a switch to a shorter palette, where `current` may lie beyond its end.
int NextColorIndex(int current, int count);
// A stored choice of palette or skin: itself when it names one of `count`, else the first.
int ValidIndexOr0(int index, int count);
// The spout cycles through up to this many colours.
inline constexpr int kMaxTubeColors = 5;
// The colour steps of a spout of `count` colours: step i goes from colour first to colour second,
// the last step back to the first colour. None for more colours than the spout can cycle.
std::optional<std::vector<std::pair<int, int>>> TubeColorSteps(int count);

// ---- water and glasses -----------------------------------------------------------------------

struct DropState {
    glm::vec2 position;
    bool inPlay;  // poured and simulated; parked drops never count
};
// Every check point has a drop in play within the radius (squared). No check points: filled.
bool IsGlassFilled(std::span<const glm::vec2> checkPoints, std::span<const DropState> drops,
                   float radiusSquared);
// The glass has left the playfield.
bool IsOutOfBorder(glm::vec2 position, glm::vec2 border);
// Drops a level may pour: within 1 and the pool.
int ClampCountDrops(int count, int poolSize);

// ---- the loop --------------------------------------------------------------------------------

struct Reward {
    int coins;
    int crystals;
    bool operator==(const Reward&) const = default;
};
// A win pays the ink left: 100 coins and one per percent, and a second crystal from 80 % on.
Reward WinReward(int inkPercent);
Reward Tripled(Reward reward);

// Whether winning `levelPassed` is followed by an interstitial: 3 and 6, then every even level.
bool IsNeedShowIntBanner(int levelPassed);
// A stored hint count, from untrusted storage: never below 0.
int ValidHintCount(int stored);

inline constexpr int kNoRandomLevel = -1;
struct LevelChoice {
    int templateNumber;  // the level template to load
    int storedRandom;    // what "current random level" holds afterwards
};
// Levels up to maxLevel are played in order; beyond, a random one of 2 … maxLevel − 1 is drawn
// once and kept until it is won. A stored draw outside that range is drawn again.
LevelChoice ChooseLevel(int level, int maxLevel, int storedRandom, engine::RandomStream& random);

}  // namespace glass
