/*
 * Registers the player under its own type and as the SoundPlayerApi, and plays each one-shot on an
 * object set to be destroyed after the clip's length. CreateSoundPlayer builds the player together
 * with its loop source.
 */
#include "services/sound_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace services {

SoundPlayer* SoundPlayer::Instance() {
    return engine::Instance<SoundPlayer>::Get();
}

void SoundPlayer::Awake() {
    engine::Instance<SoundPlayer>::Set(this);
    engine::Instance<core::SoundPlayerApi>::Set(this);
    GetAllSounds();
}

// The catalogue only gates the call: the clip passed in is what plays, even if the catalogue holds
// another of that name.
void SoundPlayer::PlaySound(const SoundClip& clip) {
    if (!CatalogueClip(clip)) return;
    CreateOneShotObject(clip, clip->name());
}

void SoundPlayer::CreateOneShotObject(const SoundClip& clip, const std::string& postfix) {
    // Checked again because this method can be called directly, past PlaySound's catalogue check.
    if (!clip) return;
    engine::AudioSource* source = MakeSourceObject("OneShotObject_" + postfix);
    source->SetClip(clip);
    source->Play();
    world().Destroy(&source->gameObject(), clip->length());
}

SoundPlayer* CreateSoundPlayer(engine::World& world) {
    engine::Object* object = world.CreateObject("SoundPlayer");
    world.BeginConstruction();
    auto* loop = object->CreateChild("LoopSound")->AddComponent<engine::AudioSource>();
    loop->playOnAwake = false;
    auto* player = object->AddComponent<SoundPlayer>();
    player->loopSoundSource = loop;
    player->sources.push_back(loop);
    world.EndConstruction();
    return player;
}

}  // namespace services
