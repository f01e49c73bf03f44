#pragma once
// What the two sound players share: the catalogue of every clip under "Sounds" by clip name, the
// main loop (started at once or after a delay in game time), extra loops by postfix, muting,
// and the loop's pitch and volume. Every problem is a warning in the log; the game goes on
// silently.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound_api.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace services {

using core::SoundClip;

class SoundPlayerBase : public core::SoundPlayerApi {
public:
    static constexpr std::string_view kSoundsFolder = "Sounds/";

    engine::Handle<engine::AudioSource> oneShotSoundsSource;
    engine::Handle<engine::AudioSource> loopSoundSource;
    // The sources MuteSounds reaches.
    std::vector<engine::Handle<engine::AudioSource>> sources;
    std::map<std::string, SoundClip, std::less<>> sounds;
    bool isSoundMuted = false;
    float delayedLoopPlay = 0;
    float delayedPlay = 0;
    SoundClip delayedClip;
    SoundClip delayedLoopClip;
    // A delayed loop is pending, or was started by its delay.
    bool canStop = false;
    std::map<std::string, engine::Handle<engine::Object>, std::less<>> loopObjectsList;

    void PlayLoopSound(const SoundClip& clip, float delay, const std::string& postfix) override;
    void CreateLoopObject(const SoundClip& clip, const std::string& postfix);
    void StopLoopSound(const std::string& postfix) override;
    void StopDelayedSound();
    void MuteSounds(bool flag);
    void SetLoopPitch(float value);
    void SetLoopVolume(float value);
    // Fills the catalogue from the resources under "Sounds". Two clips of one name keep the
    // first (in path order) and log the second.
    void GetAllSounds();

    void Update() override;

protected:
    // The catalogue's clip of the clip's name, or null after logging why nothing plays.
    SoundClip CatalogueClip(const SoundClip& clip) const;
    SoundClip CatalogueClip(std::string_view name) const;
    // A child object with its own source, not playing yet.
    engine::AudioSource* MakeSourceObject(const std::string& name);
};

}  // namespace services
