/*
 * Simulates playback by keeping a position for each voice and moving it on in Update. A voice is
 * active as long as it is in the map: Stop erases it, and so does Update when it plays out. Calls
 * with a stale id change no voice but are still recorded, with an empty clip name. Master volume
 * is just stored, while master pause halts Update.
 */
#include "engine/audio/null_audio_mixer.h"

#include <cmath>

namespace engine {

VoiceId NullAudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return kNoVoice;
    // Counting up before use makes the first id 1, since 0 is kNoVoice.
    const VoiceId id = ++lastId_;
    voices_.emplace(id, Voice{std::move(clip), settings});
    // Comes after the insertion because Record looks up the clip's name through the id.
    Record(MixerCall::Kind::Play, id, settings.volume);
    return id;
}

void NullAudioMixer::Stop(VoiceId voice) {
    // Recorded before the erase, while the voice's clip name can still be found.
    Record(MixerCall::Kind::Stop, voice, 0);
    voices_.erase(voice);
}

void NullAudioMixer::SetPaused(VoiceId voice, bool paused) {
    Record(paused ? MixerCall::Kind::Pause : MixerCall::Kind::Resume, voice, paused ? 1.f : 0.f);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioMixer::SetVolume(VoiceId voice, float volume) {
    Record(MixerCall::Kind::SetVolume, voice, volume);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.volume = volume;
}

void NullAudioMixer::SetPitch(VoiceId voice, float pitch) {
    Record(MixerCall::Kind::SetPitch, voice, pitch);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.pitch = pitch;
}

void NullAudioMixer::SetLoop(VoiceId voice, bool loop) {
    Record(MixerCall::Kind::SetLoop, voice, loop ? 1.f : 0.f);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.loop = loop;
}

double NullAudioMixer::Position(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    return v ? v->position : 0.0;
}

void NullAudioMixer::SetMasterVolume(float volume) {
    Record(MixerCall::Kind::SetMasterVolume, kNoVoice, volume);
    masterVolume_ = volume;
}

void NullAudioMixer::SetMasterPaused(bool paused) {
    Record(MixerCall::Kind::SetMasterPaused, kNoVoice, paused ? 1.f : 0.f);
    masterPaused_ = paused;
}

void NullAudioMixer::Update(double realSeconds) {
    // Returning here leaves the voices' own pause flags untouched.
    if (masterPaused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const double length = v.clip->length();
        if (!v.paused) v.position += realSeconds * v.settings.pitch;
        // A looping clip of zero length counts as played out too, since it could not be wrapped:
        // fmod by zero gives NaN.
        const bool playedOut = v.position >= length && (!v.settings.loop || length <= 0);
        if (playedOut) {
            it = voices_.erase(it);
            continue;
        }
        // A looping 2 s clip at 1.9 s and pitch 2 reaches 2.5 s after a 0.3 s frame and goes on
        // from 0.5 s.
        if (v.position >= length) v.position = std::fmod(v.position, length);
        ++it;
    }
}

const NullAudioMixer::Voice* NullAudioMixer::FindVoice(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioMixer::Record(MixerCall::Kind kind, VoiceId voice, float value) {
    if (!recordCalls_) return;
    std::string clip;
    if (const Voice* v = FindVoice(voice)) clip = v->clip->name();
    calls_.push_back({kind, voice, std::move(clip), value});
}

}  // namespace engine
