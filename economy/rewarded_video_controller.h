#pragma once
// The coin wallet. It holds the coin balance and saves it under "shopcurrency", animates the coin
// counter, numbers the screen's lock items (and can price them), and owns the dialogs through which
// the player spends coins or earns them with rewarded videos: the reward dialogs (free, video, the
// two bonus offers), the simple lock dialog, the shop lock dialog and the no-money dialog. Every
// dialog closes after every rewarded video.
#include <memory>
#include <string>
#include <vector>

#include "core/reward_types.h"
#include "core/wallet_api.h"
#include "economy/list_of_list.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"

namespace economy {

class LockItem;

class RewardedVideoController final : public core::WalletApi {
public:
    // Ignored in release builds: a player never gets the grant.
    bool debug = false;
    bool noLockItems = false;
    engine::Handle<LockItem> currentLockItem;
    std::vector<ListOfList> lockItems;
    bool autogenerateShopPrices = false;
    // Grants the scene's balance on the very first run.
    bool useCustomCurrency = false;
    // The balance; the scene's value is the start balance.
    int currency = 0;
    bool dontUseMultipliers = false;
    std::vector<float> itemsRewardMultiplier{1, 1.25f, 1.25f, 2, 3, 4, 5};
    // Its parent object is shown with the multiplier of the current lock item.
    engine::Handle<engine::Label> multiplierLabel;
    engine::Handle<engine::Label> currencyLabel;
    engine::Handle<engine::Label> currentLockItemPriceLabel;
    engine::Handle<engine::Label> buyPriceLabel;
    engine::Handle<engine::Object> simpleLockUI;
    engine::Handle<engine::Object> shopLockUI;
    engine::Handle<engine::Object> simpleLockDialogUI;
    engine::Handle<engine::Object> shopLockDialogUI;
    engine::Handle<engine::Object> noMoneyDialogUI;
    engine::Handle<engine::Object> rewardDialogUI;
    engine::Handle<engine::Label> rewardAmountLabel;
    engine::Handle<engine::Object> rewardDialogUIFree;
    engine::Handle<engine::Label> rewardAmountLabelFree;
    int videoRewardAmount = 2000;
    int freeRewardAmount = 500;
    engine::Handle<core::TimeBasedItem> currentTimeBasedItem;
    std::shared_ptr<const engine::AudioClip> successSound;
    std::shared_ptr<const engine::AudioClip> denySound;
    std::shared_ptr<const engine::AudioClip> addRewardSound;
    engine::Handle<engine::AudioSource> aSource;
    engine::Handle<engine::Object> bonusDialogUI_Coin;
    engine::Handle<engine::Object> bonusDialogUI_Crystal;
    int startVideoRewardAmount = 0;
    core::TypeOfReward currentRewardType = core::TypeOfReward::Free;
    int startCurrency = 0;
    // Double, so the counter lands on the balance exactly even beyond float's whole numbers.
    double showedCurrencyValue = 0;
    float currencyUpdateSpeed = 100;

    static RewardedVideoController* Instance();

    // The wallet and the stores are made before everything else of a scene.
    int CreationPriority() const override { return -100; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // ---- balance ----
    int AddCurrency(int value, bool isAddAchievement) override;
    bool CanBuy(int price) const override { return price <= currency; }
    int GetCurrency() const override { return currency; }
    void ShowCoinCounter() override;
    void HideCoinCounter() override;
    void FreeReward() override { AddCurrency(freeRewardAmount, true); }
    void VideoReward() override { AddCurrency(videoRewardAmount, true); }
    void SaveCurrency();
    // One step of the counter's animation.
    void UpdateCurrencyUI();
    // "2m:05s" up to an hour, "2h:01m" beyond.
    int GetItemRewardMultiplierByIndex(int itemIndex) const;
    std::string GetLockItemCategoryName(const LockItem* lItem) const;

    // ---- dialogs ----
    void ShowRewardDialog(core::TypeOfReward rewardType, bool changeRewardTypeOnly) override;
    void CloseRewardDialog() override;
    void RewardDialogYes(bool useSoundOnVideoShown) override;
    void RewardDialogYesInspector() { RewardDialogYes(true); }
    void ShowSimpleLockDialog();
    void CloseSimpleLockDialog();
    void SimpleLockDialogYes();
    void ShowShopLockDialog();
    void CloseShopLockDialog();
    void ShopLockDialogYes();
    void CloseNoMoneyDialog();
    void UpdateLockUI(core::TypeOfLock typeLock, bool flag);
    void CloseLockUI(core::TypeOfLock typeLock);
    void SetLockItem(LockItem* item);
    void ClearLockItem();
    void SetTimeBasedItem(core::TimeBasedItem* item, bool isClear) override;
    void SetCurrentRewardType(core::TypeOfReward rewardType) override {
        currentRewardType = rewardType;
    }
    void ClearTimeBasedItem();
    void ShowVideoBanner();
    void CheckForVideoRewardIncrease();
    void UpdateRewardLabel(int value);
    void UpdateRewardLabelFree(int value);

    // ---- sounds ----
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
    void PlayDeny() override { PlaySound(denySound); }
    void PlaySuccess() { PlaySound(successSound); }
    void PlayAddRewardSound() { PlaySound(addRewardSound); }

private:
    void LoadBalance();
    void InitListItems();
    void InitLockItems();
    // The sound of a confirmed video, for the next completed video only.
    void PlayOnNextCompletedVideo(void (RewardedVideoController::*play)());
    void ForgetPendingSound();
};

}  // namespace economy
