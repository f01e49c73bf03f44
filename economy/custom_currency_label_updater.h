#pragma once
// The crystal counter: shows the balance and gives it a little jump on every change.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"

namespace economy {

class CustomCurrencyData;

class CustomCurrencyLabelUpdater final : public engine::Component {
public:
    // Searched among the children when not set.
    engine::Handle<engine::Label> currencyLabel;
    engine::Handle<engine::TweenScale> scaleTween;
    engine::Handle<CustomCurrencyData> ccd;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateCurrencyLabel(int value);
    void PlayEffect(int value);
};

}  // namespace economy
