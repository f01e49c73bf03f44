/*
 * Remembers the master volume and pause and forwards them to the mixer; a repeated pause value is
 * not sent again.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

namespace engine {

void AudioListener::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    mixer_.SetMasterVolume(volume_);
}

void AudioListener::SetPause(bool pause) {
    if (pause_ == pause) return;
    pause_ = pause;
    mixer_.SetMasterPaused(pause_);
}

}  // namespace engine
