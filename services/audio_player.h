#pragma once
// The painting mode's sound player: one-shots share one source, and a clip passed in is dropped
// while that source still plays.
#include <string_view>

#include "services/sound_player_base.h"

namespace services {

class AudioPlayer : public SoundPlayerBase {
public:
    static AudioPlayer* Instance();

    // The named clip, laid over whatever the one-shot source plays.
    void PlaySound(std::string_view clipName);
    // The catalogue's clip of that name, only while the one-shot source is silent.
    void PlaySound(const SoundClip& clip) override;

    void Awake() override;
};

}  // namespace services
