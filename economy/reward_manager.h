#pragma once
// Routes a prize of a given kind to the store that keeps it: coins to the wallet, crystals to the
// crystal store.
#include "core/reward_types.h"
#include "engine/core/component.h"

namespace economy {

class RewardManager final : public engine::Component {
public:
    static RewardManager* Instance();

    void Awake() override;

    void AddCurrency(core::RewardType type, int val);
};

}  // namespace economy
