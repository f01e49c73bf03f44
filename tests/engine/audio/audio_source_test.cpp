// Sources drive the mixer: what plays, pauses and stops, and that sources of hidden or destroyed
// objects fall silent. The null mixer records the calls and advances voices by the frame time.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::MixerCall;
using Kind = engine::MixerCall::Kind;

// A silent clip of the given length; the null mixer only looks at its length.
std::shared_ptr<const AudioClip> MakeClip(const char* name, float seconds) {
    // At 1000 samples a second the sample count equals the length in milliseconds: 0.35 s gives
    // 350.
    const int rate = 1000;
    return std::make_shared<AudioClip>(name, std::vector<float>(size_t(seconds * rate), 0.0f), rate,
                                       1);
}

// World is declared before the runner, which is built with a reference to it and is destroyed
// first. The mixer and system pointers are set in the constructor body and are not owned by the
// fixture.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        mixer = &test_support::InstallSilentMixer(world);
        system = world.GetSystem<engine::AudioSystem>();
    }

    AudioSource* MakeSource(const char* objectName) {
        auto* source = world.CreateObject(objectName)->AddComponent<AudioSource>();
        // Keeps the source silent until the test calls Play, so the calls recorded by the mixer
        // are the test's own, from the first one on.
        source->playOnAwake = false;
        return source;
    }

    // Reduces the recorded calls to their kinds, in order, so that a test can compare a whole
    // sequence and notice an extra call too.
    std::vector<Kind> CallKinds() const {
        std::vector<Kind> kinds;
        for (const MixerCall& c : mixer->calls()) kinds.push_back(c.kind);
        return kinds;
    }

    engine::World world;
    // Each frame lasts 0.1 s, so the frame counts in the tests are tenths of a second.
    platform::HeadlessRunner runner{world, 0.1};
    engine::NullAudioMixer* mixer;
    engine::AudioSystem* system;
};

TEST_F(AudioSourceTest, PlayPauseStopReachTheMixerAndIsPlayingFollows) {
    AudioSource* source = MakeSource("Music");
    source->SetClip(MakeClip("calm", 10));
    source->SetLoop(true);

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    runner.RunFrames(3);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    runner.RunFrames(5);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4) << "a paused voice holds its place";

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Stop must remove the voice; isPlaying alone is false for a paused one as well.
    EXPECT_EQ(mixer->activeVoiceCount(), 0u);

    // The full list: each of the four controls reaches the mixer once, and setting the clip or the
    // loop adds no call.
    EXPECT_EQ(CallKinds(), (std::vector{Kind::Play, Kind::Pause, Kind::Resume, Kind::Stop}));
    EXPECT_EQ(mixer->calls().front().clip, "calm");
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWhileTheLoopWraps) {
    AudioSource* source = MakeSource("Player");
    source->SetClip(MakeClip("squish", 1.0f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(MakeClip("coin", 0.35f));
    // One frame between the coins puts their ends at 0.35 s and 0.45 s, so the check at 0.4 s
    // falls between them.
    runner.RunFrame();
    source->PlayOneShot(MakeClip("coin", 0.35f));
    EXPECT_EQ(mixer->activeVoiceCount(), 3u) << "the second coin overlaps the first";

    runner.RunFrames(3);  // 0.4 s: the first coin is over, the second is not
    EXPECT_EQ(mixer->activeVoiceCount(), 2u);
    runner.RunFrames(8);  // 1.2 s: both coins over, the loop wrapped
    EXPECT_EQ(mixer->activeVoiceCount(), 1u);
    EXPECT_TRUE(source->isPlaying());
    // 1.2 s into a looping clip of 1 s is 0.2 s into its second round.
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);

    source->SetLoop(false);
    // 0.8 s of the round are left, so ten frames carry the voice past the end of the clip.
    runner.RunFrames(10);
    EXPECT_FALSE(source->isPlaying()) << "a loop switched off plays out";
}

// No clip is set on the source, so the one-shot alone makes isPlaying true. Four frames are 0.4 s,
// clear of the clip's end at 0.3 s.
TEST_F(AudioSourceTest, AOneShotKeepsTheSourcePlayingUntilItEnds) {
    AudioSource* source = MakeSource("OneShotObject_coin");
    source->PlayOneShot(MakeClip("coin", 0.3f));
    EXPECT_TRUE(source->isPlaying());
    runner.RunFrames(4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndPitchReachEveryPlayingVoice) {
    AudioSource* source = MakeSource("Player");
    source->SetClip(MakeClip("squish", 5));
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(MakeClip("pop", 5), 0.5f);
    // The voice ids come from the recorded calls, so the order matters: the loop was started
    // first, the one-shot second.
    const engine::VoiceId loopVoice = mixer->calls()[0].voice;
    const engine::VoiceId shotVoice = mixer->calls()[1].voice;
    // A one-shot's volume is the source's times its own scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(mixer->FindVoice(shotVoice)->settings.volume, 0.4f);

    source->SetPitch(1.5f);
    source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(mixer->FindVoice(loopVoice)->settings.pitch, 1.5f);
    EXPECT_FLOAT_EQ(mixer->FindVoice(shotVoice)->settings.pitch, 1.5f);
    EXPECT_FLOAT_EQ(mixer->FindVoice(loopVoice)->settings.volume, 0.5f);
    // The one-shot keeps its scale of 0.5 when the source changes later: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(mixer->FindVoice(shotVoice)->settings.volume, 0.25f);

    // Mute silences the voices in the mixer but leaves the source's volume alone, which is how 0.5
    // comes back afterwards.
    source->SetMute(true);
    EXPECT_FLOAT_EQ(mixer->FindVoice(loopVoice)->settings.volume, 0.0f);
    EXPECT_FLOAT_EQ(mixer->FindVoice(shotVoice)->settings.volume, 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "muted sources go on playing";
    source->SetMute(false);
    EXPECT_FLOAT_EQ(mixer->FindVoice(loopVoice)->settings.volume, 0.5f);

    // Values out of range are clamped, not refused: a negative pitch becomes 0, a volume above 1
    // becomes 1.
    source->SetPitch(-1);
    EXPECT_FLOAT_EQ(source->pitch(), 0.0f);
    source->SetVolume(2);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOneThatPlays) {
    AudioSource* source = MakeSource("Player");
    source->SetClip(MakeClip("squish_a", 5));
    source->Play();
    source->SetClip(MakeClip("squish_b", 5));
    // Setting a clip stops the old voice but does not start the new one; that takes another Play.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_EQ(mixer->calls().back().clip, "squish_b");
    EXPECT_EQ(mixer->activeVoiceCount(), 1u);
}

TEST_F(AudioSourceTest, HiddenOrDestroyedObjectsStopTheirSources) {
    AudioSource* hidden = MakeSource("Hidden");
    hidden->SetClip(MakeClip("squish", 5));
    hidden->SetLoop(true);
    hidden->Play();
    hidden->PlayOneShot(MakeClip("pop", 5));
    AudioSource* destroyed = MakeSource("Destroyed");
    destroyed->SetClip(MakeClip("music", 5));
    destroyed->Play();
    // Two voices belong to the hidden object, its loop and its one-shot, and one to the object to
    // be destroyed.
    ASSERT_EQ(mixer->activeVoiceCount(), 3u);

    // Hiding silences both voices at once, before any frame runs; the destroyed object is checked
    // after a frame.
    hidden->gameObject().SetActive(false);
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_EQ(mixer->activeVoiceCount(), 1u);

    world.Destroy(&destroyed->gameObject());
    runner.RunFrame();
    EXPECT_EQ(mixer->activeVoiceCount(), 0u);

    engine::LogCapture log;
    // A hidden source refuses to play: it logs the object's name and starts no voice.
    hidden->Play();
    EXPECT_EQ(mixer->activeVoiceCount(), 0u);
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source on \"Hidden\""));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsShownAgain) {
    engine::Object* object = world.CreateObject("Ambient");
    // Hidden before the source is added, so that nothing can start before the clip is set.
    // playOnAwake keeps its default here, unlike in MakeSource.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(MakeClip("music", 5));
    EXPECT_EQ(mixer->activeVoiceCount(), 0u);

    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Showing the object again starts the clip anew, and the voice from the first showing must not
    // be left beside it.
    EXPECT_EQ(mixer->activeVoiceCount(), 1u);
}

TEST_F(AudioSourceTest, TheListenerPausesEverythingAndSetsTheMasterVolume) {
    AudioSource* source = MakeSource("Music");
    source->SetClip(MakeClip("music", 5));
    source->Play();
    system->listener().SetVolume(0);
    system->listener().SetPause(true);
    // While the listener is paused the voices hold their place, so the time stays 0 through five
    // frames.
    runner.RunFrames(5);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "the listener's pause is not the source's";

    system->listener().SetPause(false);
    runner.RunFrames(2);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
    // A master volume of 0 only silences: the time above still moved on by 0.2 s.
    EXPECT_FLOAT_EQ(mixer->masterVolume(), 0.0f);
    system->listener().SetVolume(3);
    EXPECT_FLOAT_EQ(system->listener().volume(), 1.0f);
}

TEST(AudioClipTest, LengthAndRefusedLayouts) {
    // 48001 samples in two channels are 24000 whole frames and one sample over; 24000 / 48000
    // gives 0.5 s.
    const AudioClip stereo("s", std::vector<float>(48001, 0.1f), 48000, 2);
    EXPECT_EQ(stereo.frameCount(), 24000u) << "the partial frame is dropped";
    EXPECT_FLOAT_EQ(stereo.length(), 0.5f);

    engine::LogCapture log;
    // Six channels are refused with a log line, and the clip is left empty rather than throwing.
    const AudioClip surround("x", std::vector<float>(600, 0.1f), 48000, 6);
    EXPECT_EQ(surround.frameCount(), 0u);
    EXPECT_TRUE(log.ContainsPart("only mono and stereo play"));
}

}  // namespace
