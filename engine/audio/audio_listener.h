#pragma once
// The ear of the game: the master volume of every sound and a pause that holds them all (the
// sound switch and the app going to the background use these).
#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioListener {
public:
    explicit AudioListener(AudioMixer& mixer) : mixer_(mixer) {}

    float volume() const { return volume_; }
    // Clamped to 0 ... 1.
    void SetVolume(float volume);
    bool pause() const { return pause_; }
    void SetPause(bool pause);

private:
    AudioMixer& mixer_;
    float volume_ = 1;
    bool pause_ = false;
};

}  // namespace engine
