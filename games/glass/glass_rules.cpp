/*
 * Works out the game's geometry, ink, colours, rewards and level choice from the arguments alone.
 * Nothing is stored between calls, and only ChooseLevel has a side effect: it may advance the
 * random stream it is given. Positions are measured from the centre of the view, and angles are
 * returned in degrees.
 */
#include "games/glass/glass_rules.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/math/random.h"

namespace glass {

// The width is scaled by the screen's shape, so equal worldSize parts give square units. With 10
// by 10 on 1080 by 1920, the pixel (1080, 1920) becomes (2.8125, 5). Neither screen side may be
// zero.
glm::vec2 ScreenToWorld(glm::vec2 pixel, glm::vec2 screenSize, glm::vec2 worldSize) {
    const float w = screenSize.x, h = screenSize.y;
    return {(pixel.x - w / 2) / w * (w / h * worldSize.x), (pixel.y - h / 2) / h * worldSize.y};
}

glm::vec2 WorldToScreen(glm::vec2 world, glm::vec2 screenSize, glm::vec2 worldSize) {
    const float w = screenSize.x, h = screenSize.y;
    return {world.x / (w / h * worldSize.x) * w + w / 2, world.y / worldSize.y * h + h / 2};
}

bool IsInTopStrip(float worldY, float levelSize) {
    // The share is doubled because levelSize is only half the height: for 5 the view is 10 high,
    // its top 15 % is 1.5, and the strip starts above 3.5.
    return worldY > levelSize * (1.0f - 2.0f * kTopStripShare);
}

std::array<Ray2, 3> ClearanceRays(glm::vec2 p, glm::vec2 q, float clearance) {
    const glm::vec2 along = q - p;
    const float length = glm::length(along);
    // Two equal points have no direction; taking the x axis avoids a division by zero and leaves
    // rays as long as the overshoot.
    const glm::vec2 direction = length > 0 ? along / length : glm::vec2(1, 0);
    // The segment crossed with the view axis: its normal in the drawing plane.
    const glm::vec2 side = glm::vec2(direction.y, -direction.x) * clearance;
    const float distance = length + kRayOvershoot;
    return {Ray2{p, direction, distance}, Ray2{p + side, direction, distance},
            Ray2{p - side, direction, distance}};
}

SegmentPose SegmentPoseOf(glm::vec2 p, glm::vec2 q) {
    const glm::vec2 back = p - q;
    const float length = glm::length(back);
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
    float angle =
        length > 0 ? glm::degrees(std::acos(std::clamp(back.x / length, -1.0f, 1.0f))) : 0.0f;
    // acos yields only 0 to 180, so the sign comes from which end is higher. From (0,0) to (1,1)
    // the result is -135, which for a box lies the same way as 45.
    if (!(p.y > q.y)) angle = -angle;
    return {(p + q) / 2.0f, {length + kSegmentOverlap, kLineThickness}, angle};
}

// Swings between -45 and -15 degrees, starting at -30; travelled is used as radians.
float PenAngleDegrees(float travelled) {
    return std::sin(travelled) * 15.0f - 30.0f;
}

int InkPercent(float inkLeft, float inkTotal) {
    if (!(inkTotal > 0)) return 0;
    const double share = std::clamp(static_cast<double>(inkLeft) / inkTotal, 0.0, 1.0);
    // The small addition lifts 28.99999 to 29, while 28.9 stays 28.
    return static_cast<int>(std::floor(share * 100.0 + 1e-4));
}

int NextColorIndex(int current, int count) {
    if (count <= 0) return 0;
    const int next = current + 1;
    // In a palette of 3, both 2 and an out-of-range 7 lead to 0.
    return next >= count || next < 0 ? 0 : next;
}

int ValidIndexOr0(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

// Three colours give (0,1), (1,2), (2,0), and one gives (0,0). A count of zero or less gives an
// empty list, not none.
std::optional<std::vector<std::pair<int, int>>> TubeColorSteps(int count) {
    if (count > kMaxTubeColors) return std::nullopt;
    std::vector<std::pair<int, int>> steps;
    for (int i = 0; i < count; ++i) steps.emplace_back(i, (i + 1) % count);
    return steps;
}

bool IsGlassFilled(std::span<const glm::vec2> checkPoints, std::span<const DropState> drops,
                   float radiusSquared) {
    // One drop may serve several points, and a drop exactly at the radius counts.
    return std::all_of(checkPoints.begin(), checkPoints.end(), [&](glm::vec2 point) {
        return std::any_of(drops.begin(), drops.end(), [&](const DropState& drop) {
            const glm::vec2 d = drop.position - point;
            return drop.inPlay && glm::dot(d, d) <= radiusSquared;
        });
    });
}

bool IsOutOfBorder(glm::vec2 position, glm::vec2 border) {
    // The border holds half extents, and touching it already counts as out.
    return std::abs(position.x) >= border.x || std::abs(position.y) >= border.y;
}

int ClampCountDrops(int count, int poolSize) {
    // The inner max keeps the upper bound from falling below 1, which std::clamp requires; an
    // empty pool thus still gives 1.
    return std::clamp(count, 1, std::max(1, poolSize));
}

Reward WinReward(int inkPercent) {
    const int percent = std::clamp(inkPercent, 0, 100);
    // 79 % pays 179 coins and 1 crystal, 80 % pays 180 and 2.
    return {percent + 100, percent < 80 ? 1 : 2};
}

Reward Tripled(Reward reward) {
    return {reward.coins * 3, reward.crystals * 3};
}

bool IsNeedShowIntBanner(int levelPassed) {
    if (levelPassed > 6) return levelPassed % 2 == 0;
    // Zero divides by 3 as well, so it is ruled out first.
    return levelPassed > 0 && levelPassed % 3 == 0;
}

int ValidHintCount(int stored) {
    return std::max(0, stored);
}

LevelChoice ChooseLevel(int level, int maxLevel, int storedRandom, engine::RandomStream& random) {
    // Below 3 the range of random levels is empty, so the level is clamped instead and the stored
    // draw is passed through unchanged.
    if (level <= maxLevel || maxLevel < 3) {
        return {std::clamp(level, 1, std::max(1, maxLevel)), storedRandom};
    }
    // With maxLevel 30, a stored 12 is played again, while -1 or 30 leads to a new draw from 2 to
    // 29.
    if (storedRandom >= 2 && storedRandom < maxLevel) return {storedRandom, storedRandom};
    const int drawn = random.Range(2, maxLevel);
    return {drawn, drawn};
}

}  // namespace glass
