#pragma once
// The sound on/off switch of the whole game, stored under "SoundVolumeController_isOn".
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Sprite;
class SpriteWidget;
}  // namespace engine

namespace services {

class SoundVolumeController : public engine::Component {
public:
    static constexpr std::string_view kStoreKey = "SoundVolumeController_isOn";

    bool isOn = true;
    engine::Handle<engine::SpriteWidget> spr;
    engine::Handle<engine::Button> btn;
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;
    // Optional: the button of the touch sounds, usable only while sound is on.
    engine::Handle<engine::Button> btnSounds;

    void OnClick();
    void PublicOnClick();
    // Master volume and pictures from isOn.
    void Apply();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace services
