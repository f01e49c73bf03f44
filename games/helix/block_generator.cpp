#include "games/helix/block_generator.h"

#include <algorithm>

#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace helix {
namespace {

constexpr float kRepeatWeight = 0.3f;
constexpr float kFirstRingTurnDegrees = 150.0f;

}  // namespace

void BlockGenerator::Awake() {
    engine::Instance<BlockGenerator>::Set(this);
}

engine::RandomStream& BlockGenerator::random() const {
    return world().random().Stream(kTowerStream);
}

const std::vector<Part>& BlockGenerator::PlanParts(const KindChances& chance,
                                                   PositionInfo posInfo) {
    partsList.clear();
    restUnitFill = 360 / anglePerUnit;
    AddPart(posInfo == PositionInfo::Last ? kBasicIndex : kEmptyIndex);
    while (restUnitFill > 0) AddPart(GetRandomIndex(chance, partsList.back().typePartIndex));
    return partsList;
}

void BlockGenerator::AddPart(int kindIndex) {
    const TypePart_Properties& kind = typePart_Properties[static_cast<size_t>(kindIndex)];
    Part part;
    part.typePartIndex = kindIndex;
    part.typePart = typeParts[static_cast<size_t>(kindIndex)];
    part.angleOffsetUnit = restUnitFill;
    part.angleUnit = std::min(random().Range(kind.minAngleUnit, kind.maxAngleUnit), restUnitFill);
    restUnitFill -= part.angleUnit;
    partsList.push_back(part);
}

int BlockGenerator::GetRandomIndex(const KindChances& chance, int prevValue) {
    for (int i = 0; i < kKindCount; ++i) {
        ChanceValuesForRandomize& values = chanceValues[static_cast<size_t>(i)];
        values.minValue = i == 0 ? 0.0f : chanceValues[static_cast<size_t>(i - 1)].maxValue;
        const float weight = chance[static_cast<size_t>(i)];
        values.maxValue = values.minValue + (i == prevValue ? weight * kRepeatWeight : weight);
    }
    const float r = random().Range(0.0f, chanceValues.back().maxValue);
    int lastWeighted = kBasicIndex;
    for (int i = 0; i < kKindCount; ++i) {
        const ChanceValuesForRandomize& values = chanceValues[static_cast<size_t>(i)];
        if (values.minValue <= r && r < values.maxValue) return i;
        if (values.maxValue > values.minValue) lastWeighted = i;
    }
    // r fell on the upper end itself: the last kind with any weight owns it, so a ring whose
    // weights forbid gaps and deadly sectors never gets one this way.
    return lastWeighted;
}

}  // namespace helix
