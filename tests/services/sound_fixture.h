#pragma once
// A world with a silent mixer that records what plays, clips of known lengths under "Sounds",
// and a sound player object with its main loop source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace services_test {

using test_support::Clip;

class SoundFixture : public test_support::HeadlessTest {
protected:
    SoundFixture() {
        mixer = &test_support::InstallSilentMixer(world);
        squish = Clip("Squish", 2.0f);
        pop = Clip("Pop", 0.5f);
        world.resources().Add("Sounds/Squish", squish);
        world.resources().Add("Sounds/Pop", pop);
    }

    // The player object with a main loop source and a one-shot source, both muteable.
    template <class Player>
    Player* MakePlayer() {
        // Works for any player type with these two source members and a sources list. Each call
        // makes a new object, so a test may hold several players.
        engine::Object* o = world.CreateObject("SoundPlayer");
        auto* player = o->AddComponent<Player>();
        for (auto* handle : {&player->loopSoundSource, &player->oneShotSoundsSource}) {
            // The word template is required here because the type of o->CreateChild is used inside
            // a function template.
            auto* source = o->CreateChild("Source")->template AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            *handle = source;
            player->sources.push_back(source);
        }
        return player;
    }

    // Rounds to whole frames at 60 per second, so 1.4 s is 84 frames.
    void Seconds(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Voices that play the clip now.
    size_t Voices(const std::string& clip) const {
        size_t count = 0;
        for (const engine::MixerCall& call : mixer->calls()) {
            // The record keeps calls whose voices have ended, so each must also still be active to
            // count.
            if (call.kind == engine::MixerCall::Kind::Play && call.clip == clip &&
                mixer->IsActive(call.voice))
                ++count;
        }
        return count;
    }
    bool Looping(const std::string& clip) const {
        for (const engine::MixerCall& call : mixer->calls()) {
            // Gives null for a voice that is gone, hence the test before its settings are read.
            const auto* voice = mixer->FindVoice(call.voice);
            if (call.kind == engine::MixerCall::Kind::Play && call.clip == clip && voice &&
                voice->settings.loop)
                return true;
        }
        return false;
    }

    engine::NullAudioMixer* mixer = nullptr;
    std::shared_ptr<engine::AudioClip> squish;
    std::shared_ptr<engine::AudioClip> pop;
};

}  // namespace services_test
