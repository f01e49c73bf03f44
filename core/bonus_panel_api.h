#pragma once
// What the bonus panel's buttons ask of the prize wheel and the daily rewards calendar. Those
// screens implement these and register themselves as the Instance of their interface.
#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace core {

class PrizeWheelApi : public engine::Component {
public:
    static PrizeWheelApi* Instance() { return engine::Instance<PrizeWheelApi>::Get(); }
    // A prize has been won and not yet handed over.
    virtual bool HasPrizeToGive() const = 0;
};

class DailyRewardsApi : public engine::Component {
public:
    static DailyRewardsApi* Instance() { return engine::Instance<DailyRewardsApi>::Get(); }
    virtual void OpenRewardsWindow() = 0;
};

}  // namespace core
