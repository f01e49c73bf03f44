/*
 * Turns a reward into a call on the wallet or the crystal store, looked up at the moment of the
 * claim; the other two kinds end in a log line.
 */
#include "economy/daily_rewards/daily_reward_claim_controller.h"

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/core/log.h"

namespace economy {

void DailyRewardClaimController::ClaimMoney(int value) {
    // Logged before the wallet is looked up, so the line appears even when there is no wallet and
    // nothing is paid.
    engine::log::Info("Money Added +" + std::to_string(value));
    if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->AddCurrency(value, true);
}

void DailyRewardClaimController::ClaimCrystals(int value) {
    engine::log::Info("Crystals Added +" + std::to_string(value));
    if (core::CrystalApi* crystals = core::CrystalApi::Instance()) {
        crystals->AddCustomCurrency(value);
    }
}

void DailyRewardClaimController::ClaimGameItem(const std::string& value) {
    engine::log::Info("ClaimGameItem +" + value);
}

void DailyRewardClaimController::ClaimCustom(const std::string& value) {
    engine::log::Info("ClaimCustom +" + value);
}

}  // namespace economy
