#pragma once
// The rate prompt as the play screen and the mini-games see it: they keep it from opening by
// itself while the player is busy. economy::RateDialog is the one implementation, reached through
// Instance() and tested for presence.
#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace core {

class RatePromptApi : public engine::Component {
public:
    static RatePromptApi* Instance() { return engine::Instance<RatePromptApi>::Get(); }

    // Whether the per-frame check may open the prompt.
    virtual void SetCanShowInRuntime(bool can) = 0;
};

}  // namespace core
