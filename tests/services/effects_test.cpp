/*
 * Checks an effect that starts particles, a sound and a vibration, each at once or after its own
 * delay. The fixture builds the effect on a headless world with a recording mixer and vibrator;
 * tests call it, run frames at 60 to the second and count what the recorders received. Delays are
 * measured in real time, so some tests pause the game or hide the effect while channels are
 * pending. The last part builds a fresh world for each time scale and reads how far a particle
 * system's clock has moved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/vibrator.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_vibration.h"
#include "services/custom_particle_simple.h"
#include "services/particle_no_time_scale.h"
#include "tests/support/headless_world.h"

namespace {

// An effect with two particle systems, a sound and a buzz, on a world whose mixer and vibrator
// write down what they were asked.
class EffectTest : public test_support::HeadlessTest {
protected:
    EffectTest() {
        mixer = &test_support::InstallSilentMixer(world);
        // The host takes ownership of the recorder; the cast keeps a typed pointer to it for
        // reading its calls.
        vibrator = static_cast<platform::RecordingVibration*>(&engine::VibratorHost::Install(
            world, std::make_unique<platform::RecordingVibration>()));
        engine::Object* object = world.CreateObject("Effect");
        effect = object->AddComponent<services::CustomParticle_Simple>();
        for (int i = 0; i < 2; ++i) {
            auto* system = object->CreateChild("Burst")->AddComponent<engine::ParticleSystem>();
            // Neither the particles nor the sound may start by themselves, or the tests could not
            // tell that Play started them.
            system->main.playOnAwake = false;
            effect->particles.emplace_back(system);
        }
        sound = object->AddComponent<engine::AudioSource>();
        sound->playOnAwake = false;
        sound->SetClip(test_support::Clip("Pop", 1.0f));
        effect->soundPLay = sound;
    }

    // Counts every Play call made so far, including sounds that have ended, so a channel that
    // fired twice would show as 2.
    size_t SoundsPlayed() const {
        size_t count = 0;
        for (const engine::MixerCall& call : mixer->calls()) {
            if (call.kind == engine::MixerCall::Kind::Play) ++count;
        }
        return count;
    }
    bool ParticlesPlaying() const {
        for (const auto& system : effect->particles) {
            if (!system->isPlaying()) return false;
        }
        return true;
    }
    void RealSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::NullAudioMixer* mixer = nullptr;
    platform::RecordingVibration* vibrator = nullptr;
    services::CustomParticle_Simple* effect = nullptr;
    engine::AudioSource* sound = nullptr;
};

TEST_F(EffectTest, PlayRunsParticlesSoundAndVibrationTogether) {
    effect->Play();
    EXPECT_TRUE(ParticlesPlaying());
    EXPECT_EQ(SoundsPlayed(), 1u);
    ASSERT_EQ(vibrator->calls().size(), 1u);
    // The test sets no length, so 60 ms is what the effect asks for by default.
    EXPECT_EQ(vibrator->calls()[0].milliseconds, 60);
}

TEST_F(EffectTest, WithoutASoundOrVibrationTheOtherChannelsStillRun) {
    effect->soundPLay = nullptr;
    effect->isVibrateOnPlay = false;
    effect->Play();
    EXPECT_TRUE(ParticlesPlaying());
    EXPECT_EQ(SoundsPlayed(), 0u);
    EXPECT_TRUE(vibrator->calls().empty());
}

TEST_F(EffectTest, ADelayedChannelWaitsRealSecondsAlsoWhileTheGameIsPaused) {
    world.time().timeScale = 0;
    // The delays are for particles, sound and vibration, in that order. Those of zero fire inside
    // the call, before any frame runs; the sound is still silent after 24 frames (0.4 s) and has
    // played after 36 (0.6 s).
    effect->PlayWithDelay(0, 0.5f, 0);
    EXPECT_TRUE(ParticlesPlaying());
    EXPECT_EQ(vibrator->calls().size(), 1u);
    EXPECT_EQ(SoundsPlayed(), 0u);
    RealSeconds(0.4f);
    EXPECT_EQ(SoundsPlayed(), 0u);
    RealSeconds(0.2f);
    EXPECT_EQ(SoundsPlayed(), 1u);
    EXPECT_EQ(vibrator->calls().size(), 1u);  // each channel once
}

TEST_F(EffectTest, HidingTheEffectDropsItsPendingChannels) {
    effect->PlayWithDelay(0.3f, 0.3f, 0.3f);
    // Six frames pass, short of the 0.3 s delay, so all three channels are still pending when the
    // effect is hidden.
    RealSeconds(0.1f);
    effect->gameObject().SetActive(false);
    RealSeconds(0.5f);
    effect->gameObject().SetActive(true);
    // Running on after the effect is shown again proves the channels were dropped, not just held
    // back.
    RealSeconds(0.5f);
    EXPECT_FALSE(effect->particles[0]->isPlaying());
    EXPECT_EQ(SoundsPlayed(), 0u);
    EXPECT_TRUE(vibrator->calls().empty());
}

TEST_F(EffectTest, StopClearsTheParticlesButLetsDelayedChannelsFire) {
    // Gives Stop live particles to clear, so the count of 0 means something.
    effect->particles[0]->Emit(5);
    effect->PlayWithDelay(0, 0.2f, 0.2f);
    effect->Stop();
    EXPECT_EQ(effect->particles[0]->particleCount(), 0);
    RealSeconds(0.3f);
    EXPECT_EQ(SoundsPlayed(), 1u);
    EXPECT_EQ(vibrator->calls().size(), 1u);
}

// The particles' own clock after one real second of frames at a given time scale.
float ParticleTimeAfterOneSecond(float timeScale) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    engine::Object* object = world.CreateObject("Paused");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    // A duration far longer than the run keeps the system's clock from wrapping round within the
    // measured second.
    system->main.duration = 100;
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    // Added after the renderer, which it has already found by the time the next line looks.
    auto* keeper = object->AddComponent<services::ParticleNoTimeScale>();
    EXPECT_EQ(keeper->psRenderer.get(), renderer);
    EXPECT_EQ(renderer->sortingOrder, 1);
    system->Play();
    world.time().timeScale = timeScale;
    runner.RunFrames(60);
    return system->time();
}

TEST(ParticleNoTimeScaleTest, KeepsMovingInRealTimeOnlyWhileTheGameIsPaused) {
    // At 0.005 the real second is added to the scaled one: 1 + 0.005. At 0.01 only the scaled 0.01
    // s remains, so the cutoff for "paused" lies above 0.005 and no higher than 0.01.
    EXPECT_NEAR(ParticleTimeAfterOneSecond(0.005f), 1.005f, 0.01f);
    EXPECT_NEAR(ParticleTimeAfterOneSecond(0.01f), 0.01f, 0.002f);
    EXPECT_NEAR(ParticleTimeAfterOneSecond(0), 1.0f, 0.01f);
}

}  // namespace
