#pragma once
// The sound player as the other rooms see it: one-shots and named loops of the clip catalogue.
// services::SoundPlayer is the one implementation, reached through Instance() and tested for
// presence.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace core {

using SoundClip = std::shared_ptr<const engine::AudioClip>;

class SoundPlayerApi : public engine::Component {
public:
    static SoundPlayerApi* Instance() { return engine::Instance<SoundPlayerApi>::Get(); }

    virtual void PlaySound(const SoundClip& clip) = 0;
    // One loop per postfix; a delay in seconds before it starts.
    virtual void PlayLoopSound(const SoundClip& clip, float delay, const std::string& postfix) = 0;
    virtual void StopLoopSound(const std::string& postfix) = 0;
};

}  // namespace core
