#pragma once
// What the wallet asks of the catalogue: how many catalogue items the player has bought, since the
// video reward grows with it. The catalogue's OptimHelper implements it and registers itself.
#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace core {

class OptimHelperApi : public engine::Component {
public:
    static OptimHelperApi* Instance() { return engine::Instance<OptimHelperApi>::Get(); }

    // The number of catalogue items already bought.
    virtual int CheckForVideoRewardIncrease() const = 0;
};

}  // namespace core
