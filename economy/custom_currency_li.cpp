/*
 * Splits a lock item's behaviour by currency. Money items fall through to LockItem for the dialog
 * and the purchase; others open the controller's buy dialog or are paid here from the crystal
 * store. Configure and SetWidgets supply the currency and the icon widget, and InitLockItem reads
 * both, so a later change to them does not alter the icon until it runs again.
 */
#include "economy/custom_currency_li.h"

#include "economy/custom_currency_controller.h"
#include "economy/custom_currency_data.h"
#include "engine/core/object.h"

namespace economy {

void CustomCurrencyLI::InitLockItem() {
    LockItem::InitLockItem();
    ccc = CustomCurrencyController::Instance();
    if (!currencyIcon) return;
    // Without a controller the icon keeps its sprite, but its visibility is still set.
    if (ccc) {
        currencyIcon->sprite = currencyType == core::CurrencyType::Crystals
                                   ? ccc->customCurrencyIconSprite
                                   : ccc->defaultCurrencyIconSprite;
    }
    currencyIcon->gameObject().SetActive(useCurrecnyIcon);
}

void CustomCurrencyLI::Configure(const core::LockItemSettings& settings) {
    LockItem::Configure(settings);
    currencyType = settings.currencyType;
}

void CustomCurrencyLI::SetWidgets(const core::LockItemWidgets& widgets) {
    LockItem::SetWidgets(widgets);
    currencyIcon = widgets.currencyIcon;
}

void CustomCurrencyLI::ShowLockDialog() {
    if (currencyType == core::CurrencyType::Money) {
        LockItem::ShowLockDialog();
        return;
    }
    if (CustomCurrencyController* controller = CustomCurrencyController::Instance()) {
        controller->ShowBuyDialog(this);
    }
}

void CustomCurrencyLI::Buy() {
    if (currencyType == core::CurrencyType::Money) {
        LockItem::Buy();
        return;
    }
    CustomCurrencyController* controller = CustomCurrencyController::Instance();
    CustomCurrencyData* store = CustomCurrencyData::Instance();
    // A missing controller or store, or too few crystals, ends the purchase with no message.
    if (!controller || !store || !controller->CanBuyForCrystals(price)) return;
    store->AddCustomCurrency(-price);
    Unlock();
}

}  // namespace economy
