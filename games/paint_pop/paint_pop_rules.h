#pragma once
// The numbers of Zezev Ovo as pure functions: how many stations a level has, which blocks each
// wall ring carries, which speed program turns it, how paint is chosen, how full the bars are,
// how the slime shrinks and when an advert comes. Every draw takes the stream it draws from, so
// a fixed stream gives a fixed level. Levels are indices here (the level number minus one).
#include <array>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/math/gradient.h"
#include "games/common/mini_game_rules.h"

namespace engine {
class RandomStream;
}

namespace paint_pop {

// ---- drawing --------------------------------------------------------------------------------

// An index drawn by weight (a negative weight counts as 0). A draw that falls on the total itself,
// or a table whose weights are all 0, gives a uniform index instead.
int GetRandomIndex(std::span<const float> chance, engine::RandomStream& random);
// The weighted part of that draw for a drawn r in [0, total]: entry i covers [start, start +
// weight), so r on a boundary belongs to the entry above it; -1 when no entry holds r.
int PickIndex(std::span<const float> chance, float r);

// ---- the level's layout ---------------------------------------------------------------------

// Stations of a level: 1 for the first three levels, then 2, 2 or 3, 3, and 3 or 4 from index 31.
int GetCountDisksInLevel(int levelIndex, engine::RandomStream& random);

// The weights of 1 to 4 blocks a ring and of the widest block 1 to 5 (the widths drawn lie below
// it, see GenerateWall).
std::array<float, 4> PartsWallWeights(int levelIndex);
std::array<float, 5> WidthWallWeights(int levelIndex);
int GetCountPartsWall(int levelIndex, engine::RandomStream& random);
int GetMaxWidthWall(int levelIndex, engine::RandomStream& random);

// The fewest positions a ring may have: four blocks of the widest drawn width (4) and the last
// position, which no block uses, always leave room for one more block, so placing ends.
inline constexpr int kMinRingPositions = 14;
inline constexpr int kMaxBlocksPerRing = 4;
inline constexpr int kMaxBlockWidth = 4;

struct WallBlock {
    int start = 0;
    int width = 0;
};

struct WallLayout {
    std::vector<bool> occupied;  // one flag a position of the ring
    std::vector<WallBlock> blocks;
};

// Places countParts blocks on a ring of `positions` (at least kMinRingPositions): each block
// draws its width in [1, maxWidth) and its start in [0, positions - width), and is drawn again
// while it would overlap another. The last position is never used.
WallLayout GenerateWall(int positions, int countParts, int maxWidth, engine::RandomStream& random);

// ---- rotation programs ----------------------------------------------------------------------

// The [x, y] range of preset indices of a difficulty.
struct PresetBand {
    float x = 0;
    float y = 0;
};

struct PresetBands {
    PresetBand easy{0, 20};
    PresetBand medium{15, 60};
    PresetBand hard{50, 119};
};

// Easy below level index 8, medium up to 40, hard above.
PresetBand BandForLevel(int levelIndex, const PresetBands& bands);

// A preset index of the band: a float drawn in [x, y], truncated.
int GetRotationPresetIndex(const PresetBand& band, engine::RandomStream& random);

// A preset index other than `previous`: drawn again up to kRedrawTries times, then the band's
// next whole number after `previous` (round to the band's first). A band with two whole numbers
// or more always gives one.
inline constexpr int kRedrawTries = 32;
int RedrawPresetIndex(const PresetBand& band, int previous, engine::RandomStream& random);

// The preset of every ring of every station, in play order: the rings of one station never share
// one; the first ring of a station is drawn without looking back, as the previous station's last
// ring may share it. `previous` carries the last index drawn across calls.
std::vector<std::vector<int>> PlanRotationPresets(int stations, int ringsPerStation,
                                                  const PresetBand& band, int& previous,
                                                  engine::RandomStream& random);

// Every step's speed of a preset is scaled by this: 0.6 for indices 0 to 14, 1/16 more for every
// further 15, 1.1 from index 120 on.
float SpeedMultiplier(int presetIndex);

// ---- colours --------------------------------------------------------------------------------

enum class PaintPop_ColorsController_TypeColored { InOrded = 0, Random = 1, Gradient = 2 };
inline constexpr int kTypeColoredCount = 3;

// The palette's colours evenly from 0 and the first colour again at 1, so the gradient closes.
std::vector<engine::GradientColorKey> GradientKeys(std::span<const glm::vec4> colors);

// Where on the gradient the segment about to be hit lies.
float GradientTime(int curPartIndex, int maxIndex);

// An index into a list of `count` (> 0) for any whole number, the negative ones included.
int WrapIndex(int value, int count);

// ---- the bars -------------------------------------------------------------------------------

// The share of the level's hits done: 0 while the level has no segments counted yet.
float LevelProgress(int countColored, int curDiskIndex, int maxIndex, int countDisksInLevel);
// The bar in the rainbow attack never goes back: it moves only once the new hits pass it.
float ShownLevelProgress(float oldFill, float newFill, bool rainbow);
// The near-miss meter's bar; it may run past full.
float MeterFill(int curNearValue, int maxNearValue);

// ---- the slime ------------------------------------------------------------------------------

// A whole level of hits shrinks the slime by 0.5 on each axis.
float ShrinkPerShot(int countDisksInLevel, int maxIndex);
inline constexpr float kSmallestSlimeScale = 0.2f;
// The scale after one more shot; never below kSmallestSlimeScale.
float ShrunkScale(float scale, float decreaseScaleDelta);

// A triangle wave between 0 and 100 with a period of 2 s, shifted by `phase` seconds.
float WobbleWeight(float phase, double time);

// ---- adverts --------------------------------------------------------------------------------

// After winning levelWon: from level 50 every even level, below it every third.
bool IsInterstitialAfterWin(int levelWon);
// Losses without a second-chance offer between two interstitials.
inline constexpr int kLossesPerInterstitial = 10;

using minigame::ClampLevel;

}  // namespace paint_pop
