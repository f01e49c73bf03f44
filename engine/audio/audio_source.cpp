/*
 * Turns one source's settings into calls on the mixer, which is looked up through the world at
 * each use and may be absent. The source keeps the clip's voice id and a list of one-shot voices
 * with their own scales; ForEachVoice carries a change of volume, mute, pitch or pause to both.
 * Settings are stored even without a mixer, and voices started later pick them up. Pausing belongs
 * to the source as a whole, not to single voices.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

AudioMixer* AudioSource::mixer() const {
    AudioSystem* system = world().GetSystem<AudioSystem>();
    return system ? &system->mixer() : nullptr;
}

template <class Fn>
void AudioSource::ForEachVoice(Fn&& fn) const {
    // The id stays set after the clip has played out, so a voice passed on here may already have
    // ended; stale ids control nothing.
    if (voice_ != kNoVoice) fn(voice_, 1.0f);
    for (const OneShot& shot : oneShots_) fn(shot.voice, shot.volumeScale);
}

void AudioSource::DropFinishedOneShots(AudioMixer& mixer) {
    // Runs when a new one-shot starts, which keeps the list from growing with each sound played.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer.IsActive(shot.voice); });
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its voice playing.
    if (clip == clip_) return;
    if (AudioMixer* m = mixer(); m && voice_ != kNoVoice) m->Stop(voice_);
    voice_ = kNoVoice;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioMixer* m = mixer();
    if (!m) return;
    // The scale is applied anew for each voice: at volume 0.5 a one-shot scaled by 0.5 gets 0.25,
    // the clip itself 0.5.
    ForEachVoice([&](VoiceId v, float scale) { m->SetVolume(v, EffectiveVolume(scale)); });
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    AudioMixer* m = mixer();
    if (!m) return;
    ForEachVoice([&](VoiceId v, float scale) { m->SetVolume(v, EffectiveVolume(scale)); });
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    AudioMixer* m = mixer();
    if (!m) return;
    ForEachVoice([&](VoiceId v, float) { m->SetPitch(v, pitch_); });
}

void AudioSource::SetLoop(bool loop) {
    if (loop_ == loop) return;
    loop_ = loop;
    if (AudioMixer* m = mixer(); m && voice_ != kNoVoice) m->SetLoop(voice_, loop_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        log::Warning("Can not play a disabled audio source on \"" + gameObject().name() + "\"");
        return;
    }
    AudioMixer* m = mixer();
    if (!m || !clip_) return;
    if (voice_ != kNoVoice) m->Stop(voice_);
    // Play ends a pause for the whole source. The one-shots must resume here, since with the flag
    // cleared a later UnPause would return early and leave them held.
    if (paused_) {
        paused_ = false;
        for (const OneShot& shot : oneShots_) m->SetPaused(shot.voice, false);
    }
    voice_ = m->Play(clip_, {EffectiveVolume(1), pitch_, loop_});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        log::Warning("Can not play a disabled audio source on \"" + gameObject().name() + "\"");
        return;
    }
    AudioMixer* m = mixer();
    if (!m || !clip) return;
    DropFinishedOneShots(*m);
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId voice = m->Play(std::move(clip), {EffectiveVolume(scale), pitch_, false});
    if (voice == kNoVoice) return;
    // A voice starts out running, so one begun during a pause is held until UnPause or Play
    // releases it.
    if (paused_) m->SetPaused(voice, true);
    oneShots_.push_back({voice, scale});
}

void AudioSource::Stop() {
    if (AudioMixer* m = mixer()) ForEachVoice([&](VoiceId v, float) { m->Stop(v); });
    voice_ = kNoVoice;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    if (AudioMixer* m = mixer()) ForEachVoice([&](VoiceId v, float) { m->SetPaused(v, true); });
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioMixer* m = mixer()) ForEachVoice([&](VoiceId v, float) { m->SetPaused(v, false); });
}

bool AudioSource::isPlaying() const {
    AudioMixer* m = mixer();
    if (!m || paused_) return false;
    // Having an id is not enough: a clip that does not loop may have played out.
    if (voice_ != kNoVoice && m->IsActive(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return m->IsActive(shot.voice); });
}

float AudioSource::time() const {
    AudioMixer* m = mixer();
    return m && voice_ != kNoVoice ? static_cast<float>(m->Position(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    // Stop also clears the pause, so a source enabled again begins its clip from the start.
    Stop();
}

}  // namespace engine
