/*
 * Both PlaySound overloads look the clip up in the base class's catalogue, which Awake fills, so a
 * request made before Awake finds nothing and ends as a warning.
 */
#include "services/audio_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"

namespace services {

AudioPlayer* AudioPlayer::Instance() {
    return engine::Instance<AudioPlayer>::Get();
}

void AudioPlayer::Awake() {
    engine::Instance<AudioPlayer>::Set(this);
    GetAllSounds();
}

void AudioPlayer::PlaySound(std::string_view clipName) {
    if (clipName.empty()) {
        engine::log::Warning("Audioclip not attached to script");
        return;
    }
    const SoundClip sound = CatalogueClip(clipName);
    if (sound && oneShotSoundsSource) oneShotSoundsSource->PlayOneShot(sound);
}

void AudioPlayer::PlaySound(const SoundClip& clip) {
    const SoundClip sound = CatalogueClip(clip);
    // The lookup comes first, so an unknown clip is logged even while the source is busy.
    if (!sound || !oneShotSoundsSource || oneShotSoundsSource->isPlaying()) return;
    oneShotSoundsSource->PlayOneShot(sound);
}

}  // namespace services
