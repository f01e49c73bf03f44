/*
 * Plans a helix ring as a list of sectors measured in angle units, then builds a mesh object for
 * each sector that is not a gap. PlanParts fills partsList and counts restUnitFill down to zero,
 * with AddPart taking each width and GetRandomIndex choosing the next kind. Planning and turning
 * the rings draw from one random stream, so adding, removing or reordering a draw changes every
 * ring that follows.
 */
#include "games/helix/block_generator.h"

#include <algorithm>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_part.h"
#include "games/helix/mesh_generator.h"

namespace helix {
namespace {

// Factor on the weight of the kind just placed. Between two kinds of weight 1, a repeat has weight
// 0.3 of 1.3, a chance of about 23%.
constexpr float kRepeatWeight = 0.3f;
constexpr float kFirstRingTurnDegrees = 150.0f;

}  // namespace

void BlockGenerator::Awake() {
    engine::Instance<BlockGenerator>::Set(this);
}

engine::RandomStream& BlockGenerator::random() const {
    return world().random().Stream(kTowerStream);
}

engine::Object* BlockGenerator::GenerateBlock(const KindChances& chance, PositionInfo posInfo) {
    PlanParts(chance, posInfo);
    MeshGenerator* meshes = engine::Instance<MeshGenerator>::Get();
    engine::Object* ring = world().Instantiate(blockTemplate);
    if (!ring) return nullptr;
    HelixBlock* block = ring->GetComponent<HelixBlock>();
    if (!block || !meshes) {
        engine::log::Error("BlockGenerator: the ring template \"" + blockTemplate +
                           "\" needs a HelixBlock, and the scene a MeshGenerator");
        // The ring is still returned, without sectors or a turn, so a non-null result does not
        // mean it was fully built.
        return ring;
    }
    for (const Part& part : partsList) {
        if (typePart_Properties[static_cast<size_t>(part.typePartIndex)].typePart ==
            TypePart::Empty) {
            continue;  // a gap is the absence of a sector
        }
        engine::Object* sector = meshes->GenerateMesh(part);
        if (!sector) continue;
        sector->SetParent(ring, false);
        sector->transform().SetLocalPosition(glm::vec3(0.0f));
        if (HelixPart* helixPart = sector->GetComponent<HelixPart>()) {
            // The links go both ways: the sector knows its block, and the block lists its sectors.
            helixPart->parentBlock = block;
            block->partsInBlock.emplace_back(helixPart);
        }
    }
    // The top ring always shows its gap at the same place beside the ball.
    const float turn =
        posInfo == PositionInfo::First ? kFirstRingTurnDegrees : random().Range(0.0f, 360.0f);
    ring->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(0.0f, turn, 0.0f)));
    block->isLast = posInfo == PositionInfo::Last;
    return ring;
}

const std::vector<Part>& BlockGenerator::PlanParts(const KindChances& chance,
                                                   PositionInfo posInfo) {
    partsList.clear();
    // At 15 degrees a unit there are 24 units to fill. The division is whole, so anglePerUnit
    // should divide 360 evenly or part of the turn stays uncovered.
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
    // The offset is the number of units still free before this sector is cut: the first gets 24,
    // and after a width of 3 the next gets 21.
    part.angleOffsetUnit = restUnitFill;
    // The width is cut to what remains, so a draw of 5 with 2 units left gives 2, even below the
    // kind's minimum. Draws must be at least 1, or PlanParts would make no progress.
    part.angleUnit = std::min(random().Range(kind.minAngleUnit, kind.maxAngleUnit), restUnitFill);
    restUnitFill -= part.angleUnit;
    partsList.push_back(part);
}

int BlockGenerator::GetRandomIndex(const KindChances& chance, int prevValue) {
    KindChances weights = chance;
    if (prevValue >= 0 && prevValue < kKindCount)
        weights[static_cast<size_t>(prevValue)] *= kRepeatWeight;
    const float total = minigame::LayOutChances(weights, chanceValues);
    const float r = random().Range(0.0f, total);
    if (const int found = minigame::FindChance(chanceValues, r); found >= 0) return found;
    // r fell on the upper end itself: the last kind with any weight owns it, so a ring whose
    // weights forbid gaps and deadly sectors never gets one this way.
    int lastWeighted = kBasicIndex;
    for (int i = 0; i < kKindCount; ++i) {
        const minigame::ChanceValuesForRandomize& values = chanceValues[static_cast<size_t>(i)];
        // A kind with zero weight spans an empty interval and is passed over.
        if (values.maxValue > values.minValue) lastWeighted = i;
    }
    return lastWeighted;
}

}  // namespace helix
