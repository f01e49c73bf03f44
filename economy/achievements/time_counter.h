#pragma once
// Counts play time for the TimeInGame achievement. Each screen and mini-game names its kind when
// it starts; the time is handed to the achievements every saveTime seconds.
#include "core/achievements_api.h"
#include "core/time_counter_type.h"

namespace economy {

class TimeCounter final : public core::PlayTimeApi {
public:
    core::TimeCounterType type = core::TimeCounterType::None;
    // Seconds between reports.
    float saveTime = 10;
    float curTimer = 0;

    static TimeCounter* Instance();

    void Awake() override;
    void Update() override;

    void ChangeType(core::TimeCounterType newType) override;

private:
    void HandOver();
};

}  // namespace economy
