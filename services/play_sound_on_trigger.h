#pragma once
// Plays its sound when the player's ball enters its trigger volume.
#include "engine/core/component.h"
#include "services/sound_player_base.h"

namespace services {

class PlaySoundOnTrigger : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    SoundClip sound;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace services
