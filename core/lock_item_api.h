#pragma once
// A lock on a catalogue element as the catalogues see it: they fill it from an item's description
// and hand a press on a locked element to it. economy::LockItem (and its crystal form,
// economy::CustomCurrencyLI) implement it; the room that builds a screen is told how to add one
// (LockItemMaker), so a catalogue without the economy simply has no locks.
#include <functional>
#include <string>

#include "core/reward_types.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Label;
class Object;
class SpriteWidget;
}  // namespace engine

namespace core {

// An item description's lock values.
struct LockItemSettings {
    std::string categoryName;
    // Keeps catalogues' store keys apart: prefix + "lockitem_" + itemIndex.
    std::string itemPrefPrefix;
    TypeOfLock typeLock = TypeOfLock::Shop;
    CurrencyType currencyType = CurrencyType::Money;
    bool lockOnStart = true;
    // The wallet's one overlay of the lock's kind instead of the item's own.
    bool useGlobalLock = false;
    int itemIndex = 0;
    int price = 100;
    // Rewarded videos a Simple lock needs.
    int countADS = 1;
};

// The item's own overlay: shown while it is locked, with its price or the videos still needed.
struct LockItemWidgets {
    engine::Handle<engine::Object> localLockUI;
    engine::Handle<engine::Label> priceLabel;
    engine::Handle<engine::Label> countAdsLabel;
    engine::Handle<engine::SpriteWidget> currencyIcon;
};

class LockItemApi : public engine::Component {
public:
    // Takes the values; InitLockItem shows them.
    virtual void Configure(const LockItemSettings& settings) = 0;
    virtual void SetWidgets(const LockItemWidgets& widgets) = 0;
    // Reads the state from the store and shows it.
    virtual void InitLockItem() = 0;
    // Opens the lock's dialog: buy for coins or crystals, or watch the videos.
    virtual void ShowLockDialog() = 0;
    virtual bool IsAvailable() const = 0;
    virtual int ItemIndex() const = 0;
};

// Adds a lock to an object.
using LockItemMaker = std::function<LockItemApi*(engine::Object&)>;

}  // namespace core
