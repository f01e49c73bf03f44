#pragma once
// A mixer with no sound: voices advance by the frame's real time, so one-shots end and loops
// wrap exactly as they would on a device, and (when asked) every call is recorded for tests.
// The game also runs on it, silent, when no audio device opens.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

struct MixerCall {
    enum class Kind {
        Play,
        Stop,
        Pause,
        Resume,
        SetVolume,
        SetPitch,
        SetLoop,
        SetMasterVolume,
        SetMasterPaused,
    };
    Kind kind;
    VoiceId voice = kNoVoice;  // none for the master calls
    std::string clip;          // the clip of the voice, when it had one
    float value = 0;           // volume or pitch; 1 or 0 for the flags; Play: its volume
};

class NullAudioMixer final : public AudioMixer {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        bool paused = false;
        double position = 0;  // seconds into the clip
    };

    explicit NullAudioMixer(bool recordCalls = true) : recordCalls_(recordCalls) {}

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsActive(VoiceId voice) const override { return voices_.contains(voice); }
    double Position(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;
    void SetMasterPaused(bool paused) override;
    void Update(double realSeconds) override;

    // The voice while it is active, else null.
    const Voice* FindVoice(VoiceId voice) const;
    size_t activeVoiceCount() const { return voices_.size(); }
    float masterVolume() const { return masterVolume_; }
    bool masterPaused() const { return masterPaused_; }

    const std::vector<MixerCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    void Record(MixerCall::Kind kind, VoiceId voice, float value);

    bool recordCalls_;
    std::map<VoiceId, Voice> voices_;
    VoiceId lastId_ = kNoVoice;
    float masterVolume_ = 1;
    bool masterPaused_ = false;
    std::vector<MixerCall> calls_;
};

}  // namespace engine
