/*
 * Keeps one item's lock state in step between the store, its widgets and the wallet's overlay.
 * InitLockItem rebuilds everything from two store keys, the unlocked flag and the count of videos
 * left, and then goes through Lock or Unlock, which write the flag and refresh the overlay. For a
 * Simple item the count decides when it opens; for a Shop item Buy takes the coins and calls
 * Unlock. An item needs its number before any of this, since both keys are built from it.
 */
#include "economy/lock_item.h"

#include <algorithm>

#include "core/ads_api.h"
#include "core/stored_values.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"

namespace economy {
namespace {

// Carries no item prefix or number, so one stored value speaks for all items that share the store.
constexpr const char* kUnlockAllKey = "All_LockItem_Unlock";

// The state is written only when it changes what the key reads: a locked item that was never
// touched leaves no key behind, however often it is initialised.
void StoreUnlocked(engine::KeyValueStore& store, const std::string& key, bool unlocked) {
    const int value = unlocked ? 1 : 0;
    if (store.GetInt(key, 0) != value) store.SetInt(key, value);
}

void SetParentShown(const engine::Handle<engine::Label>& label, bool shown) {
    if (label && label->gameObject().parent()) label->gameObject().parent()->SetActive(shown);
}

}  // namespace

// Prefix "slime_" and number 3 give "slime_lockitem_3", and the counter key adds "_CountAds".
// Changing either part makes the item lose sight of its saved state.
std::string LockItem::UnlockKey() const {
    return itemPrefPrefix + "lockitem_" + std::to_string(itemIndex);
}

std::string LockItem::CountAdsKey() const {
    return UnlockKey() + "_CountAds";
}

// A missing count means no video has been counted yet and reads as startCountAds; a stored 0 means
// none are left.
int LockItem::StoredCountAds() const {
    return core::ReadStoredInt(world().store(), CountAdsKey()).value_or(startCountAds);
}

void LockItem::OnEnable() {
    InitLockItem();
    if (useGlobalLock) {
        core::AdMobApi::OnRewardedVideoShown_DontClear.Add(this, "InitLockItem",
                                                           [this] { InitLockItem(); });
    }
}

// The wallet drops its current item only if it is this one, so another item chosen since then
// stays selected. The handler is removed whatever useGlobalLock says now, as the flag may have
// changed since OnEnable.
void LockItem::OnDisable() {
    if (RewardedVideoController* wallet = RewardedVideoController::Instance()) {
        wallet->CloseLockUI(typeLock);
        if (wallet->currentLockItem == this) wallet->ClearLockItem();
    }
    core::AdMobApi::OnRewardedVideoShown_DontClear.Remove(this, "InitLockItem");
}

// Only copies the values; the keys, labels and overlay follow at the next InitLockItem.
// startCountAds matters only while no count is stored.
void LockItem::Configure(const core::LockItemSettings& settings) {
    categoryName = settings.categoryName;
    itemPrefPrefix = settings.itemPrefPrefix;
    typeLock = settings.typeLock;
    lockOnStart = settings.lockOnStart;
    useGlobalLock = settings.useGlobalLock;
    itemIndex = settings.itemIndex;
    price = settings.price;
    startCountAds = settings.countADS;
}

void LockItem::SetWidgets(const core::LockItemWidgets& widgets) {
    localLockUI = widgets.localLockUI;
    priceLabel = widgets.priceLabel;
    currentCountAdsLabelUI = widgets.countAdsLabel;
}

void LockItem::InitLockItem() {
    RVC = RewardedVideoController::Instance();
    if (!numbered()) return;  // the wallet's numbering initialises it again
    engine::KeyValueStore& store = world().store();
    available = core::ReadStoredInt(store, UnlockKey()) == 1;
    // With no value in the settings the unlock-all key is ignored, whatever it holds.
    const std::optional<int> unlockAll = engine::SettingsSystem::Of(world()).allLockItemUnlockValue;
    if (unlockAll && core::ReadStoredInt(store, kUnlockAllKey) == *unlockAll) {
        // Opens at once, however many videos a Simple item still wanted.
        available = true;
        // Unlock below takes one video off the count and stops while any are left; a stored 0 lets
        // it go straight through.
        if (typeLock == core::TypeOfLock::Simple) store.SetInt(CountAdsKey(), 0);
    }

    if (lockOnStart && !available) {
        Lock();
    } else {
        Unlock();
    }

    if (!priceLabel && !reportedNoPriceLabel_) {
        // Once: the item is initialised again after every video.
        engine::log::Error("Lock item \"" + gameObject().name() + "\" has no price label");
        reportedNoPriceLabel_ = true;
    }
    if (typeLock == core::TypeOfLock::Simple) {
        SetParentShown(priceLabel, false);
        // When there is a counter label, the stored count has the last word: an item locked just
        // above is opened again here if its count is already 0.
        UpdateCountAdsLabel();
    } else {
        SetParentShown(priceLabel, true);
        SetParentShown(currentCountAdsLabelUI, false);
        if (priceLabel) priceLabel->text = std::to_string(price);
    }
    if (iconTypeLock) {
        iconTypeLock->sprite =
            typeLock == core::TypeOfLock::Simple ? iconType_Simple : iconType_Lock;
    }
}

// A Simple item with startCountAds 3 and nothing stored goes to 2, then 1, then 0 over three
// calls, and only the third opens it. A Shop item opens on the first call.
void LockItem::Unlock() {
    if (!numbered()) {
        engine::log::Error("Lock item \"" + gameObject().name() + "\" has no number; not unlocked");
        return;
    }
    engine::KeyValueStore& store = world().store();
    if (typeLock == core::TypeOfLock::Simple) {
        // Held at 0: an open item is unlocked again on every start and must not count down
        // without end.
        currentCountAds = std::max(StoredCountAds() - 1, 0);
        store.SetInt(CountAdsKey(), currentCountAds);
        // With videos left, neither the handler removal nor the event below is reached.
        if (currentCountAds > 0) {
            UpdateCountAdsLabel();
            return;
        }
    }
    // Only a change counts: the refreshes after every video unlock open items again.
    const bool opens = !available || store.GetInt(UnlockKey()) != 1;
    // opens has to be worked out before this point, because the next two lines overwrite both
    // values it reads.
    available = true;
    StoreUnlocked(store, UnlockKey(), true);
    UpdateLockUI(true);
    core::AdMobApi::OnRewardedVideoShown.Remove(this, kUnlockHandler);
    // Raised last, so listeners find the flag, the store and the overlay already in the open
    // state.
    if (opens) OnLockItemUnlock.Raise();
}

// The video count is left as stored; only the flag and the overlay change.
void LockItem::Lock() {
    if (!numbered()) return;
    available = false;
    StoreUnlocked(world().store(), UnlockKey(), false);
    UpdateLockUI(false);
}

// Derives the lock state from the count: 1 shows the badge and locks, 0 hides it and opens.
// Without a label it returns early, leaving the state set by Lock or Unlock. OnLockItemUnlock is
// not raised here.
void LockItem::UpdateCountAdsLabel() {
    if (!currentCountAdsLabelUI || !numbered()) return;
    currentCountAds = StoredCountAds();
    if (currentCountAds < 1) {
        SetParentShown(currentCountAdsLabelUI, false);
        available = true;
    } else {
        SetParentShown(currentCountAdsLabelUI, true);
        currentCountAdsLabelUI->text = std::to_string(currentCountAds);
        available = false;
    }
    StoreUnlocked(world().store(), UnlockKey(), available);
    UpdateLockUI(available);
}

// flag is true for an open item, hence the inversion for the local overlay. The global overlay is
// reached through RVC, which InitLockItem fills in.
void LockItem::UpdateLockUI(bool flag) {
    if (!useGlobalLock) {
        if (localLockUI) {
            localLockUI->SetActive(!flag);
        } else {
            engine::log::Warning("Item's local LockUI not found!");
        }
        return;
    }
    if (RVC) RVC->UpdateLockUI(typeLock, flag);
}

void LockItem::ShowLockDialog() {
    RewardedVideoController* wallet = RewardedVideoController::Instance();
    if (!wallet) return;
    wallet->SetLockItem(this);
    // The shop dialog opens only if SetLockItem really left this item as the wallet's current one.
    if (typeLock == core::TypeOfLock::Shop) {
        if (wallet->currentLockItem == this) wallet->ShowShopLockDialog();
    } else {
        wallet->ShowSimpleLockDialog();
    }
}

void LockItem::Buy() {
    RewardedVideoController* wallet = RewardedVideoController::Instance();
    if (!wallet || !wallet->CanBuy(price)) return;
    // The price goes in as a negative amount, so 100 becomes -100, and only after CanBuy has
    // agreed.
    wallet->AddCurrency(-price, true);
    Unlock();
}

}  // namespace economy
