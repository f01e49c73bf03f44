#pragma once
// The loading indicator of video buttons: swaps a panel's video buttons for a buffering icon while
// no rewarded video is loaded, and from the moment a video is confirmed until the next check finds
// one ready again. Every room's video buttons wear it.
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace core {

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

// Puts the loading indicator in a video button's place: `face` tinted `colour`, of the button's
// size and depth, with `caption` in white, shown instead of the button while no rewarded video is
// ready, so a press never falls on nothing. Returns the indicator's object.
engine::Object* AddVideoLoading(engine::Button& videoButton, std::shared_ptr<engine::Sprite> face,
                                glm::vec4 colour, const std::string& caption);

}  // namespace core
