/*
 * Holds the level arithmetic and plans a whole road or floating section as plain data, without
 * touching the scene. PlanRoad draws from a single random stream, so the order of the draws is
 * part of the result: moving, adding or skipping one changes everything planned after it. The roll
 * comes in from the previous road and goes out in the plan for the next.
 */
#include "games/slime_road/radaz_ezuv_rules.h"

#include <algorithm>
#include <cmath>

#include "games/common/mini_game_rules.h"

namespace slime_road {
namespace {

// Three draws are made even for a ring that stays still. The reveal time is read before it is
// advanced, so with a delta of 0.25 the rings get 0, 0.25, 0.5 and so on.
void PlanRing(PartPlan& part, RadazEzuv_Ring_Type type, float& curRingReveal, float ringRevealDelta,
              engine::RandomStream& random) {
    part.hasRing = true;
    part.ring.type = type;
    part.ring.revealTime = curRingReveal;
    curRingReveal += ringRevealDelta;
    part.ring.moveValue = random.Range(-1.0f, 1.0f);
    part.ring.isMoveRing = random.Range(0, 3) == 0;
    part.ring.moveDirRight = random.Range(0, 2) == 0;
}

}  // namespace

int ScoreToEndLevel(int level) {
    // Level 10 gives 7.5 + 3 = 10.5, cut to 10. Level 2 gives 4.5, cut to 4 and then lifted to the
    // minimum of 5.
    const float score = std::trunc(0.75f * static_cast<float>(minigame::ClampLevel(level)) + 3.0f);
    return std::clamp(static_cast<int>(score), 5, 200);
}

bool IsLastBasicRoad(int level, int currentScore, int scoreToEndLevel) {
    return level < 4 || currentScore >= scoreToEndLevel;
}

int ThemeIndexForLevel(int level, int themeCount) {
    // Guards the modulo below against a division by zero.
    if (themeCount <= 0) return 0;
    return (minigame::ClampLevel(level) - 1) % themeCount;
}

road_core::PathShape RoadPathShape() {
    return {0.03f, 0.027f, glm::vec3(0.0f, 0.5f, 5.0f)};
}

RoadPlan PlanRoad(RadazEzuv_RoadGenerator_Type type, bool isLastBasicRoad, bool afterFlySection,
                  float endRotationZ, float ringRevealDelta, engine::RandomStream& random) {
    const bool basic = type == RadazEzuv_RoadGenerator_Type::BasicParts;
    const int n = basic ? kBasicPartsCount : kFlyPartsCount;
    RoadPlan plan;
    // The path is drawn for a floating section too, although its pads stand in a straight line.
    const std::vector<glm::vec3> path = road_core::RoadPath(n, RoadPathShape(), [&](int) {
        return glm::vec3(random.Range(-kWanderPerStep, kWanderPerStep), 0.0f, 0.0f);
    });
    if (!basic) plan.tempIntForCrystal = random.Range(3, 6);

    float curRingReveal = 0;
    plan.parts.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        PartPlan& part = plan.parts[static_cast<size_t>(k)];
        const bool last = k + 1 == n;
        if (!basic) {
            part.type = last ? RadazEzuv_Part_Type::EndFly : RadazEzuv_Part_Type::Fly;
            // The first four pads stay bare, leaving rings on pads 4 to 10. With tempIntForCrystal
            // at 4 the crystals are pad 7 (11 = 7 + 4) and the last pad.
            if (k > 3) {
                const bool crystal = last || n == k + plan.tempIntForCrystal;
                PlanRing(part, crystal ? RadazEzuv_Ring_Type::Crystal : RadazEzuv_Ring_Type::Slime,
                         curRingReveal, ringRevealDelta, random);
            }
            continue;
        }
        part.step = path[static_cast<size_t>(k)];
        part.isRamp = last;
        // The segment takes the roll as it stands and only then is it advanced, so the first
        // segment continues the previous road's roll exactly.
        part.rollDegrees = endRotationZ;
        endRotationZ = road_core::NextRoll(endRotationZ, k, n, random);
        part.material = k % 2;
        part.type = last ? RadazEzuv_Part_Type::JumpToFly : RadazEzuv_Part_Type::Basic;
        if (k == 0 && afterFlySection) part.type = RadazEzuv_Part_Type::StartJump;
        // Covers segments 5 to 48: odd ones restart the bounce, even ones may carry a ring.
        if (k > 4 && !last) {
            if (k % 2 == 1) {
                part.isStartJump = true;
            } else {
                const bool chance = random.Range(0.0f, 100.0f) <= kRingChancePercent;
                // Looks back two segments, to the previous even one, so a ring on segment 6 rules
                // out one on segment 8.
                if (chance && !plan.parts[static_cast<size_t>(k - 2)].hasRing) {
                    PlanRing(part, RadazEzuv_Ring_Type::Slime, curRingReveal, ringRevealDelta,
                             random);
                }
            }
        }
        // Replaces the JumpToFly type set above. Pads never get here because their branch ends in
        // continue.
        if (last && isLastBasicRoad) {
            part.type = RadazEzuv_Part_Type::JumpToTarget;
            plan.spawnsTarget = true;
        }
    }
    plan.endRotationZ = endRotationZ;
    return plan;
}

}  // namespace slime_road
