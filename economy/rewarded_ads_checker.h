#pragma once
// Swaps a panel's video buttons for a buffering icon while no rewarded video is loaded, and from
// the moment a video is confirmed until the next check finds one ready again.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace economy {

class RewardedAdsChecker final : public engine::Component {
public:
    engine::Handle<engine::Object> bufferingIcon;
    std::vector<engine::Handle<engine::Object>> objectsToDisable;
    // Real seconds between questions to the ads.
    float checkRepeatTime = 2;
    float timer = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void EnableBuffering() { ShowButtons(false); }

private:
    void TimerStep();
    void ShowButtons(bool shown);
};

}  // namespace economy
