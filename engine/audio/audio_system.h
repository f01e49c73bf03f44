#pragma once
// The world's sound: owns the mixer and the listener. Sources find it through
// World::GetSystem<AudioSystem>(); a world without one plays nothing.
#include <memory>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/world_system.h"

namespace engine {

class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioMixer> mixer)
        : mixer_(std::move(mixer)), listener_(*mixer_) {}

    AudioMixer& mixer() { return *mixer_; }
    AudioListener& listener() { return listener_; }

    void EndFrame(const Time& time) override { mixer_->Update(time.unscaledDeltaTime); }

private:
    std::unique_ptr<AudioMixer> mixer_;
    AudioListener listener_;
};

}  // namespace engine
