#pragma once
// Cuts one ring into sectors and builds it: a gap first (a safe platform on the bottom ring),
// then sectors drawn by weight until the turn is full, each kind's width drawn from its table.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/common/chance_values.h"
#include "games/helix/helix_types.h"

namespace engine {
class RandomStream;
}

namespace helix {

// The tower's own random stream: a fixed world seed gives the same towers.
inline constexpr const char* kTowerStream = "helix_tower";

class BlockGenerator : public engine::Component {
public:
    static constexpr std::array<TypePart, kKindCount> typeParts = {TypePart::Empty, TypePart::Basic,
                                                                   TypePart::Death};

    std::array<TypePart_Properties, kKindCount> typePart_Properties;
    std::string blockTemplate;  // resource path of an empty ring carrying a HelixBlock
    int anglePerUnit = 15;
    std::array<minigame::ChanceValuesForRandomize, kKindCount> chanceValues;

    std::vector<Part> partsList;
    int restUnitFill = 0;

    void Awake() override;

    // Plans a ring and builds it around the origin of its own frame, not yet parented or placed.
    // Null (logged) when a template is missing.
    engine::Object* GenerateBlock(const KindChances& chance, PositionInfo posInfo);

    // The sectors of a new ring, in order; also left in partsList.
    const std::vector<Part>& PlanParts(const KindChances& chance, PositionInfo posInfo);

    // A kind index drawn by weight, a repeat of prevValue being less likely.
    int GetRandomIndex(const KindChances& chance, int prevValue);

private:
    void AddPart(int kindIndex);
    engine::RandomStream& random() const;
};

}  // namespace helix
