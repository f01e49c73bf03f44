#pragma once
// A locked catalogue element (a slime, a decoration, a tab, a skin). A Simple lock opens after the
// player has watched its number of rewarded videos, a Shop lock when it is bought for coins. The
// state is kept in the store under the item's prefix and number, so catalogues stay apart.
#include <memory>
#include <string>

#include "core/lock_item_api.h"
#include "core/reward_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace economy {

class RewardedVideoController;

class LockItem : public core::LockItemApi {
public:
    // The key of an item's Unlock among the handlers of the next completed video.
    static constexpr const char* kUnlockHandler = "Unlock";
    // An item of the wallet's lock table has no number until the wallet gives it one; until then
    // it touches no store key, whatever order the scene enables things in.
    static constexpr int kUnnumbered = -1;

    core::TypeOfLock typeLock = core::TypeOfLock::Simple;
    bool lockOnStart = false;
    bool available = false;
    // The wallet's overlay of the lock kind; false: the item's own localLockUI.
    bool useGlobalLock = true;
    int itemIndex = kUnnumbered;
    engine::Handle<engine::Object> localLockUI;
    engine::Handle<RewardedVideoController> RVC;
    // Its parent object is the price badge.
    engine::Handle<engine::Label> priceLabel;
    int price = 100;
    engine::Handle<engine::SpriteWidget> iconTypeLock;
    std::shared_ptr<engine::Sprite> iconType_Simple;
    std::shared_ptr<engine::Sprite> iconType_Lock;
    std::string categoryName;
    std::string itemPrefPrefix;
    // Videos still needed, as stored.
    int currentCountAds = 0;
    int startCountAds = 1;
    // Its parent object is the counter badge.
    engine::Handle<engine::Label> currentCountAdsLabelUI;

    // An item has reached the unlocked state.
    static inline engine::Event<> OnLockItemUnlock;

    void OnEnable() override;
    void OnDisable() override;

    // Reads the state from the store; also run after every rewarded video.
    void InitLockItem() override;
    // The item's press.
    void ShowLockDialog() override;
    void Configure(const core::LockItemSettings& settings) override;
    void SetWidgets(const core::LockItemWidgets& widgets) override;
    bool IsAvailable() const override { return available; }
    int ItemIndex() const override { return itemIndex; }
    virtual void Buy();
    // One completed video for a Simple item, or the purchase of a Shop item.
    void Unlock();
    void Lock();
    void UpdateCountAdsLabel();
    void UpdateLockUI(bool flag);

    std::string UnlockKey() const;
    std::string CountAdsKey() const;
    bool numbered() const { return itemIndex != kUnnumbered; }

private:
    int StoredCountAds() const;

    bool reportedNoPriceLabel_ = false;
};

}  // namespace economy
