#pragma once
// The game's sound player: one-shots each on an object of their own, so they overlap freely.
#include <string>

#include "services/sound_player_base.h"

namespace engine {
class World;
}

namespace services {

class SoundPlayer : public SoundPlayerBase {
public:
    static SoundPlayer* Instance();

    // Plays the clip passed (once it is known to the catalogue) on a new object that goes away
    // when the clip has played out.
    void PlaySound(const SoundClip& clip) override;
    void CreateOneShotObject(const SoundClip& clip, const std::string& postfix);

    void Awake() override;
};

// The scene's sound player: an object with the main loop's source, which MuteSounds reaches.
// The clips must be under "Sounds" before it is created.
SoundPlayer* CreateSoundPlayer(engine::World& world);

}  // namespace services
