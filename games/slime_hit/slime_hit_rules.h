#pragma once
// The numbers of Slime Hit, kept apart from the components so the rules read in one place: which
// level row a level plays, boss levels, how fast the ring turns, how the slime fills with colour,
// what the indicators show, when a second chance is offered and when an advert comes.
#include <glm/vec4.hpp>
#include <vector>

#include "engine/math/gradient.h"
#include "games/common/mini_game_rules.h"

namespace engine {
class RandomStream;
}

namespace slime_hit {

using minigame::ClampLevel;
using minigame::kMaxLevel;

// ---- level rows
// Past the end of the table the levels cycle through the rows from this one on, so the table
// must hold more rows than this.
inline constexpr int kFirstCycledRow = 105;
// The row a level index (currentLevel - 1, from 0) plays, for a table of rowCount rows; a table
// too short to cycle (refused when it is read) plays its last row.
int PresetRow(int num, int rowCount);

// Pieces of the ring that hold a blob from the start: `countHitted` distinct indices drawn in
// [0, countParts). countHitted is held to countParts - 1, so the draw always ends and a piece
// stays free.
std::vector<int> DrawOccupiedPieces(engine::RandomStream& random, int countParts, int countHitted);

// ---- boss levels
inline constexpr int kBossEvery = 15;
// Every fifteenth level (15, 30, ...) throws blobs of many colours.
bool IsBoss(int currentLevel);

// ---- the turning ring
// The ring's speeds are multiplied by this for level index num: 0.6 for levels 1 to 15, a
// sixteenth more every fifteen levels, 1.1 from level 121 on.
float SpeedMultiplier(int num);

// ---- colouring the slime
// The slime's texture maps 2 x the distance from its middle onto the gradient, so the gradient's
// upper end is the rim. On a normal level color2 (the blobs' colour) creeps in from the rim as
// blobs land: value falls from 1 towards the floor.
inline constexpr float kGradientFloor = 0.02f;
std::vector<engine::GradientColorKey> NormalGradientKeys(float value, glm::vec4 color1,
                                                         glm::vec4 color2);
// The value after `landed` of maxAttempts blobs have stuck.
float GradientValue(int landed, int maxAttempts);

// On a boss level the slime is striped: one slot per blob, at most eight, white while empty and
// filled from the rim inward with the colour of each blob that lands.
inline constexpr int kMaxBossSlots = 8;
const glm::vec4 kEmptyBossSlot{1.0f, 1.0f, 1.0f, 1.0f};
std::vector<glm::vec4> EmptyBossSlots(int maxAttempts);
// Fills the last empty slot (searching from the end) with c; a full list stays as it is.
void FillBossSlot(std::vector<glm::vec4>& slots, glm::vec4 color);
// Key i is slot i at time i / key count, for at most eight slots.
std::vector<engine::GradientColorKey> BossGradientKeys(const std::vector<glm::vec4>& slots);
// The gradient made of either list of keys, opaque.
engine::Gradient MakeGradient(const std::vector<engine::GradientColorKey>& keys);

// The slime's gradient texture, one column of `height` rows: row i holds the gradient at i / h.
std::vector<glm::vec4> GradientColumn(const engine::Gradient& gradient, int height);

// ---- indicators
enum class SlimeHit_AttemptUI_State { NotActive = 0, Disable = 1, Enable = 2 };
// Indicator i of maxAttempts while blob curAttempt waits (-1: all thrown): thrown ones are
// Disable, the rest Enable, and those past the level's blobs NotActive.
SlimeHit_AttemptUI_State IndicatorState(int i, int curAttempt, int maxAttempts);

// ---- the second chance
// Offered once per attempt while the video button is available and at most half the blobs are
// left (curAttempt is the index of the next blob): with six blobs, from a loss on the second
// throw on.
bool MayOfferSecondChance(bool alreadyOffered, bool buttonAvailable, int curAttempt,
                          int maxAttempts);

// ---- adverts
// After winning levelPassed: every third level below 50, every even one from 50 on.
bool IsInterstitialAfterWin(int levelPassed);
// Every twentieth loss brings one, from level 15 on; the count starts over either way.
inline constexpr int kLosesPerInterstitial = 20;
inline constexpr int kLevelOfLossInterstitials = 15;

}  // namespace slime_hit
