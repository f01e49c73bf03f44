/*
 * Works out, from plain values and without touching the scene, how SR's roads are laid out, built
 * and scored. GenerateConfig turns presets into roads of platforms, PlanPath and SpawnRings give a
 * road its steps and rings, and RoadBuild tells its caller frame by frame how many segments are
 * due. Random numbers come only from the stream passed in, so adding or reordering a draw changes
 * everything drawn after it. GenerateConfig also writes colours back into the caller's presets, so
 * one call affects the next.
 */
#include "games/sr/sr_rules.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>

#include "games/common/mini_game_rules.h"

namespace sr {

// RC_0001 sits at index 12, the number from which GetMaxCountRings and SpawnRings switch to four
// lanes, so a change of order here has to keep both in step.
const std::array<const char*, kRingsConditionCount> kRingsConditionNames{
    "RC_000",      "RC_001",  "RC_010",      "RC_011",       "RC_100",       "RC_101",
    "RC_110",      "RC_111",  "RC_001_Move", "RC_010_Move",  "RC_100_Move",  "RC_0000",
    "RC_0001",     "RC_0010", "RC_0011",     "RC_0100",      "RC_0101",      "RC_0110",
    "RC_0111",     "RC_1000", "RC_1001",     "RC_1010",      "RC_1011",      "RC_1100",
    "RC_1101",     "RC_1110", "RC_1111",     "RC_0001_Move", "RC_0010_Move", "RC_0100_Move",
    "RC_1000_Move"};

int RoadCount(int level, engine::RandomStream& random) {
    level = minigame::ClampLevel(level);
    if (level < 4) return 1;
    // The division is whole: levels 4 to 14 still get one road, level 15 gets two and level 104
    // gets seven.
    if (level <= 104) return level / 15 + 1;
    return random.Range(1, 4) + 7;
}

SlimeConfig GenerateConfig(int level, std::vector<SR_RoadGenerator_RoadsFragmentsPresets>& presets,
                           const SlimeConfig::Platform& emptyPlatform, float speedEarth,
                           engine::RandomStream& random) {
    // A stride of 2 and 20 platforms per fragment, so each road holds 80.
    constexpr int kStride = kCountEmptyPlatforms + 1;
    constexpr int kPerFragment = kFragmentsInPresets * kStride;
    SlimeConfig config;
    config.speedEarth = speedEarth;
    config.roads.resize(static_cast<size_t>(RoadCount(level, random)));
    // Without presets the roads stay without platforms; going on would index an empty list.
    if (presets.empty()) return config;
    // Where each preset platform went, so the level shows the presets' final colours.
    struct Use {
        size_t road, index, preset, platform;
    };
    std::vector<Use> uses;
    for (size_t r = 0; r < config.roads.size(); ++r) {
        auto& platforms = config.roads[r].platforms;
        platforms.assign(static_cast<size_t>(kFragmentsPerRoad * kPerFragment), emptyPlatform);
        for (int j = 0; j < kFragmentsPerRoad; ++j) {
            const size_t preset =
                j == 0 ? 0 : static_cast<size_t>(random.Range(0, static_cast<int>(presets.size())));
            for (int k = 0; k < kPerFragment; k += kStride) {
                // With j = 2 and k = 6 the index is 46 and the preset platform number 3; slot 47
                // keeps the empty platform from the assign above.
                const size_t index = static_cast<size_t>(j * kPerFragment + k);
                const size_t number = static_cast<size_t>(k / kStride);
                SlimeConfig::Platform& platform = presets[preset].platformsPreset[number];
                if (platform.isRandomColor) {
                    const auto c = static_cast<SR_RoadGenerator_Colors>(random.Range(0, 3));
                    platform.colors.assign(3, c);
                }
                // If both flags are set this choice wins, but both draws are still taken from the
                // stream.
                if (platform.isRandomColors) {
                    // Range leaves out its upper bound, so t is 0 to 3 and t + 2 stays within the
                    // six entries. Starts 0 and 3 give the same three colours, so that order comes
                    // up twice as often as the other two.
                    const size_t t = static_cast<size_t>(
                        random.Range(0, static_cast<int>(kRndColors.size()) - 2));
                    platform.colors = {kRndColors[t], kRndColors[t + 1], kRndColors[t + 2]};
                }
                uses.push_back({r, index, preset, number});
            }
        }
    }
    // Copied only after all the draws: a preset used twice may have been recoloured in between,
    // and both places must show the final colours.
    for (const Use& use : uses) {
        config.roads[use.road].platforms[use.index] =
            presets[use.preset].platformsPreset[use.platform];
    }
    return config;
}

int ConfigIndex(int stored, int configCount) {
    // Also gives 0 for an empty list, so the caller has to check for that before indexing.
    return stored >= 0 && stored < configCount ? stored : 0;
}

int TotalPlatforms(const SlimeConfig& config) {
    int total = 0;
    for (const auto& road : config.roads) total += static_cast<int>(road.platforms.size());
    return total;
}

bool IsLastBasicRoad(int howManyRoadsWasGenerated, int roadCount) {
    return howManyRoadsWasGenerated >= roadCount - 1;
}

SR_RoadGenerator_RingsCondition_Settings SettingsFromName(const char* name) {
    SR_RoadGenerator_RingsCondition_Settings settings;
    // Skips the three characters of "RC_" and reads digits up to the first other character:
    // "RC_010_Move" gives false, true, false, and isMove.
    for (const char* c = name + 3; *c == '0' || *c == '1'; ++c) settings.bools.push_back(*c == '1');
    settings.isMove = std::strstr(name, "_Move") != nullptr;
    return settings;
}

int GetCountRings(const SR_RoadGenerator_RingsCondition_Settings& settings) {
    return static_cast<int>(std::count(settings.bools.begin(), settings.bools.end(), true));
}

int GetMaxCountRings(SR_RoadGenerator_RingsCondition condition) {
    return static_cast<int>(condition) < 12 ? 3 : 4;
}

bool SegmentCarriesRings(int k, int n) {
    // A road of 20 carries rings on segments 5 to 18; one shorter than 7 carries none.
    return k >= 5 && k <= n - 2;
}

RingsPlan SpawnRings(const SlimeConfig::Platform& platform,
                     std::span<const SR_RoadGenerator_RingsCondition_Settings> settings,
                     std::span<const float> offsets3, std::span<const float> offsets4) {
    RingsPlan plan;
    const int condition = static_cast<int>(platform.ringsCondition);
    if (condition < 0 || static_cast<size_t>(condition) >= settings.size()) return plan;
    const std::span<const float> offsets = condition > 11 ? offsets4 : offsets3;
    const auto& s = settings[static_cast<size_t>(condition)];
    for (size_t i = 0; i < s.bools.size() && i < offsets.size(); ++i) {
        if (!s.bools[i]) continue;
        // Colours go by lane, not by ring count, so an empty lane still uses up its colour. A
        // fourth lane with only three colours listed falls back to Color_01.
        const auto color =
            i < platform.colors.size() ? platform.colors[i] : SR_RoadGenerator_Colors::Color_01;
        plan.rings.push_back({platform.ringType, color, offsets[i]});
        if (s.isMove) {
            plan.isMoveRing = true;
            plan.speedMoveRing = platform.moveSpeed;
        }
    }
    // MoveRing takes the direction from the flag alone, so the sign moves there: -0.5 becomes
    // speed 0.5 with moveDirRight set.
    if (plan.speedMoveRing < 0) {
        plan.speedMoveRing = -plan.speedMoveRing;
        plan.moveDirRight = true;
    }
    return plan;
}

void MoveRing(float& moveValue, bool& moveDirRight, float speed, float dt) {
    moveValue += (moveDirRight ? 1.0f : -1.0f) * speed * dt;
    // The overshoot is dropped, so a long frame cannot carry the ring past its edge: 0.95 at speed
    // 2 for 0.05 s would reach 1.05, stops at 1 and turns back.
    if (moveValue >= 1.0f) {
        moveValue = 1.0f;
        moveDirRight = false;
    } else if (moveValue <= -1.0f) {
        moveValue = -1.0f;
        moveDirRight = true;
    }
}

road_core::PathShape RoadPathShape() {
    return {0.08f, 0.077f, glm::vec3(0.0f, 0.5f, 2.5f)};
}

std::vector<glm::vec3> PlanPath(int n, engine::RandomStream& random) {
    float r = 0, s = 0;
    int a = 25;
    return road_core::RoadPath(n, RoadPathShape(), [&](int i) {
        // The test is on the step index, not on the steps since the last draw: if step 22 draws a
        // = 25, the next change comes at step 25. r and s keep their values in between.
        if (i % a == 0) {
            r = random.Range(-kWanderX, kWanderX);
            s = random.Range(-kWanderY, kWanderY);
            a = random.Range(20, 30);
        }
        return glm::vec3(r, s, 0.0f);
    });
}

std::vector<glm::vec3> CubePoints(glm::vec3 start, std::span<const glm::vec3> steps) {
    std::vector<glm::vec3> points;
    glm::vec3 p = start;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i % kCubesEverySteps == 0) points.push_back(p);
        p += steps[i];
    }
    return points;
}

std::vector<glm::vec3> RailPointsFor(int k, int n, glm::vec3 p, bool isLastRoad) {
    // Tested first, so a road of a single segment gets only the start points.
    if (k == 0) return {p, p - glm::vec3(0.0f, 0.0f, 0.2f)};
    if (k < n - 1) return {p};
    if (!isLastRoad) return {p, p + glm::vec3(0.0f, 0.0f, 1.0f)};
    std::vector<glm::vec3> points;
    for (int i = 0; i < 10; ++i) points.push_back(p + glm::vec3(0.0f, 0.0f, 0.2f * i));
    return points;
}

glm::vec3 GetCameraPosition(std::span<const glm::vec3> rail, glm::vec3 q) {
    if (rail.empty()) return q;
    size_t i = 0;
    for (size_t j = 0; j < rail.size(); ++j) {
        if (rail[j].z < q.z) i = j;
    }
    if (i + 1 >= rail.size()) return rail.back();
    const glm::vec3 a = rail[i], b = rail[i + 1];
    // Can only happen when no rail point lies before q, since otherwise b is at or past q and a
    // before it. Guards the division below.
    if (b.z == a.z) return a;
    const float t = (q.z - a.z) / (b.z - a.z);
    return a + (b - a) * t;
}

int RoadBuild::Start(int n) {
    // A negative count becomes an empty road, which still reports itself finished after the usual
    // delay.
    n_ = std::max(n, 0);
    built_ = std::min(kSegmentsAtOnce, n_);
    frames_ = 0;
    clock_ = 0;
    running_ = true;
    finished_ = false;
    return built_;
}

int RoadBuild::Advance(float dt) {
    if (!running_) return 0;
    if (++frames_ <= kFramesBeforeSteps) return 0;
    clock_ += dt;
    // A hair below a step still counts, so steps added up in floats do not slip a frame.
    constexpr float kSlack = 1e-5f;
    int now = 0;
    while (built_ < n_ && clock_ + kSlack >= kBuildStep) {
        // Subtracting keeps the remainder for the next step: 0.1 s on the clock builds three
        // segments and leaves 0.01 s.
        clock_ -= kBuildStep;
        ++built_;
        ++now;
    }
    // The clock now holds the time since the last segment.
    if (built_ == n_ && clock_ + kSlack >= kBuildDoneDelay) {
        // The last segments and the finish can fall in one call, so the caller should build what
        // is returned before acting on TakeFinished.
        running_ = false;
        finished_ = true;
    }
    return now;
}

bool RoadBuild::TakeFinished() {
    const bool f = finished_;
    finished_ = false;
    return f;
}

bool NeedNextRoad(bool isGeneratingNow, glm::vec3 ball, glm::vec3 endPosition, float sqrDistance,
                  int roadsBuilt, int roadCount) {
    // Both points must be in the same frame. Squared lengths are compared, so sqrDistance 10 means
    // about 3.16 units.
    const glm::vec3 d = ball - endPosition;
    return !isGeneratingNow && glm::dot(d, d) < sqrDistance && roadsBuilt < roadCount;
}

glm::vec3 NextRoadStart(glm::vec3 endPosition, glm::vec3 jumpVector) {
    return endPosition + jumpVector;
}

RingTakeResult RingTake(SR_Ring_Type type, SR_RoadGenerator_Colors ringColor,
                        SR_RoadGenerator_Colors ballColor, bool immortal, int level,
                        int currentStreak, std::span<const SR_Streak> streaks) {
    RingTakeResult result;
    result.streak = currentStreak;
    bool paid = type != SR_Ring_Type::Selector;
    switch (type) {
        case SR_Ring_Type::Coin:
            result.sound = RingSound::Coin;
            result.hide = true;
            break;
        case SR_Ring_Type::Selector:
            result.sound = RingSound::Selector;
            result.recolour = true;
            break;
        case SR_Ring_Type::Ball:
            result.sound = RingSound::Ball;
            result.burst = true;
            if (ringColor != ballColor) {
                // A wrong colour pays nothing and leaves the ring's objects in place even when
                // immortal prevents the loss.
                result.gameOver = !immortal;
                result.streak = 0;
                paid = false;
            } else {
                result.hide = true;
            }
            break;
    }
    if (paid) {
        // Priced by the streak before this ring; no matching row means a multiplier of 1.
        result.streakRow = road_core::StreakFor(streaks, currentStreak);
        const float multiplier = result.streakRow ? result.streakRow->multiplier : 1.0f;
        result.coins = road_core::RingCoins(level, multiplier);
    }
    result.streak += 1;
    result.vibrateMs = type == SR_Ring_Type::Selector ? 60 : 35;
    return result;
}

float Progress(int score, int scoreToEndLevel) {
    return road_core::ProgressFor(score, scoreToEndLevel, kProgressFactor);
}

bool MayOfferSecondChance(bool alreadyOffered, bool buttonAvailable, float progressTarget) {
    return road_core::MayOfferSecondChance(alreadyOffered, buttonAvailable, progressTarget,
                                           kSecondChanceThreshold);
}

bool IsInterstitialAfterWin(int levelPassed) {
    return road_core::IsInterstitialAfterWin(levelPassed);
}

int ThemeIndexForLevel(int level, int themeCount) {
    // Keeps the remainder below from dividing by zero. With 3 themes, level 4 starts again at
    // theme 0.
    if (themeCount <= 0) return 0;
    return (minigame::ClampLevel(level) - 1) % themeCount;
}

bool RollingSoundPlays(bool hasPart, State state, SR_Part_Type partType, bool hopRunning) {
    // Built on TrailDrawn so that sound and trail share one condition; a hop silences the sound
    // but leaves the trail.
    return TrailDrawn(hasPart, state, partType) && !hopRunning;
}

bool TrailDrawn(bool hasPart, State state, SR_Part_Type partType) {
    return hasPart && state == State::S1_Jumping && partType == SR_Part_Type::Basic;
}

}  // namespace sr
