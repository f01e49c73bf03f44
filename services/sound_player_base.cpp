/*
 * Keeps a catalogue of clips by name and runs loops from it. GetAllSounds has to fill the
 * catalogue first, since PlayLoopSound looks its clip up there. A request then goes one of three
 * ways: a delay stores it for Update to count down, a postfix gives it an object of its own, and
 * otherwise it plays on the shared loop source. StopLoopSound takes the same postfix, the empty
 * one covering both the main loop and a pending delay.
 */
#include "services/sound_player_base.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace services {
namespace {

constexpr const char* kNoClip = "Audioclip not attached to script";
constexpr const char* kUnknownClip = "Can't find audioclip with name : ";

}  // namespace

SoundClip SoundPlayerBase::CatalogueClip(const SoundClip& clip) const {
    if (!clip) {
        engine::log::Warning(kNoClip);
        return nullptr;
    }
    return CatalogueClip(clip->name());
}

SoundClip SoundPlayerBase::CatalogueClip(std::string_view name) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto it = sounds.find(name);
    if (it == sounds.end()) {
        engine::log::Warning(kUnknownClip + std::string(name));
        return nullptr;
    }
    return it->second;
}

engine::AudioSource* SoundPlayerBase::MakeSourceObject(const std::string& name) {
    engine::Object* object = world().CreateObject(name, &gameObject());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

void SoundPlayerBase::GetAllSounds() {
    const engine::Resources& resources = world().resources();
    for (const std::string& path : resources.List(kSoundsFolder)) {
        if (!resources.Has<engine::AudioClip>(path)) continue;
        SoundClip clip = resources.Load<engine::AudioClip>(path);
        // try_emplace leaves an existing entry alone, which is what keeps the first clip of a
        // name.
        const auto [it, added] = sounds.try_emplace(clip->name(), clip);
        if (!added) {
            engine::log::Warning("Two sounds are named \"" + clip->name() + "\": \"" + path +
                                 "\" is left out, the first one plays");
        }
    }
    if (sounds.empty()) engine::log::Warning("Can't find sounds in dir _assets/Resources/Sounds_!");
}

void SoundPlayerBase::PlayLoopSound(const SoundClip& clip, float delay,
                                    const std::string& postfix) {
    const SoundClip sound = CatalogueClip(clip);
    if (!sound) return;
    if (delay != 0) {
        // There is one slot for a delayed loop, so a new delayed request replaces a pending one.
        delayedLoopPlay = delay;
        delayedLoopClip = sound;
        canStop = true;
        return;
    }
    if (!postfix.empty()) {
        CreateLoopObject(sound, postfix);
        return;
    }
    // A main loop that is already playing is left alone, even when another clip is asked for;
    // StopLoopSound has to come first.
    if (!loopSoundSource || loopSoundSource->isPlaying()) return;
    loopSoundSource->SetClip(sound);
    loopSoundSource->SetLoop(true);
    loopSoundSource->Play();
}

void SoundPlayerBase::CreateLoopObject(const SoundClip& clip, const std::string& postfix) {
    if (const auto it = loopObjectsList.find(postfix); it != loopObjectsList.end()) {
        const engine::Object* existing = it->second.get();
        const auto* source = existing ? existing->GetComponent<engine::AudioSource>() : nullptr;
        // The same loop asked for again goes on as it is; another clip takes the postfix over,
        // so the first loop can never be left playing with nothing to stop it by.
        if (source && source->clip() == clip) return;
        // Destroy comes before erase because the handle to the object lives in the entry being
        // erased.
        if (existing) world().Destroy(it->second.get());
        loopObjectsList.erase(it);
    }
    engine::AudioSource* source = MakeSourceObject("LoopSoundObject_" + postfix);
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    loopObjectsList.emplace(postfix, &source->gameObject());
}

void SoundPlayerBase::Update() {
    if (delayedLoopPlay > 0 && canStop) {
        // With a delay of 0.5 and frames of 0.2 seconds the remainder goes 0.3, 0.1, -0.1, so the
        // loop starts on the third frame.
        delayedLoopPlay -= world().time().deltaTime;
        if (delayedLoopPlay <= 0) {
            delayedLoopPlay = 0;
            // A delay of 0 sends the stored clip down the immediate path; any other value would
            // store it again.
            PlayLoopSound(delayedLoopClip, 0, "");
        }
    }
}

void SoundPlayerBase::StopLoopSound(const std::string& postfix) {
    if (postfix.empty()) {
        if (loopSoundSource) {
            loopSoundSource->Stop();
            loopSoundSource->SetLoop(false);
            loopSoundSource->SetClip(nullptr);
        }
        if (canStop) StopDelayedSound();
        return;
    }
    const auto it = loopObjectsList.find(postfix);
    if (it == loopObjectsList.end()) return;
    // The object may already be gone, in which case only the entry is removed.
    if (it->second) world().Destroy(it->second.get());
    loopObjectsList.erase(it);
}

void SoundPlayerBase::StopDelayedSound() {
    canStop = false;
    delayedLoopPlay = 0;
    delayedLoopClip = nullptr;
}

void SoundPlayerBase::MuteSounds(bool flag) {
    for (const auto& source : sources) {
        if (source) source->SetMute(flag);
    }
}

void SoundPlayerBase::SetLoopPitch(float value) {
    if (loopSoundSource) loopSoundSource->SetPitch(value);
}

// Unlike the pitch, which touches the main loop alone, the volume also reaches the loops started
// by postfix.
void SoundPlayerBase::SetLoopVolume(float value) {
    if (loopSoundSource) loopSoundSource->SetVolume(value);
    for (const auto& [postfix, object] : loopObjectsList) {
        if (!object) continue;
        if (auto* source = object->GetComponent<engine::AudioSource>()) source->SetVolume(value);
    }
}

}  // namespace services
