/*
 * Listens to the crystal balance event while enabled, writing each new balance into the label and
 * restarting the tween. Start finds whatever was not assigned and shows the first value.
 */
#include "economy/custom_currency_label_updater.h"

#include <string>

#include "economy/custom_currency_data.h"
#include "engine/core/object.h"

namespace economy {

void CustomCurrencyLabelUpdater::OnEnable() {
    auto& changes = core::CrystalApi::OnCustomCurrencyChange;
    changes.Add(this, "UpdateCurrencyLabel", [this](int v) { UpdateCurrencyLabel(v); });
    changes.Add(this, "PlayEffect", [this](int v) { PlayEffect(v); });
}

void CustomCurrencyLabelUpdater::OnDisable() {
    // Takes off both handlers at once; they capture this component.
    core::CrystalApi::OnCustomCurrencyChange.RemoveAllOf(this);
}

void CustomCurrencyLabelUpdater::Start() {
    ccd = CustomCurrencyData::Instance();
    if (!currencyLabel) currencyLabel = gameObject().GetComponentInChildren<engine::Label>(true);
    if (!scaleTween) {
        scaleTween = gameObject().GetComponentInChildren<engine::TweenScale>(true);
        // Keeps a found tween still until the first change.
        if (scaleTween) scaleTween->SetEnabled(false);
    }
    // The event reports changes only, so the opening balance is read directly.
    if (ccd) UpdateCurrencyLabel(ccd->currentValue);
}

void CustomCurrencyLabelUpdater::UpdateCurrencyLabel(int value) {
    if (currencyLabel) currencyLabel->text = std::to_string(value);
}

void CustomCurrencyLabelUpdater::PlayEffect(int) {
    if (scaleTween) scaleTween->Restart();
}

}  // namespace economy
