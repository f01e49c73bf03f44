// The sound players: one-shots, the main loop with its delay, extra loops by postfix, the
// catalogue and its warnings.
#include "services/sound_player.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services/audio_player.h"
#include "tests/services/sound_fixture.h"

namespace {

using services::AudioPlayer;
using services::SoundPlayer;
using services_test::SoundFixture;

using SoundPlayerTest = SoundFixture;

// Compares the two players on the same 2 s clip, asked for again after 0.5 s while the first is
// still sounding.
TEST_F(SoundPlayerTest, OneShotsOverlapOnTheSoundPlayerButNotOnTheSingleSourcePlayer) {
    SoundPlayer* many = MakePlayer<SoundPlayer>();
    many->PlaySound(squish);
    Seconds(0.5f);
    many->PlaySound(squish);
    EXPECT_EQ(Voices("Squish"), 2u);
    // Each one-shot has its own object, gone once its clip has played out.
    EXPECT_EQ(world.Find("OneShotObject_Squish")->parent(), &many->gameObject());
    // The second sound began at 0.5 s and ends at 2.5 s. This wait goes to 3.1 s, which leaves
    // time for both objects to be removed.
    Seconds(2.6f);
    EXPECT_EQ(Voices("Squish"), 0u);
    EXPECT_EQ(world.Find("OneShotObject_Squish"), nullptr);

    // The first player's voices have all ended by now, so the counts below belong to this one
    // alone.
    AudioPlayer* single = MakePlayer<AudioPlayer>();
    single->PlaySound(squish);
    Seconds(0.5f);
    single->PlaySound(squish);
    EXPECT_EQ(Voices("Squish"), 1u) << "a clip passed in waits for the source to fall silent";
    single->PlaySound("Squish");
    EXPECT_EQ(Voices("Squish"), 2u) << "a clip asked for by name plays over it";
}

// One case of the delay table: the game speed, whether the loop is stopped before it starts, how
// long to wait, and whether it should then be playing.
struct DelayRow {
    const char* what;
    float timeScale;
    bool stopFirst;
    float waitSeconds;
    bool playing;
};

// The waits of 1.4 s and 1.6 s lie on either side of the 1.5 s delay. With game time stopped, even
// 3 s of frames bring the start no closer.
TEST_F(SoundPlayerTest, DelayedMainLoopCountsGameTime) {
    const DelayRow rows[] = {
        {"not before its delay", 1, false, 1.4f, false},
        {"starts after 1.5 s", 1, false, 1.6f, true},
        {"stopping before the delay cancels it", 1, true, 3, false},
        {"game time stopped: never starts", 0, false, 3, false},
    };
    for (const DelayRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets a player of its own, so a delay left pending by one row cannot start a
        // sound in another.
        SoundPlayer* player = MakePlayer<SoundPlayer>();
        world.time().timeScale = row.timeScale;
        player->PlayLoopSound(squish, 1.5f, "");
        if (row.stopFirst) player->StopLoopSound("");
        Seconds(row.waitSeconds);
        EXPECT_EQ(player->loopSoundSource->isPlaying(), row.playing);
        EXPECT_EQ(Looping("Squish"), row.playing);
        player->StopLoopSound("");
        // The frame after this lets the removal finish. Game time is set running again first, for
        // the benefit of the next row.
        world.Destroy(&player->gameObject());
        world.time().timeScale = 1;
        runner.RunFrame();
    }
}

TEST_F(SoundPlayerTest, MainLoopKeepsItsClipUntilStopped) {
    SoundPlayer* player = MakePlayer<SoundPlayer>();
    player->PlayLoopSound(squish, 0, "");
    // A request for another clip is ignored while the main loop holds one, so squish stays until
    // it is stopped.
    player->PlayLoopSound(pop, 0, "");
    runner.RunFrame();
    EXPECT_EQ(player->loopSoundSource->clip(), squish);
    EXPECT_EQ(Voices("Pop"), 0u);
    player->StopLoopSound("");
    // Checked without running a frame: stopping has to drop the clip and the loop flag at once.
    EXPECT_EQ(player->loopSoundSource->clip(), nullptr);
    EXPECT_FALSE(player->loopSoundSource->loop());
    EXPECT_EQ(Voices("Squish"), 0u);
}

TEST_F(SoundPlayerTest, ExtraLoopsByPostfixAreAlwaysStoppable) {
    SoundPlayer* player = MakePlayer<SoundPlayer>();
    // A postfix gives the loop an object of its own, named from it, apart from the player's main
    // source.
    player->PlayLoopSound(squish, 0, "Bubbles");
    player->PlayLoopSound(squish, 0, "Bubbles");  // asked again: the same loop goes on
    runner.RunFrame();
    EXPECT_EQ(Voices("Squish"), 1u);
    ASSERT_NE(world.Find("LoopSoundObject_Bubbles"), nullptr);

    // Another clip on a postfix in use takes it over; the first loop does not play on unheld.
    player->PlayLoopSound(pop, 0, "Bubbles");
    runner.RunFrame();
    EXPECT_EQ(Voices("Squish"), 0u);
    EXPECT_TRUE(Looping("Pop"));
    // The new loop replaced the old entry rather than joining it. A leftover entry would mean a
    // loop that a stop by postfix might not reach.
    EXPECT_EQ(player->loopObjectsList.size(), 1u);

    // The volume must reach loops created while playing, not just the main source.
    player->SetLoopVolume(0.5f);
    EXPECT_FLOAT_EQ(
        world.Find("LoopSoundObject_Bubbles")->GetComponent<engine::AudioSource>()->volume(), 0.5f);

    player->StopLoopSound("Other");  // no such loop: nothing happens
    EXPECT_TRUE(Looping("Pop"));
    player->StopLoopSound("Bubbles");
    runner.RunFrame();
    EXPECT_EQ(mixer->activeVoiceCount(), 0u);
    EXPECT_TRUE(player->loopObjectsList.empty());
}

TEST_F(SoundPlayerTest, UnknownOrMissingClipsAreWarningsAndPlayNothing) {
    engine::LogCapture log;
    SoundPlayer* player = MakePlayer<SoundPlayer>();
    player->PlaySound(nullptr);
    // A real clip, but not one in the catalogue. The player looks it up by name and refuses it, so
    // having the clip in hand is not enough.
    player->PlayLoopSound(services_test::Clip("Stranger", 1), 0, "");
    EXPECT_TRUE(log.Contains("Audioclip not attached to script"));
    EXPECT_TRUE(log.Contains("Can't find audioclip with name : Stranger"));
    EXPECT_EQ(mixer->activeVoiceCount(), 0u);
}

TEST_F(SoundPlayerTest, CatalogueKeepsTheFirstOfTwoClipsWithOneName) {
    engine::LogCapture log;
    // Added before the player is made, so that its catalogue meets both clips. Entries go by the
    // clip's own name, not by the resource path, so three resources give two entries and the 2 s
    // squish stays.
    world.resources().Add("Sounds/Squish_copy", services_test::Clip("Squish", 0.1f));
    SoundPlayer* player = MakePlayer<SoundPlayer>();
    EXPECT_EQ(player->sounds.size(), 2u);
    EXPECT_EQ(player->sounds.at("Squish"), squish);
    EXPECT_TRUE(log.ContainsPart("Two sounds are named \"Squish\""));
}

// Uses a bare world, since the fixture would already have put clips in the folder. Creating the
// component is enough to bring the message.
TEST(SoundCatalogue, EmptySoundsFolderIsReported) {
    engine::LogCapture log;
    engine::World world;
    world.CreateObject("SoundPlayer")->AddComponent<SoundPlayer>();
    EXPECT_TRUE(log.Contains("Can't find sounds in dir _assets/Resources/Sounds_!"));
}

TEST_F(SoundPlayerTest, MuteReachesEveryListedSource) {
    SoundPlayer* player = MakePlayer<SoundPlayer>();
    // Works on the sources list, into which MakePlayer has put both the loop source and the
    // one-shot source.
    player->MuteSounds(true);
    EXPECT_TRUE(player->loopSoundSource->mute());
    EXPECT_TRUE(player->oneShotSoundsSource->mute());
    player->MuteSounds(false);
    EXPECT_FALSE(player->loopSoundSource->mute());
}

TEST_F(SoundPlayerTest, SceneSoundPlayerHasItsLoopSourceAndCatalogue) {
    // Uses the factory instead of MakePlayer, so the loop source, its place in the mute list and
    // the catalogue must all come from the service's own set-up.
    SoundPlayer* player = services::CreateSoundPlayer(world);
    EXPECT_EQ(SoundPlayer::Instance(), player);
    EXPECT_EQ(player->sounds.size(), 2u);
    player->PlayLoopSound(squish, 0, "");
    EXPECT_TRUE(Looping("Squish"));
    player->MuteSounds(true);
    EXPECT_TRUE(player->loopSoundSource->mute());
}

}  // namespace
