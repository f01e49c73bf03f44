/*
 * Works out the game's numbers in free functions that keep no state; the one that draws at random
 * takes its stream from the caller. The colouring functions form a chain: a list of keys, normal
 * or boss, goes into MakeGradient, and GradientColumn samples the result into texture rows.
 */
#include "games/slime_hit/slime_hit_rules.h"

#include <algorithm>

#include "engine/math/random.h"

namespace slime_hit {

int PresetRow(int num, int rowCount) {
    if (rowCount <= 0) return 0;
    num = std::max(num, 0);
    if (num < rowCount) return num;
    if (rowCount <= kFirstCycledRow) return rowCount - 1;
    // With 120 rows, indices 105 to 119 play their own rows, 120 goes back to row 105 and 134
    // plays row 119.
    return kFirstCycledRow + (num - kFirstCycledRow) % (rowCount - kFirstCycledRow);
}

std::vector<int> DrawOccupiedPieces(engine::RandomStream& random, int countParts, int countHitted) {
    std::vector<int> occupied;
    if (countParts <= 0) return occupied;
    countHitted = std::clamp(countHitted, 0, countParts - 1);
    std::vector<bool> taken(static_cast<size_t>(countParts), false);
    for (int n = 0; n < countHitted; ++n) {
        int piece = random.Range(0, countParts);
        while (taken[static_cast<size_t>(piece)]) piece = random.Range(0, countParts);
        taken[static_cast<size_t>(piece)] = true;
        occupied.push_back(piece);
    }
    return occupied;
}

bool IsBoss(int currentLevel) {
    return currentLevel > 0 && currentLevel % kBossEvery == 0;
}

float SpeedMultiplier(int num) {
    // Integer division makes the steps: index 29 gives 1, index 30 gives 2 and so a multiplier of
    // 0.725.
    const int steps = std::min(std::max(num, 0) / kBossEvery, 8);
    return 0.6f + 0.5f * static_cast<float>(steps) / 8.0f;
}

std::vector<engine::GradientColorKey> NormalGradientKeys(float value, glm::vec4 color1,
                                                         glm::vec4 color2) {
    // The floor keeps the two keys in order: at 0.02 color1 sits at 0.01 and color2 at 0.02. At a
    // value of 1 they sit at 0.8 and 1.
    value = std::max(value, kGradientFloor);
    return {{glm::vec3(color1), std::max(0.01f, value - 0.2f)}, {glm::vec3(color2), value}};
}

// Two of six landed leave 4 / 6, about 0.67. Landings beyond the maximum give 0, and a level
// without blobs gives 1 instead of dividing by zero.
float GradientValue(int landed, int maxAttempts) {
    if (maxAttempts <= 0) return 1.0f;
    const int left = std::clamp(maxAttempts - landed, 0, maxAttempts);
    return static_cast<float>(left) / static_cast<float>(maxAttempts);
}

std::vector<glm::vec4> EmptyBossSlots(int maxAttempts) {
    return std::vector<glm::vec4>(static_cast<size_t>(std::clamp(maxAttempts, 0, kMaxBossSlots)),
                                  kEmptyBossSlot);
}

// A slot counts as empty by its colour alone, so a blob's colour must differ from kEmptyBossSlot
// to use one up.
void FillBossSlot(std::vector<glm::vec4>& slots, glm::vec4 color) {
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        if (*slot == kEmptyBossSlot) {
            *slot = color;
            return;
        }
    }
}

std::vector<engine::GradientColorKey> BossGradientKeys(const std::vector<glm::vec4>& slots) {
    const size_t count = std::min(slots.size(), static_cast<size_t>(kMaxBossSlots));
    std::vector<engine::GradientColorKey> keys;
    for (size_t i = 0; i < count; ++i) {
        // Four slots give times 0, 0.25, 0.5 and 0.75; the last key stays below 1.
        keys.push_back({glm::vec3(slots[i]), static_cast<float>(i) / static_cast<float>(count)});
    }
    return keys;
}

engine::Gradient MakeGradient(const std::vector<engine::GradientColorKey>& keys) {
    engine::Gradient gradient;
    if (!keys.empty()) gradient.SetKeys(keys, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return gradient;
}

std::vector<glm::vec4> GradientColumn(const engine::Gradient& gradient, int height) {
    std::vector<glm::vec4> column;
    for (int i = 0; i < height; ++i) {
        column.push_back(gradient.Evaluate(static_cast<float>(i) / static_cast<float>(height)));
    }
    return column;
}

// curAttempt counts down, so with six blobs and curAttempt at 3, indicators 4 and 5 are the thrown
// ones.
SlimeHit_AttemptUI_State IndicatorState(int i, int curAttempt, int maxAttempts) {
    if (i >= maxAttempts) return SlimeHit_AttemptUI_State::NotActive;
    return curAttempt < i ? SlimeHit_AttemptUI_State::Disable : SlimeHit_AttemptUI_State::Enable;
}

bool MayOfferSecondChance(bool alreadyOffered, bool buttonAvailable, int curAttempt,
                          int maxAttempts) {
    if (alreadyOffered || !buttonAvailable || maxAttempts <= 0) return false;
    // Without the casts integer division would give 0 for every index below maxAttempts. With six
    // blobs, index 3 gives exactly 0.5 and passes, while index 4 does not.
    return static_cast<float>(curAttempt) / static_cast<float>(maxAttempts) <= 0.5f;
}

bool IsInterstitialAfterWin(int levelPassed) {
    // Level 48 brings one and so does 50; 51 divides by three but is odd, so it does not.
    return levelPassed >= 50 ? levelPassed % 2 == 0 : levelPassed % 3 == 0;
}

}  // namespace slime_hit
