#pragma once
// Counts play time for the TimeInGame achievement. Each screen and mini-game names its kind when
// it starts; the time is handed to the achievements every saveTime seconds.
#include "economy/achievements/time_counter_type.h"
#include "engine/core/component.h"

namespace economy {

class TimeCounter final : public engine::Component {
public:
    TimeCounterType type = TimeCounterType::None;
    // Seconds between reports.
    float saveTime = 10;
    float curTimer = 0;

    static TimeCounter* Instance();

    void Awake() override;
    void Update() override;

    void ChangeType(TimeCounterType newType);

private:
    void HandOver();
};

}  // namespace economy
