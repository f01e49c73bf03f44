#include "games/maze/maze_level_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "games/maze/maze_solver.h"

namespace maze {
namespace {

constexpr int kTriesPerLevel = 5000;
constexpr int kRollTriesPerLevel = 600;
// Levels are proven within this many states, so every proof of the shipped set stays quick.
constexpr size_t kProofStateCap = 400'000;
constexpr float kMinFloorShare = 0.38f;
constexpr float kMaxFloorShare = 0.72f;

int Lerp(int a, int b, float t) {
    return a + static_cast<int>(std::lround(static_cast<float>(b - a) * t));
}

// The tallest board of a width that still fits the frame.
int TallestFor(int sizeX) {
    return sizeX * 17 / 10;
}

class Carver {
public:
    Carver(const LevelRecipe& recipe, uint64_t seed)
        : recipe_(recipe),
          random_(seed),
          cells_(static_cast<size_t>(recipe.sizeX * recipe.sizeY), Amaze_CellState::Wall),
          reserved_(cells_.size(), false) {}

    std::optional<LevelTemplate> Carve(int number) {
        const Vec2 start{random_.Range(0, recipe_.sizeX), random_.Range(0, recipe_.sizeY)};
        Floor(start);
        Vec2 at = start;
        Vec2 last = DirZero;
        int rolls = 0;
        for (int tries = 0; tries < kRollTriesPerLevel && rolls < recipe_.carvingRolls; ++tries) {
            const Vec2 dir = kRollDirections[random_.Range(0, 4)];
            // Straight back the way it came rarely makes a corridor worth having.
            if (dir == DirZero - last && random_.Chance(0.8f)) continue;
            const std::optional<int> length = PickLength(at, dir);
            if (!length) continue;
            for (int step = 1; step <= *length; ++step)
                Floor(at + Vec2{dir.x * step, dir.y * step});
            const Vec2 end = at + Vec2{dir.x * *length, dir.y * *length};
            // The cell after the last stays wall, so the roll stops here in the finished level.
            if (grid().Inside(end + dir))
                reserved_[static_cast<size_t>(grid().Index(end + dir))] = true;
            at = end;
            last = dir;
            ++rolls;
        }
        if (rolls < recipe_.carvingRolls || !LooksLikeAMaze()) return std::nullopt;

        LevelTemplate level;
        level.number = number;
        level.sizeX = recipe_.sizeX;
        level.sizeY = recipe_.sizeY;
        level.startX = start.x;
        level.startY = start.y;
        level.cells = cells_;
        level.countFloor =
            static_cast<int>(std::count(cells_.begin(), cells_.end(), Amaze_CellState::Floor));
        return level;
    }

private:
    Grid grid() const { return {recipe_.sizeX, recipe_.sizeY, cells_}; }

    void Floor(Vec2 p) { cells_[static_cast<size_t>(grid().Index(p))] = Amaze_CellState::Floor; }

    bool Free(Vec2 p) const {
        return grid().Inside(p) && !reserved_[static_cast<size_t>(grid().Index(p))];
    }

    // A roll length that carves something new and stops before a cell that can stay wall;
    // longer ones are likelier, for corridors rather than rooms.
    std::optional<int> PickLength(Vec2 at, Vec2 dir) {
        std::vector<int> lengths;
        bool carvesNew = false;
        for (int step = 1; Free(at + Vec2{dir.x * step, dir.y * step}); ++step) {
            const Vec2 cell = at + Vec2{dir.x * step, dir.y * step};
            carvesNew |= !grid().IsFloor(cell);
            if (carvesNew && !grid().IsFloor(cell + dir)) lengths.push_back(step);
        }
        if (lengths.empty()) return std::nullopt;
        const int n = static_cast<int>(lengths.size());
        return lengths[static_cast<size_t>(std::max(random_.Range(0, n), random_.Range(0, n)))];
    }

    // Enough floor to play, not an open field, and reaching every edge of the board so the
    // board fills its frame.
    bool LooksLikeAMaze() const {
        const float share =
            static_cast<float>(std::count(cells_.begin(), cells_.end(), Amaze_CellState::Floor)) /
            static_cast<float>(cells_.size());
        if (share < kMinFloorShare || share > kMaxFloorShare) return false;
        int left = recipe_.sizeX, right = -1, top = recipe_.sizeY, bottom = -1;
        for (int y = 0; y < recipe_.sizeY; ++y) {
            for (int x = 0; x < recipe_.sizeX; ++x) {
                if (!grid().IsFloor({x, y})) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return left == 0 && top == 0 && right == recipe_.sizeX - 1 && bottom == recipe_.sizeY - 1;
    }

    LevelRecipe recipe_;
    engine::RandomStream random_;
    std::vector<Amaze_CellState> cells_;
    std::vector<bool> reserved_;
};

}  // namespace

LevelRecipe RecipeForLevel(int number, int minLevelRandom) {
    LevelRecipe recipe;
    if (number >= minLevelRandom) {
        // The pool: wide, tall boards of many rolls, a little different from one to the next.
        recipe.sizeX = 9 + number % 3;
        recipe.sizeY = std::min(TallestFor(recipe.sizeX), recipe.sizeX + 4 + number % 4);
        recipe.minRolls = 14;
        recipe.maxRolls = 22;
        recipe.carvingRolls = 24;
        return recipe;
    }
    const float t = static_cast<float>(std::max(number, 1) - 1) /
                    static_cast<float>(std::max(minLevelRandom - 2, 1));
    recipe.sizeX = Lerp(5, 9, t);
    recipe.sizeY = std::min(
        TallestFor(recipe.sizeX),
        static_cast<int>(std::lround(static_cast<float>(recipe.sizeX) * (1.0f + 0.55f * t))));
    recipe.minRolls = Lerp(3, 12, t);
    recipe.maxRolls = recipe.minRolls + Lerp(1, 5, t);
    recipe.carvingRolls = recipe.maxRolls + 2;
    return recipe;
}

std::optional<LevelTemplate> TryLevel(int number, const LevelRecipe& recipe, uint64_t seed) {
    std::optional<LevelTemplate> level = Carver(recipe, seed).Carve(number);
    if (!level) return std::nullopt;
    const Solution proof = SolveByRolls(level->grid(), level->start(), kProofStateCap);
    const int rolls = static_cast<int>(proof.rolls.size());
    if (!proof.solved || rolls < recipe.minRolls || rolls > recipe.maxRolls) return std::nullopt;
    return level;
}

LevelTable GenerateLevelTable() {
    LevelTable table;
    for (int number = 1; number <= kShippedLevels; ++number) {
        const LevelRecipe recipe = RecipeForLevel(number, table.minLevelRandom);
        for (int attempt = 0; attempt < kTriesPerLevel; ++attempt) {
            const uint64_t seed =
                static_cast<uint64_t>(number) * 100003u + static_cast<uint64_t>(attempt);
            if (std::optional<LevelTemplate> level = TryLevel(number, recipe, seed)) {
                table.levels.push_back(std::move(*level));
                break;
            }
        }
        if (!table.Find(number)) {
            engine::log::Error("maze levels: no level " + std::to_string(number) + " of " +
                               std::to_string(recipe.sizeX) + " x " + std::to_string(recipe.sizeY) +
                               " came out in " + std::to_string(kTriesPerLevel) + " tries");
        }
    }
    return table;
}

}  // namespace maze
