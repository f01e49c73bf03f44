// The play screen: coins for squishing at the rate that rises with the touch, the three timed
// bonuses with their saved timers and stars, the screen's stop, and its panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/tab.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen_sleep.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "platform/headless/recording_screen_sleep.h"
#include "slime/bonus_star.h"
#include "slime/btn_slime_sound.h"
#include "tests/slime/play_screen_fixture.h"

namespace {

using slime_test::PlayScreenFixture;

// Runs the play screen frame by frame with simulated touches and direct calls, and compares coins,
// timers, stars, panels and sliders with what the rules give. TouchSchedule is a second statement
// of the coin rule that TouchCoins steps beside the game, so that the two totals can be compared.
// The store plays the part of an earlier run: values written there must be picked up when the
// screen starts or opens. Each test builds its own screen with BuildPlayScreen, and those that
// need it running open it before they press or wait.
constexpr float kFrame = 1.0f / 60.0f;

// The touch-coin rule in words: a coin at once when the countdown is out, which then restarts
// at 1; otherwise the countdown runs at 3 per second rising by 0.5 per second of touch to 6,
// times the bonus multiplier. A release resets the touch time, never the countdown.
struct TouchSchedule {
    // Starts at 0, so the first held frame pays.
    float countdown = 0;
    float touch = 0;
    int coins = 0;
    void Frame(bool held, float multiplier) {
        // Returns before the countdown is touched, so what is left of it carries over to the next
        // touch.
        if (!held) {
            touch = 0;
            return;
        }
        touch += kFrame;
        // The paying frame does not count down, and the overshoot below 0 is dropped. Held from
        // the start without a bonus, the first coin comes in frame 1; frames 2 to 21 take off
        // about 1.03 and the second coin comes in frame 22.
        if (countdown <= 0) {
            countdown = 1;
            ++coins;
        } else {
            // After 2 s of touch the rate is 2 * 0.5 + 3 = 4 per second; from 6 s on it stays at
            // 6.
            countdown -= kFrame * (std::clamp(touch, 0.0f, 6.0f) * 0.5f + 3) * multiplier;
        }
    }
};

struct TouchCase {
    const char* name;
    int holdFrames;
    bool bonus;
    int releaseAtFrame;  // -1: never released
    // Limits written down by hand, so an error shared by the game and TouchSchedule would still
    // show.
    int minCoins, maxCoins;
};

// One run of the test per TouchCase, each on a freshly built screen.
class TouchCoins : public PlayScreenFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchCoins, PayTheScheduleOfTheTouch) {
    const TouchCase& c = GetParam();
    BuildPlayScreen();
    OpenQuietly();
    if (c.bonus) game->ActivateBonus(true);
    const glm::vec3 middle(0, 0, 1);
    Press(0, middle);
    TouchSchedule expected;
    int untouchedFrames = 0;
    for (int f = 0; f < c.holdFrames; ++f) {
        // A lifted finger still holds in the frame it ends, so the slime is free for one frame.
        if (f == c.releaseAtFrame) Lift(0, middle);
        // With a release at frame 480, frame 480 still counts as held, 481 is free and the new
        // press takes effect in 482.
        if (c.releaseAtFrame >= 0 && f == c.releaseAtFrame + 2) Press(0, middle);
        runner.RunFrame();
        untouchedFrames += !game->isTouch;
        // The schedule is fed the game's own isTouch after the frame, so both see the same held
        // frames and can differ only in the rule. The multiplier is read from the game too, not
        // fixed here.
        expected.Frame(game->isTouch, c.bonus ? game->bonusMultiplierMoney : 1);
        if (c.releaseAtFrame >= 0 && f == c.releaseAtFrame + 2) {
            // The touch time was cleared in the free frame and has grown by one frame since, which
            // also shows that the runner's step is kFrame.
            EXPECT_FLOAT_EQ(game->timer_Touch, kFrame) << "the rate starts over at 3";
        }
    }
    EXPECT_EQ(untouchedFrames, c.releaseAtFrame >= 0 ? 1 : 0);
    EXPECT_EQ(wallet->coins, expected.coins);
    EXPECT_GE(wallet->coins, c.minCoins);
    EXPECT_LE(wallet->coins, c.maxCoins);
    EXPECT_EQ(wallet->achievementCoins, wallet->coins) << "touch coins count for the achievement";
    // A bonus makes the countdown run faster; it never makes a single payment larger than 1.
    EXPECT_TRUE(
        std::all_of(wallet->paid.begin(), wallet->paid.end(), [](int v) { return v == 1; }));
}

// 10 s at 3 rising to 6 per second is 51 units of countdown; each coin also spends its paying
// frame, so a little under that.
INSTANTIATE_TEST_SUITE_P(
    Holds, TouchCoins,
    ::testing::Values(TouchCase{"TenSeconds", 600, false, -1, 44, 52},
                      TouchCase{"TenSecondsWithTheMultiplier", 600, true, -1, 80, 102},
                      TouchCase{"OneFrameReleaseAfterEightSeconds", 600, false, 480, 40, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayScreenFixture, KeepsTheScreenAwakeFromTheMomentItIsCreated) {
    // Installed before the screen is built, or the request made while building would go
    // unrecorded. The host takes ownership, and the reference stays for reading the calls.
    auto& screen = static_cast<platform::RecordingScreenSleep&>(engine::ScreenSleepHost::Install(
        world, std::make_unique<platform::RecordingScreenSleep>()));
    BuildPlayScreen();
    // Before the first frame, so before the slime's touch input has run at all.
    EXPECT_EQ(screen.calls(), std::vector{engine::SleepTimeout::NeverSleep});
}

TEST_F(PlayScreenFixture, TheFirstTouchPaysAtOnceAndLaterTouchesCarryTheCountdownOver) {
    BuildPlayScreen();
    OpenQuietly();
    const glm::vec3 middle(0, 0, 1);
    Press(0, middle);
    runner.RunFrame();
    ASSERT_TRUE(game->isTouch);
    EXPECT_EQ(wallet->coins, 1);
    // Ten held frames, and one more in which the lifted finger still holds, take the countdown
    // from 1 to about 0.44.
    runner.RunFrames(10);
    Lift(0, middle);
    runner.RunFrames(2);
    // Read after two frames, because the first still counts as held and moves the countdown.
    const float left = game->timeLeftToNextReward;
    runner.RunFrames(30);
    EXPECT_FALSE(game->isTouch);
    // Compared exactly: a free frame must not change the value at all.
    EXPECT_EQ(game->timeLeftToNextReward, left);
    Press(0, middle);
    runner.RunFrame();
    EXPECT_EQ(wallet->coins, 1) << "a quick re-touch does not pay again at once";
}

TEST_F(PlayScreenFixture, TheTouchSoundLoopsWhileTheSlimeIsSquishedAndStopsOnRelease) {
    BuildPlayScreen();
    OpenQuietly();
    game->ChangeSlimeSound(1);
    const engine::AudioSource& loop = *sound->loopSoundSource;
    // Choosing a sound must not start the loop; that takes a touch.
    ASSERT_FALSE(loop.isPlaying());
    Press(0, {0, 0, 1});
    runner.RunFrames(3);
    EXPECT_TRUE(loop.isPlaying());
    ASSERT_NE(loop.clip(), nullptr);
    EXPECT_EQ(loop.clip()->name(), game->slimeSounds[1]->name());
    Lift(0, {0, 0, 1});
    // The first frame still holds the finger, the second is free and ends the loop.
    runner.RunFrames(2);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_EQ(game->timer_Touch, 0);
}

TEST_F(PlayScreenFixture, BonusTimersAreSavedEveryHundredFramesAndTheirEndReoffersTheStar) {
    BuildPlayScreen();
    OpenQuietly();
    // Two of the three bonuses are on. The coin one stays off, so its key must be absent from the
    // store below.
    game->ActivateBonus(true);
    game->Activate_X2_Crystal(true);
    // Any 200 frames in a row contain a multiple of 100, so the limit is reached only if frames
    // stop counting.
    ASSERT_TRUE(runner.RunUntil([&] { return world.time().frameCount % 100 == 0; }, 200));
    runner.RunFrame();  // the frame whose count is a multiple of 100
    EXPECT_FLOAT_EQ(world.store().GetFloat(slime::ZodGame::kTimerBonusKey), game->timer_Bonus);
    EXPECT_FLOAT_EQ(world.store().GetFloat(slime::ZodGame::kSpawnCrystalTimerKey),
                    game->X2_Spawn_Crystal_timer);
    EXPECT_FALSE(world.store().HasKey(slime::ZodGame::kSpawnCoinTimerKey));
    const float saved = game->timer_Bonus;
    // The timer itself runs on by 5/60 s here while the store keeps the old value, so saving does
    // not happen in each frame.
    runner.RunFrames(5);
    EXPECT_FLOAT_EQ(world.store().GetFloat(slime::ZodGame::kTimerBonusKey), saved);

    // Hides the stars first, so that seeing them at the end can only come from the bonuses running
    // out.
    for (const auto& star : game->bonuses) star->BonusSetActive(false);
    // Less than one frame of about 0.0167 s, so both timers run out in the next frame.
    game->timer_Bonus = 0.01f;
    game->X2_Spawn_Crystal_timer = 0.01f;
    runner.RunFrame();
    EXPECT_FALSE(game->isBonusActivate);
    EXPECT_FALSE(game->X2_Spawn_Crystal);
    EXPECT_FALSE(game->bonusIcon->activeSelf());
    // The default of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(world.store().GetFloat(slime::ZodGame::kTimerBonusKey, -1), 0);
    EXPECT_EQ(world.store().GetFloat(slime::ZodGame::kSpawnCrystalTimerKey, -1), 0);
    for (const auto& star : game->bonuses) EXPECT_TRUE(star->star3d->activeSelf());
}

TEST_F(PlayScreenFixture, SavedBonusesResumeOnOpenWithoutTheirStars) {
    BuildPlayScreen();
    // What an earlier run of the game left in the store.
    world.store().SetFloat(slime::ZodGame::kTimerBonusKey, 37);
    // The three saved times differ, so a timer read from the wrong key would show.
    world.store().SetFloat(slime::ZodGame::kSpawnCoinTimerKey, 12);
    world.store().SetFloat(slime::ZodGame::kSpawnCrystalTimerKey, 5);
    runner.RunFrames(2);
    game->Open();
    EXPECT_TRUE(game->isBonusActivate);
    // Still the full 37, since no frame has run after Open.
    EXPECT_EQ(game->timer_Bonus, 37);
    EXPECT_TRUE(game->X2_Spawn_Coin);
    EXPECT_EQ(game->X2_Spawn_Coin_timer, 12);
    EXPECT_TRUE(game->X2_Spawn_Crystal);
    EXPECT_EQ(game->X2_Spawn_Crystal_timer, 5);
    runner.RunFrames(2);
    for (const auto& star : game->bonuses)
        EXPECT_FALSE(star->star3d->activeSelf()) << static_cast<int>(star->type);
    // Without the coin star's offer running out, its multiplier bar shows what is left.
    EXPECT_NEAR(game->bonusBar->fillAmount(), (37 - 2 * kFrame) / game->timeBonus, 1e-4);
}

TEST_F(PlayScreenFixture, StopPausesTheBonusesAndTheDropsButTouchesStillPay) {
    BuildPlayScreen();
    runner.RunFrame();
    game->Open();
    game->ActivateBonus(true);
    runner.RunFrames(30);
    game->Stop();
    const float left = game->timer_Bonus;
    EXPECT_FALSE(game->isStarted);
    // Stop writes the timer itself and does not wait for the next hundredth frame.
    EXPECT_FLOAT_EQ(world.store().GetFloat(slime::ZodGame::kTimerBonusKey), left);
    const int coinsBefore = static_cast<int>(controller->coinsParent->childCount());
    // Ten seconds, long enough for a running timer to move and for new drops to fall.
    runner.RunFrames(600);
    EXPECT_EQ(game->timer_Bonus, left);
    // Not an equality: coins already on the screen may go, but none may be added.
    EXPECT_LE(static_cast<int>(controller->coinsParent->childCount()), coinsBefore);
    Press(0, {0, 0, 1});
    runner.RunFrame();
    EXPECT_EQ(wallet->coins, 1);
}

class NoPickupModes : public PlayScreenFixture, public ::testing::WithParamInterface<int> {};

TEST_P(NoPickupModes, HaveNoDropsNoRestoredBonusesAndNoStars) {
    // Stored before the screen is built, which reads the mode while starting; the assertion on
    // mode below confirms that it arrived.
    world.store().SetInt(slime::ZodGame::kModeKey, GetParam());
    world.store().SetFloat(slime::ZodGame::kTimerBonusKey, 37);
    world.store().SetFloat(slime::ZodGame::kSpawnCoinTimerKey, 37);
    world.store().SetFloat(slime::ZodGame::kSpawnCrystalTimerKey, 37);
    BuildPlayScreen();
    runner.RunFrame();
    ASSERT_EQ(game->mode, GetParam());
    game->Open();
    runner.RunFrames(600);
    // Each of the three had 37 s saved, so all would be on if this mode restored them.
    EXPECT_FALSE(game->isBonusActivate || game->X2_Spawn_Coin || game->X2_Spawn_Crystal);
    EXPECT_EQ(controller->coinsParent->childCount() + controller->crystalsParent->childCount(), 0u);
    for (const auto& star : game->bonuses) {
        // Asks for the star outright, so the mode itself has to keep it hidden.
        star->BonusSetActive(true);
        EXPECT_FALSE(star->star3d->activeSelf());
    }
    Press(0, {0, 0, 1});
    runner.RunFrame();
    EXPECT_EQ(wallet->coins, 1) << "squishing pays in every mode";
}

INSTANTIATE_TEST_SUITE_P(PaintingAndPhoto, NoPickupModes, ::testing::Values(3, 7));

TEST_F(PlayScreenFixture, TheFirstCoinAndCrystalDropOnTheFirstOpenFrameThenEveryFewSeconds) {
    BuildPlayScreen();
    runner.RunFrames(2);
    game->Open();
    runner.RunFrame();
    // Both drops fall in the first frame after Open, so neither waits out a full interval first.
    EXPECT_EQ(controller->coinsParent->childCount(), 1u);
    EXPECT_EQ(controller->crystalsParent->childCount(), 1u);
    // The next wait is the base time plus or minus the random part. The lower limit allows one
    // frame more, as the timer may already have counted down once.
    EXPECT_GE(game->timer_SpawnCoin, game->baseTimeSpawnCoin - game->timeRandomCoin - kFrame);
    EXPECT_LE(game->timer_SpawnCoin, game->baseTimeSpawnCoin + game->timeRandomCoin);
}

TEST_F(PlayScreenFixture, AStoredTouchSoundOutsideTheListFallsBackToTheFirst) {
    world.store().SetInt(slime::ZodGame::kSlimeSoundKey, 99);
    BuildPlayScreen();
    runner.RunFrame();
    ASSERT_FALSE(game->slimeSounds.empty());
    EXPECT_EQ(game->currentSlimeSound, game->slimeSounds[0]);
    // The corrected number is written back, so the next start does not meet the 99 again.
    EXPECT_EQ(world.store().GetInt(slime::ZodGame::kSlimeSoundKey), 0);
    auto on = [&](size_t n) {
        return game->btnsSlimeSound[n]->gameObject().GetComponent<core::Tab>()->isOn();
    };
    EXPECT_TRUE(on(0));
    // The button's press, as the panel's buttons are pressed.
    game->btnsSlimeSound[2]->OnPress();
    EXPECT_EQ(game->currentSlimeSound, game->slimeSounds[2]);
    // Picking one sound has to switch the earlier button off, not just light the new one.
    EXPECT_FALSE(on(0));
    EXPECT_TRUE(on(2));
    EXPECT_EQ(world.store().GetInt(slime::ZodGame::kSlimeSoundKey), 2);
}

TEST_F(PlayScreenFixture, StiffnessSlidersHoldTheirMinimumsAndLastUntilTheKindIsApplied) {
    BuildPlayScreen();
    OpenQuietly();
    // A copy, so later changes to the settings cannot alter what the test compares with.
    const slime::SlimeSetting row = settings->slimeSettings[1];
    game->slider_1->SetValue(0);
    game->slider_3->SetValue(0.5f);
    game->UpdateSettings();
    // A slider at 0 gives the smallest force, 3, and not a force of 0.
    EXPECT_FLOAT_EQ(deformer->springForce, 3);
    // Half the travel gives 150, so the whole travel is 300; the 1.5 expected below at 0 is the
    // minimum again.
    EXPECT_FLOAT_EQ(deformer->sqrMagn_stopFollowToFingerLength, 150);
    EXPECT_FLOAT_EQ(settings->currentSettings.springForce, 3);
    // Slider changes go to currentSettings and the deformer, which is why applying the kind again
    // can undo them.
    EXPECT_EQ(settings->slimeSettings[1].springForce, row.springForce) << "the table row is kept";
    game->slider_3->SetValue(0);
    game->UpdateSettings();
    EXPECT_FLOAT_EQ(deformer->sqrMagn_stopFollowToFingerLength, 1.5f);
    settings->SetSettings(1);
    EXPECT_EQ(deformer->springForce, row.springForce);
    EXPECT_EQ(deformer->sqrMagn_stopFollowToFingerLength, row.followFinger);
    // Applying a kind also moves the slider, to the force divided by the scale.
    EXPECT_FLOAT_EQ(game->slider_1->value(), row.springForce / slime::ZodGame::kSpringSliderScale);
}

// Every kind of the shipped table: applying it puts the sliders where its stiffness and stretch
// stand (inside the travel, never pinned at an end), a slider left there or moved away and back
// gives the kind's own values, a slider moved away gives the scaled value, and applying the kind
// again brings the table row back.
TEST_F(PlayScreenFixture, StiffnessSlidersShowEveryKindAndGiveItsValuesBack) {
    using slime::ZodGame;
    BuildPlayScreen();
    OpenQuietly();
    ASSERT_FALSE(settings->slimeSettings.empty());
    for (int n = 0; n < static_cast<int>(settings->slimeSettings.size()); ++n) {
        SCOPED_TRACE("kind " + std::to_string(n));
        const slime::SlimeSetting row = settings->slimeSettings[static_cast<size_t>(n)];
        settings->SetSettings(n);
        const float spring = game->slider_1->value();
        const float follow = game->slider_3->value();
        EXPECT_FLOAT_EQ(spring * ZodGame::kSpringSliderScale, row.springForce);
        EXPECT_FLOAT_EQ(follow * ZodGame::kFollowSliderScale, row.followFinger);
        // Strictly above the minimum: a kind at or below it would sit at the end of the travel,
        // and its own force could be lost to the limit.
        EXPECT_GT(spring, ZodGame::kSpringSliderMinimum);
        EXPECT_LT(spring, 1.0f) << "the stiffest kinds can still be made stiffer";
        EXPECT_GE(follow, ZodGame::kFollowSliderMinimum);
        EXPECT_LE(follow, 1.0f);

        // No slider has moved, so this checks that dividing by the scale and multiplying back
        // returns the row's values.
        game->UpdateSettings();
        EXPECT_FLOAT_EQ(deformer->springForce, row.springForce) << "a touch changes nothing";
        EXPECT_FLOAT_EQ(deformer->sqrMagn_stopFollowToFingerLength, row.followFinger);

        // At 1 the force is the scale itself, whatever the kind.
        game->slider_1->SetValue(1);
        game->UpdateSettings();
        EXPECT_FLOAT_EQ(deformer->springForce, ZodGame::kSpringSliderScale);
        EXPECT_FLOAT_EQ(settings->currentSettings.springForce, ZodGame::kSpringSliderScale);
        game->slider_1->SetValue(spring);
        game->UpdateSettings();
        EXPECT_FLOAT_EQ(deformer->springForce, row.springForce) << "moved back to where it was";

        // Moves the slider away once more, so that applying the kind has something to undo.
        game->slider_1->SetValue(1);
        game->UpdateSettings();
        settings->SetSettings(n);
        // Compared exactly, since the value comes straight from the table; values that pass
        // through a slider allow for rounding.
        EXPECT_EQ(deformer->springForce, row.springForce);
        EXPECT_EQ(deformer->sqrMagn_stopFollowToFingerLength, row.followFinger);
        EXPECT_EQ(settings->slimeSettings[static_cast<size_t>(n)].springForce, row.springForce);
        EXPECT_FLOAT_EQ(game->slider_1->value(), spring);
    }
}

// Another screen (the mixing game) puts the row's buttons away and closes the panels through the
// play screen's interface; the buttons come back as they were.
TEST_F(PlayScreenFixture, ScreenButtonsHideAndShowAndThePanelsCloseThroughTheInterface) {
    BuildPlayScreen();
    OpenQuietly();
    core::PlayScreenApi* screen = core::PlayScreenApi::Instance();
    // The interface's instance is the play screen itself, so calls through it act on the same
    // buttons and panels.
    ASSERT_EQ(screen, game);
    ASSERT_TRUE(game->btnSettingsUI && game->btnSlimeSoundUI);
    screen->ShowScreenButton(core::PlayScreenButton::Settings, false);
    screen->ShowScreenButton(core::PlayScreenButton::SlimeSound, false);
    screen->ShowScreenButton(core::PlayScreenButton::Back, false);  // none on this screen
    EXPECT_FALSE(game->btnSettingsUI->activeSelf());
    EXPECT_FALSE(game->btnSlimeSoundUI->activeSelf());
    // Hiding two buttons must leave the others in the row alone.
    EXPECT_TRUE(game->btnChangeColor->activeSelf());
    screen->ShowScreenButton(core::PlayScreenButton::Settings, true);
    screen->ShowScreenButton(core::PlayScreenButton::SlimeSound, true);
    EXPECT_TRUE(game->btnSettingsUI->activeSelf());
    EXPECT_TRUE(game->btnSlimeSoundUI->activeSelf());

    // The panels are opened and closed one after the other, so each is seen to close by the call
    // and not because the other opened.
    game->OpenSettings();
    ASSERT_TRUE(game->windowSettings->activeSelf());
    screen->CloseScreenPanels();
    EXPECT_FALSE(game->windowSettings->activeSelf());
    game->OpenSounds();
    screen->CloseScreenPanels();
    EXPECT_FALSE(game->windowSounds->activeSelf());
}

}  // namespace
