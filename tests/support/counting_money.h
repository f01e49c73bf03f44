#pragma once
// A wallet and a crystal store that only count what they are paid, for scenes that pay through
// the core interfaces without the economy behind them.
#include <vector>

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/core/instance.h"

namespace test_support {

class CountingWallet : public core::WalletApi {
public:
    void Awake() override { engine::Instance<core::WalletApi>::Set(this); }
    int AddCurrency(int value, bool isAddAchievement) override {
        coins += value;
        achievementCoins += isAddAchievement ? value : 0;
        paid.push_back(value);
        return value;
    }
    bool CanBuy(int price) const override { return coins >= price; }
    int GetCurrency() const override { return coins; }
    void ShowCoinCounter() override {}
    void HideCoinCounter() override {}
    // The video-reward buttons find no dialogs and no videos here.
    void PlayDeny() override {}
    void ShowRewardDialog(core::TypeOfReward, bool) override {}
    void SetTimeBasedItem(core::TimeBasedItem*, bool) override {}
    void SetCurrentRewardType(core::TypeOfReward) override {}
    void RewardDialogYes(bool) override {}
    void CloseRewardDialog() override {}
    void FreeReward() override {}
    void VideoReward() override {}

    int coins = 0;
    // What the payers asked to count toward the coin achievements.
    int achievementCoins = 0;
    // Every payment, in order.
    std::vector<int> paid;
};

class CountingCrystals : public core::CrystalApi {
public:
    void Awake() override { engine::Instance<core::CrystalApi>::Set(this); }
    void AddCustomCurrency(int value) override { crystals += value; }
    int GetCurrentValue() const override { return crystals; }

    int crystals = 0;
};

}  // namespace test_support
