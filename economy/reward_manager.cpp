/*
 * Sends a prize to the registered coin wallet or crystal store, found through their interfaces at
 * the moment of the call. The amount is passed on unchanged, and a store that is not registered is
 * skipped.
 */
#include "economy/reward_manager.h"

#include <string>

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"

namespace economy {

RewardManager* RewardManager::Instance() {
    return engine::Instance<RewardManager>::Get();
}

void RewardManager::Awake() {
    // Instance returns what is registered here, so prizes can be routed only after Awake.
    engine::Instance<RewardManager>::Set(this);
}

void RewardManager::AddCurrency(core::RewardType type, int val) {
    switch (type) {
        case core::RewardType::money:
            engine::log::Info("AddMoney+" + std::to_string(val));
            // The true flag lets a positive prize count towards the coin-collecting achievement.
            if (core::WalletApi* wallet = core::WalletApi::Instance())
                wallet->AddCurrency(val, true);
            break;
        case core::RewardType::crystals:
            if (core::CrystalApi* crystals = core::CrystalApi::Instance()) {
                crystals->AddCustomCurrency(val);
                engine::log::Info("Crystals Added +" + std::to_string(val));
            } else {
                engine::log::Warning("There is no CustomCurrencyData.Instance in scene!");
            }
            break;
        case core::RewardType::milk:
            engine::log::Info("AddMilk+" + std::to_string(val));
            break;
        case core::RewardType::customs:
            break;
    }
}

}  // namespace economy
