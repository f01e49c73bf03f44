/*
 * Works out the game's numbers apart from the scene: level layout, ring programs, gradient
 * positions, bar fills, slime size and advert timing. The functions keep no state of their own.
 * Those that need chance take the caller's random stream and advance it, so adding, dropping or
 * reordering a draw changes what later calls on that stream return.
 */
#include "games/paint_pop/paint_pop_rules.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/math/random.h"
#include "games/common/chance_values.h"

namespace paint_pop {

namespace {

// Weights below zero count as nothing here; the level tables below start some of their ramps
// negative.
float Total(std::span<const float> chance) {
    float total = 0;
    for (float weight : chance) total += std::max(weight, 0.0f);
    return total;
}

}  // namespace

int PickIndex(std::span<const float> chance, float r) {
    std::vector<minigame::ChanceValuesForRandomize> chanceValues(chance.size());
    minigame::LayOutChances(chance, chanceValues);
    return minigame::FindChance(chanceValues, r);
}

// A draw that lands on no entry falls back to an even pick. The table must not be empty, or there
// is no index to give.
int GetRandomIndex(std::span<const float> chance, engine::RandomStream& random) {
    const float r = random.Range(0.0f, Total(chance));
    const int found = PickIndex(chance, r);
    if (found >= 0) return found;
    return random.Range(0, static_cast<int>(chance.size()));
}

// ---- the level's layout ---------------------------------------------------------------------

int GetCountDisksInLevel(int levelIndex, engine::RandomStream& random) {
    // The upper end of a whole-number draw is left out: indexes 13 to 20 give 2 or 3 stations, and
    // 31 onward 3 or 4. The fixed cases take nothing from the stream.
    if (levelIndex <= 2) return 1;
    if (levelIndex <= 12) return 2;
    if (levelIndex <= 20) return random.Range(2, 4);
    if (levelIndex <= 30) return 3;
    return random.Range(3, 5);
}

// Weights for one to four blocks. Index 11 gives 75, 30, 10 and -13.3; the last adds nothing, so
// the total is 115.
std::array<float, 4> PartsWallWeights(int levelIndex) {
    const float l = static_cast<float>(levelIndex);
    return {75.0f, std::min(3.0f * (l - 1.0f), 50.0f), std::min(l - 1.0f, 50.0f),
            std::min(0.7f * (l - 30.0f), 50.0f)};
}

// Weights for a maximum width of 1 to 5. At index 30 they are 25, 35, 50, 10 and -20.
std::array<float, 5> WidthWallWeights(int levelIndex) {
    const float l = static_cast<float>(levelIndex);
    return {25.0f, 35.0f, std::min(3.0f * (l - 1.0f), 50.0f), std::min(l - 20.0f, 50.0f),
            std::min(l - 50.0f, 10.0f)};
}

int GetCountPartsWall(int levelIndex, engine::RandomStream& random) {
    return GetRandomIndex(PartsWallWeights(levelIndex), random) + 1;
}

int GetMaxWidthWall(int levelIndex, engine::RandomStream& random) {
    return GetRandomIndex(WidthWallWeights(levelIndex), random) + 1;
}

// Width and start are both drawn again whenever a place is taken, so the number of draws varies.
// The start is limited by the width, which keeps a block inside the row; it does not wrap round
// the ring. Blocks may touch.
WallLayout GenerateWall(int positions, int countParts, int maxWidth, engine::RandomStream& random) {
    assert(positions >= kMinRingPositions && "the ring table is checked for this on load");
    assert(countParts <= kMaxBlocksPerRing && maxWidth <= kMaxBlockWidth + 1);
    WallLayout layout;
    layout.occupied.assign(static_cast<size_t>(std::max(positions, 0)), false);
    // A ring too small for the blocks could never be filled: it stays empty rather than spin.
    if (positions < kMinRingPositions) return layout;
    countParts = std::clamp(countParts, 0, kMaxBlocksPerRing);
    maxWidth = std::min(maxWidth, kMaxBlockWidth + 1);
    for (int block = 0; block < countParts; ++block) {
        while (true) {
            const int width = random.Range(1, maxWidth);
            const int start = random.Range(0, positions - width);
            const auto first = layout.occupied.begin() + start;
            if (std::any_of(first, first + width, [](bool taken) { return taken; })) continue;
            std::fill(first, first + width, true);
            layout.blocks.push_back({start, width});
            break;
        }
    }
    return layout;
}

// ---- rotation programs ----------------------------------------------------------------------

PresetBand BandForLevel(int levelIndex, const PresetBands& bands) {
    if (levelIndex < 8) return bands.easy;
    if (levelIndex <= 40) return bands.medium;
    return bands.hard;
}

// The fraction is cut off: 17.8 becomes preset 17, so the band's upper number hardly ever comes
// up.
int GetRotationPresetIndex(const PresetBand& band, engine::RandomStream& random) {
    return static_cast<int>(std::trunc(random.Range(band.x, band.y)));
}

int RedrawPresetIndex(const PresetBand& band, int previous, engine::RandomStream& random) {
    for (int tries = 0; tries < kRedrawTries; ++tries) {
        const int num = GetRotationPresetIndex(band, random);
        if (num != previous) return num;
    }
    // A band whose second whole number is barely reachable: its next one, taken in turn.
    const int first = static_cast<int>(std::trunc(band.x));
    const int last = static_cast<int>(std::trunc(band.y));
    // In the band 0 to 20, a previous 7 gives 8 and a previous 20 goes back to 0. A band with a
    // single whole number has to repeat it.
    return previous + 1 > last || previous < first ? first : previous + 1;
}

// The caller's previous ends as the last number dealt. A station's first ring is not compared with
// it, so it may repeat the last ring of the station before.
std::vector<std::vector<int>> PlanRotationPresets(int stations, int ringsPerStation,
                                                  const PresetBand& band, int& previous,
                                                  engine::RandomStream& random) {
    std::vector<std::vector<int>> plan(static_cast<size_t>(std::max(stations, 0)));
    for (std::vector<int>& rings : plan) {
        for (int j = 0; j < ringsPerStation; ++j) {
            const int num = j == 0 ? GetRotationPresetIndex(band, random)
                                   : RedrawPresetIndex(band, previous, random);
            rings.push_back(num);
            previous = num;
        }
    }
    return plan;
}

// Rises one step every fifteen presets, from 0.6 up to 1.1 at 120 and beyond. Preset 45 is step 3:
// 0.6 + 0.5 * 3 / 8 = 0.7875.
float SpeedMultiplier(int presetIndex) {
    const int steps = std::min(std::max(presetIndex, 0) / 15, 8);
    return 0.6f + 0.5f * static_cast<float>(steps) / 8.0f;
}

// ---- colours --------------------------------------------------------------------------------

std::vector<engine::GradientColorKey> GradientKeys(std::span<const glm::vec4> colors) {
    std::vector<engine::GradientColorKey> keys;
    if (colors.empty()) return keys;
    const float count = static_cast<float>(colors.size());
    // Four colours sit at 0, 0.25, 0.5 and 0.75; the first is added again at 1, so the gradient
    // ends on the colour it began with.
    for (size_t i = 0; i < colors.size(); ++i) {
        keys.push_back({glm::vec3(colors[i]), static_cast<float>(i) / count});
    }
    keys.push_back({glm::vec3(colors.front()), 1.0f});
    return keys;
}

float GradientTime(int curPartIndex, int maxIndex) {
    return maxIndex > 0 ? static_cast<float>(curPartIndex) / static_cast<float>(maxIndex) : 0.0f;
}

int WrapIndex(int value, int count) {
    assert(count > 0);
    if (count <= 0) return 0;
    // The remainder takes the sign of the value: -1 % 5 is -1, which becomes 4.
    const int index = value % count;
    return index < 0 ? index + count : index;
}

// ---- the bars -------------------------------------------------------------------------------

float LevelProgress(int countColored, int curDiskIndex, int maxIndex, int countDisksInLevel) {
    // Widened before multiplying, so the product cannot overflow an int. With 3 disks of 20, 5
    // segments painted at disk index 1 give 25 / 60.
    const long long all = static_cast<long long>(countDisksInLevel) * maxIndex;
    if (all <= 0) return 0.0f;
    const long long done = countColored + static_cast<long long>(curDiskIndex) * maxIndex;
    return static_cast<float>(done) / static_cast<float>(all);
}

// During rainbow the bar never drops: from 0.5, a new 0.4 still shows 0.5.
float ShownLevelProgress(float oldFill, float newFill, bool rainbow) {
    return rainbow && newFill <= oldFill ? oldFill : newFill;
}

float MeterFill(int curNearValue, int maxNearValue) {
    if (maxNearValue <= 0) return 0.0f;
    return static_cast<float>(curNearValue) / static_cast<float>(maxNearValue);
}

// ---- the slime ------------------------------------------------------------------------------

float ShrinkPerShot(int countDisksInLevel, int maxIndex) {
    // Half a unit of scale is spread over one shot per segment: 2 disks of 20 give 0.0125 a shot.
    const long long shots = static_cast<long long>(countDisksInLevel) * maxIndex;
    return shots > 0 ? 0.5f / static_cast<float>(shots) : 0.0f;
}

float ShrunkScale(float scale, float decreaseScaleDelta) {
    const float shrunk = scale - decreaseScaleDelta;
    return shrunk <= kSmallestSlimeScale ? kSmallestSlimeScale : shrunk;
}

// A triangle wave that repeats every two seconds: phase 0 gives 100 at 0 s, 0 at 1 s and 100 at 2
// s. The sum is done in double to keep fractions of a second exact enough late in a long run.
float WobbleWeight(float phase, double time) {
    double a = std::fmod((static_cast<double>(phase) + time) * 50.0, 100.0);
    if (a < 0) a += 100.0;
    return static_cast<float>(std::abs(a - 50.0) * 2.0);
}

// ---- adverts --------------------------------------------------------------------------------

bool IsInterstitialAfterWin(int levelWon) {
    // Wins 48 and 50 qualify; 49 and 51 do not, as from 50 on only even numbers count.
    if (levelWon >= 50) return levelWon % 2 == 0;
    return levelWon % 3 == 0;
}

}  // namespace paint_pop
