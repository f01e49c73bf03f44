/*
 * Keeps one on/off switch in the store and mirrors it in the listener's volume and the look of the
 * buttons. Awake reads the switch, OnClick flips and writes it, and both end in Apply, so the
 * sound and the pictures are set from the same flag.
 */
#include "services/sound_volume_controller.h"

#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"

namespace services {

void SoundVolumeController::Awake() {
    // With nothing stored the sound starts on; a stored value other than 1 means off.
    isOn = world().store().GetInt(kStoreKey, 1) == 1;
    Apply();
}

void SoundVolumeController::OnEnable() {
    if (btn) btn->onClick.Add(this, "SoundVolumeController", [this] { OnClick(); });
}

void SoundVolumeController::OnDisable() {
    if (btn) btn->onClick.Remove(this, "SoundVolumeController");
}

void SoundVolumeController::OnClick() {
    isOn = !isOn;
    world().store().SetInt(kStoreKey, isOn ? 1 : 0);
    Apply();
}

void SoundVolumeController::PublicOnClick() {
    OnClick();
}

void SoundVolumeController::Apply() {
    if (engine::AudioSystem* audio = world().GetSystem<engine::AudioSystem>()) {
        audio->listener().SetVolume(isOn ? 1.0f : 0.0f);
    }
    const std::shared_ptr<engine::Sprite>& picture = isOn ? spriteOn : spriteOff;
    if (spr) spr->sprite = picture;
    if (btn) btn->SetNormalSprite(picture);
    if (btnSounds) btnSounds->SetIsEnabled(isOn);
}

}  // namespace services
