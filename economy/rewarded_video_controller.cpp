/*
 * Keeps the coin balance, its saved copy and the counter on screen in step. Awake restores the
 * balance after the lock table is set up; from then on AddCurrency changes it, saves it at once
 * and sets the counter's speed, while Update moves the shown value towards it frame by frame. The
 * video reward is worked out afresh from its start amount, so Awake has to note that amount before
 * lock items are priced or the reward is raised.
 */
#include "economy/rewarded_video_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/ads_api.h"
#include "core/catalogue_api.h"
#include "core/stored_values.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/lock_item.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace economy {
namespace {

constexpr const char* kBalanceKey = "shopcurrency";
constexpr int kDebugGrant = 100000;
constexpr float kFastCounterGap = 1000;
constexpr float kFastCounterSpeed = 10000;
constexpr int kVideoRewardPerBoughtItem = 50;

#ifdef NDEBUG
constexpr bool kDebugGrantAllowed = false;
#else
constexpr bool kDebugGrantAllowed = true;
#endif

}  // namespace

RewardedVideoController* RewardedVideoController::Instance() {
    // Awake registers the wallet under its WalletApi base, so the cast gives null when nothing, or
    // another kind of wallet, is registered.
    return dynamic_cast<RewardedVideoController*>(core::WalletApi::Instance());
}

void RewardedVideoController::Awake() {
    engine::Instance<core::WalletApi>::Set(this);
    // Taken first: InitLockItems prices from half of it, and bought items add to it rather than to
    // an already raised amount.
    startVideoRewardAmount = videoRewardAmount;
    UpdateRewardLabel(-1);
    UpdateRewardLabelFree(-1);
    if (!aSource) {
        aSource = gameObject().AddComponent<engine::AudioSource>();
        aSource->playOnAwake = false;
    }
    InitListItems();
    InitLockItems();
    LoadBalance();
    if (dontUseMultipliers && multiplierLabel && multiplierLabel->gameObject().parent()) {
        multiplierLabel->gameObject().parent()->SetActive(false);
    }
}

void RewardedVideoController::LoadBalance() {
    // The scene's value has to be kept before the stored balance overwrites it.
    startCurrency = currency;
    engine::KeyValueStore& store = world().store();
    const std::optional<int> stored = core::ReadStoredInt(store, kBalanceKey);
    // The balance is written on the first coin; a value that is no whole number would be lost
    // with it.
    if (!stored && store.HasKey(kBalanceKey)) store.KeepAside(kBalanceKey);
    currency = stored.value_or(0);
    if (currency == 0 && debug && kDebugGrantAllowed) AddCurrency(kDebugGrant, true);
    // Both grants save through AddCurrency, so after a debug grant the key exists and the scene's
    // balance is not added on top.
    if (useCustomCurrency && !store.HasKey(kBalanceKey)) AddCurrency(startCurrency, true);
    // Set after the grants, so the counter starts on the balance instead of running up to it.
    showedCurrencyValue = currency;
    if (currencyLabel) currencyLabel->text = std::to_string(currency);
}

// Every dialog closes after every rewarded video, whatever became of it.
void RewardedVideoController::OnEnable() {
    auto& afterVideo = core::AdsManagerLists::OnRewardedVideoShown_Lock;
    afterVideo.Add(this, "CloseRewardDialog", [this] { CloseRewardDialog(); });
    afterVideo.Add(this, "CloseSimpleLockDialog", [this] { CloseSimpleLockDialog(); });
    afterVideo.Add(this, "CloseShopLockDialog", [this] { CloseShopLockDialog(); });
}

// The names must match those in OnEnable, or a handler would stay behind on a disabled wallet.
void RewardedVideoController::OnDisable() {
    auto& afterVideo = core::AdsManagerLists::OnRewardedVideoShown_Lock;
    afterVideo.Remove(this, "CloseRewardDialog");
    afterVideo.Remove(this, "CloseSimpleLockDialog");
    afterVideo.Remove(this, "CloseShopLockDialog");
}

void RewardedVideoController::Start() {
    OnRewardedVideoControllerLoad.Raise();
    CheckForVideoRewardIncrease();
}

void RewardedVideoController::Update() {
    UpdateCurrencyUI();
}

int RewardedVideoController::AddCurrency(int value, bool isAddAchievement) {
    // Raised before the balance moves: a listener that calls GetCurrency here still gets the old
    // amount.
    OnCurrencyChange.Raise(value);
    // Makes a change take about a second: 500 coins run at 500 per second, while 20 coins run at
    // the minimum of 100 and take 0.2 s.
    currencyUpdateSpeed = std::max(100.0f, std::fabs(static_cast<float>(value)));
    currency = core::SaturatingAdd(currency, value);
    SaveCurrency();
    if (value > 0 && isAddAchievement) {
        if (AchieveManager* achievements = AchieveManager::Instance()) {
            achievements->AddLevel(core::TypeAchive::CollectMoney, value);
        }
    }
    return value;
}

void RewardedVideoController::SaveCurrency() {
    world().store().SetInt(kBalanceKey, currency);
}

void RewardedVideoController::UpdateCurrencyUI() {
    const double target = currency;
    if (showedCurrencyValue == target) return;
    const double gap = target - showedCurrencyValue;
    // A gap of 2000 switches to 10000 per second and closes in about 0.2 s. The speed stays high
    // below the limit, until the next AddCurrency sets it again.
    if (std::fabs(gap) >= kFastCounterGap) currencyUpdateSpeed = kFastCounterSpeed;
    const double step = world().time().unscaledDeltaTime * static_cast<double>(currencyUpdateSpeed);
    // The last step lands on the target instead of passing it, so the counter cannot swing around
    // the balance. Unscaled time keeps it running while game time is stopped.
    showedCurrencyValue =
        std::fabs(gap) <= step ? target : showedCurrencyValue + std::copysign(step, gap);
    if (currencyLabel) {
        currencyLabel->text =
            std::to_string(static_cast<long long>(std::trunc(showedCurrencyValue)));
    }
}

int RewardedVideoController::GetItemRewardMultiplierByIndex(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(itemsRewardMultiplier.size())) {
        engine::log::Error("No reward multiplier for position " + std::to_string(itemIndex) +
                           "; 1 is used");
        return 1;
    }
    // The fraction is dropped: in the default table position 1 holds 1.25 and gives 1.
    return static_cast<int>(itemsRewardMultiplier[static_cast<size_t>(itemIndex)]);
}

std::string RewardedVideoController::GetLockItemCategoryName(const LockItem* lItem) const {
    std::string name = "NoNameCategory";
    for (const ListOfList& list : lockItems) {
        for (const ListItem& entry : list.listItems) {
            // The search goes on after a match, so an item listed in two categories gets the later
            // name.
            if (entry.lockItem.get() == lItem) name = list.name;
        }
    }
    return name;
}

void RewardedVideoController::CheckForVideoRewardIncrease() {
    const core::OptimHelperApi* catalogue = core::OptimHelperApi::Instance();
    const int bought = catalogue ? catalogue->CheckForVideoRewardIncrease() : 0;
    // With a start amount of 2000 and 3 bought items the reward is 2150. The clamp keeps the
    // product at 50000000 or less, within int.
    videoRewardAmount = core::SaturatingAdd(
        startVideoRewardAmount, std::clamp(bought, 0, 1000000) * kVideoRewardPerBoughtItem);
    UpdateRewardLabel(-1);
    UpdateRewardLabelFree(-1);
}

// A value of -1 stands for the current reward amount; other values are shown as given.
void RewardedVideoController::UpdateRewardLabel(int value) {
    if (rewardAmountLabel) {
        rewardAmountLabel->text = "+" + std::to_string(value == -1 ? videoRewardAmount : value);
    }
}

void RewardedVideoController::UpdateRewardLabelFree(int value) {
    if (rewardAmountLabelFree) {
        rewardAmountLabelFree->text = "+" + std::to_string(value == -1 ? freeRewardAmount : value);
    }
}

void RewardedVideoController::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip && aSource) aSource->PlayOneShot(clip, 1);
}

void RewardedVideoController::ShowCoinCounter() {
    if (currencyLabel && currencyLabel->gameObject().parent()) {
        currencyLabel->gameObject().parent()->SetActive(true);
    }
}

void RewardedVideoController::HideCoinCounter() {
    if (currencyLabel && currencyLabel->gameObject().parent()) {
        currencyLabel->gameObject().parent()->SetActive(false);
    }
}

}  // namespace economy
