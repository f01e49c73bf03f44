#pragma once
// A lock item that can be priced in crystals: a crystal item (of either lock kind) is bought
// through the crystal buy dialog, a coin item behaves as any lock item.
#include "core/reward_types.h"
#include "economy/lock_item.h"

namespace economy {

class CustomCurrencyController;

class CustomCurrencyLI final : public LockItem {
public:
    core::CurrencyType currencyType = core::CurrencyType::Money;
    bool useCurrecnyIcon = true;
    engine::Handle<engine::SpriteWidget> currencyIcon;
    engine::Handle<CustomCurrencyController> ccc;

    void Start() override { InitLockItem(); }

    void InitLockItem() override;
    void Configure(const core::LockItemSettings& settings) override;
    void SetWidgets(const core::LockItemWidgets& widgets) override;
    void ShowLockDialog() override;
    // A crystal item is paid in crystals.
    void Buy() override;
};

}  // namespace economy
