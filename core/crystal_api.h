#pragma once
// The crystal store as the other rooms of the game see it. economy::CustomCurrencyData is the one
// implementation, reached through Instance() and tested for presence.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace core {

class CrystalApi : public engine::Component {
public:
    static CrystalApi* Instance() { return engine::Instance<CrystalApi>::Get(); }

    // The new balance after every change except the silent start grant.
    static inline engine::Event<int> OnCustomCurrencyChange;

    // Adds value (negative to spend), saves and flushes the store at once.
    virtual void AddCustomCurrency(int value) = 0;
    virtual int GetCurrentValue() const = 0;
};

}  // namespace core
