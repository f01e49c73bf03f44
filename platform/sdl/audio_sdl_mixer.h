#pragma once
// Sound on the desktop (and on phones) through SDL2_mixer. Each voice owns one mixer channel
// that plays an endless silent chunk; the channel's effect callback replaces that silence with
// the voice's clip, resampled on the fly, so pitch can glide while a loop plays (the slime's
// squish follows the stretch) and volume changes ramp over one buffer instead of clicking.
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

struct Mix_Chunk;

namespace platform {

class SdlAudioMixer final : public engine::AudioMixer {
public:
    static constexpr int kVoices = 32;
    static constexpr int kSampleRate = 48000;

    // Null when no audio device opens; error then holds one line saying why.
    static std::unique_ptr<SdlAudioMixer> Open(std::string& error);
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    engine::VoiceId Play(std::shared_ptr<const engine::AudioClip> clip,
                         const engine::VoiceSettings& settings) override;
    void Stop(engine::VoiceId voice) override;
    void SetPaused(engine::VoiceId voice, bool paused) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void SetPitch(engine::VoiceId voice, float pitch) override;
    void SetLoop(engine::VoiceId voice, bool loop) override;
    bool IsActive(engine::VoiceId voice) const override;
    double Position(engine::VoiceId voice) const override;
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    void SetMasterPaused(bool paused) override { masterPaused_ = paused; }
    // Gives the channels of voices that played out back to the pool.
    void Update(double realSeconds) override;

private:
    // The main thread writes clip and id only while the slot's channel is halted; everything the
    // audio thread reads while it plays is atomic, or its own.
    struct Slot {
        SdlAudioMixer* mixer = nullptr;
        int channel = 0;
        engine::VoiceId id = engine::kNoVoice;
        std::shared_ptr<const engine::AudioClip> clip;
        std::atomic<float> volume{1};
        std::atomic<float> pitch{1};
        std::atomic<bool> loop{false};
        std::atomic<bool> paused{false};
        std::atomic<bool> finished{false};
        std::atomic<double> position{0};  // frames into the clip
        // Audio thread only.
        double cursor = 0;
        float gain = 0;
    };

    SdlAudioMixer();
    static void RenderVoice(int channel, void* stream, int bytes, void* slot);
    void Render(Slot& slot, float* out, int frames);
    Slot* Find(engine::VoiceId voice);
    const Slot* Find(engine::VoiceId voice) const;
    void Release(Slot& slot);

    std::array<Slot, kVoices> slots_;
    std::vector<float> silence_;
    Mix_Chunk* silentChunk_ = nullptr;
    std::atomic<float> masterVolume_{1};
    std::atomic<bool> masterPaused_{false};
    engine::VoiceId lastId_ = engine::kNoVoice;
};

// The mixer the game plays through: the device's, or, when no device opens, a silent one
// after one log line that says so.
std::unique_ptr<engine::AudioMixer> OpenAudioOrSilence();

}  // namespace platform
