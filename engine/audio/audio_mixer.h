#pragma once
// The sound output the world's audio system drives: voices that play a clip with their own
// volume, pitch and loop flag, a master volume and a master pause. The desktop back end mixes
// through SDL2_mixer; headless runs and tests use the null mixer.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// Names one playing of a clip. Ids are never reused, so a stale id controls nothing.
using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceSettings {
    float volume = 1;  // 0 ... 1, mute included
    float pitch = 1;   // playback-rate factor: 2 is an octave up and twice as fast
    bool loop = false;
};

class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // Starts the clip from its beginning; kNoVoice when every voice is busy.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // Playing or paused: false once a voice that does not loop has played out, or was stopped.
    virtual bool IsActive(VoiceId voice) const = 0;
    // Seconds into the clip.
    virtual double Position(VoiceId voice) const = 0;

    // Scales every voice; 0 silences the game without stopping anything.
    virtual void SetMasterVolume(float volume) = 0;
    // Holds every voice where it is; each voice's own pause stays as it was.
    virtual void SetMasterPaused(bool paused) = 0;

    // Once a frame, with the real seconds the frame took.
    virtual void Update(double realSeconds) = 0;
};

}  // namespace engine
