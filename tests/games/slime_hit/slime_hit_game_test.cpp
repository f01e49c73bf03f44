// Slime Hit played in a world at its 0.02 s physics step: when a throw counts, what a landing on
// a free or an occupied piece does, the win, and the faults of blobs landing after the attempt is
// over, blobs that never land, and the second chance.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_windows.h"
#include "games/slime_hit/slime_hit_rules.h"
#include "games/slime_hit/slime_hit_second_chance_tbi.h"
#include "tests/games/slime_hit/slime_hit_fixture.h"

namespace slime_hit::testing {
namespace {

// Reads the material the renderer draws with, so a test compares the colour on show and not just
// the piece's state.
glm::vec4 ColorOf(const SlimeHit_Part& part) {
    return part.mr->renderedMaterial()->GetColor(engine::Material::kColor);
}

// Compares red, green and blue only; alpha is left out. The default tolerance is one and a half
// steps of an 8-bit channel, about 0.0059, so a colour that was rounded on its way into a texture
// still passes.
void ExpectNear(glm::vec4 a, glm::vec4 b, float tolerance = 1.5f / 255) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], tolerance) << "channel " << c;
}

using SlimeHitGame = SlimeHitFixture;

TEST_F(SlimeHitGame, AThrowCountsOnlyWithABlobInPlaceAndBlobsLeft) {
    Open();
    EXPECT_EQ(game->currentLevel, 1);
    ASSERT_EQ(game->maxAttempts, 4);
    // The slime is still appearing.
    ASSERT_FALSE(game->isStart);
    // curAttempt counts down and is one less than the blobs left to throw: four blobs start it at
    // 3. A refused throw must leave it there.
    Throw();
    EXPECT_EQ(game->curAttempt, 3);

    // Thrown at an empty ring, no blob lands while the throws are tried.
    generator->DestroyAllParts(true);
    ASSERT_TRUE(RunUntilThrowable());
    Throw();
    EXPECT_EQ(game->curAttempt, 2);
    EXPECT_EQ(game->bulletsInFlight(), 1);
    Throw();  // the next blob is still sliding in
    EXPECT_EQ(game->curAttempt, 2);
    // Three more throws after the first one take curAttempt from 2 through 1 and 0 to -1. Each
    // needs its own wait, since a throw made while the next blob slides in is refused.
    for (int left = 2; left >= 0; --left) {
        ASSERT_TRUE(RunUntilThrowable());
        Throw();
    }
    // -1 means that the last blob has been thrown, and no blob is waiting then.
    EXPECT_EQ(game->curAttempt, -1);
    EXPECT_EQ(game->curBullet.get(), nullptr);
    // The capture lives to the end of the test, so it also catches the message of the refused
    // throw after the second Open.
    engine::LogCapture log;
    Throw();
    EXPECT_EQ(game->curAttempt, -1);
    EXPECT_EQ(game->bulletsInFlight(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "all thrown is not an error";

    // A blob waiting that has gone: the throw is refused and said so.
    Open();
    ASSERT_TRUE(RunUntilThrowable());
    // Only the waiting blob goes; curAttempt still says that blobs are left. That sets this
    // refusal apart from the quiet one above, where all had been thrown.
    world->DestroyImmediate(&game->curBullet->gameObject());
    Throw();
    EXPECT_TRUE(log.Contains("Current Bullet == null"));
    EXPECT_EQ(game->curAttempt, 3);
}

TEST_F(SlimeHitGame, ABlobSticksToAFreePiecePaysAndColoursIt) {
    Open();
    ASSERT_TRUE(RunUntilThrowable());
    HoldWithPartAtBottom(5);
    // Copied before the throw, because afterwards curBullet no longer stands for the thrown blob.
    const glm::vec4 blob = game->curBullet->color;
    ExpectNear(blob, colors->currentSettings.color2);
    Throw();
    const int frames = RunUntilLanded(1);
    ASSERT_EQ(game->landedCount(), 1);
    // About 0.3 s at 60 frames a second.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 21);

    EXPECT_EQ(Part(5).state, SlimeHit_Part_State::hited);
    ExpectNear(ColorOf(Part(5)), blob);
    // Comparing the whole list checks the amount and also that the landing paid exactly once.
    EXPECT_EQ(wallet->paid, std::vector<int>{game->moneyPerHit});
    EXPECT_EQ(wallet->achievementCoins, game->moneyPerHit);
    EXPECT_EQ(game->bulletsInFlight(), 0);
    EXPECT_FALSE(game->isGameOver());
    for (int i = 0; i < PartCount(); ++i) {
        if (i == 5) continue;
        EXPECT_EQ(Part(i).state, SlimeHit_Part_State::basic) << i;
    }
    // One of four stuck: the value is 3/4, so color1 holds to 0.55 and color2 from 0.75 on.
    const engine::Texture2D& texture = *colors->gradTex;
    // The rows are sampled on both sides of the two limits. Rows 36 to 47 lie between 0.55 and
    // 0.75 and are left unchecked.
    ExpectNear(texture.GetPixel(0, 0), colors->currentSettings.color1);
    ExpectNear(texture.GetPixel(0, 34), colors->currentSettings.color1);  // 34/64 = 0.53
    ExpectNear(texture.GetPixel(0, 49), colors->currentSettings.color2);  // 49/64 = 0.77
    ExpectNear(texture.GetPixel(0, 63), colors->currentSettings.color2);
}

TEST_F(SlimeHitGame, ABlobOnAnOccupiedPieceBouncesOffAndTheLevelStartsAgain) {
    Open();
    // With the video cooling down no second chance is offered, so the loss goes straight on to the
    // lose animation and the restart.
    CoolDownTheVideo();
    ASSERT_TRUE(RunUntilThrowable());
    // The ring of level 1 starts with every piece free, so one is marked occupied by hand for the
    // blob to bounce off.
    Part(2).ChangeState(SlimeHit_Part_State::hited);
    HoldWithPartAtBottom(2);
    // Keeps hold of the thrown blob, as curBullet moves on to the next one.
    engine::Handle<SlimeHit_Bullet> blob = game->curBullet;
    Throw();
    // A bounce is not counted as landed, so this wait ends because the attempt does.
    RunUntilLanded(1);
    ASSERT_TRUE(game->isGameOver());
    EXPECT_EQ(game->landedCount(), 0);
    EXPECT_TRUE(wallet->paid.empty());
    ASSERT_TRUE(blob);
    EXPECT_FALSE(blob->coll->enabled()) << "the bounced blob meets nothing more";
    EXPECT_FALSE(game->secondChanceWindow->activeSelf()) << "offered while the video cools down";
    EXPECT_EQ(game->countLoses, 1);
    EXPECT_TRUE(generator->loseTweenScale->enabled());

    // After the lose animation the same level begins again with a fresh ring.
    ASSERT_TRUE(RunUntilThrowable(120));
    EXPECT_EQ(game->currentLevel, 1);
    EXPECT_EQ(game->curAttempt, 3);
    EXPECT_EQ(game->landedCount(), 0);
    // Open() stored no level, and a loss must not store one either.
    EXPECT_FALSE(world->store().HasKey(SlimeHit_Controller::kLevelKey));
    EXPECT_EQ(PartCount(), content->table->countParts);
    for (int i = 0; i < PartCount(); ++i) EXPECT_EQ(Part(i).state, SlimeHit_Part_State::basic);
}

TEST_F(SlimeHitGame, TheLastBlobStuckWinsOnce) {
    Open();
    LandOnFreePieces(3);
    EXPECT_FALSE(game->isGameOver());
    ASSERT_TRUE(RunUntilThrowable());
    // Three pieces are occupied by now, so a free one has to be looked up and turned to the bottom
    // before the last throw.
    HoldWithPartAtBottom(FreePart());
    Throw();
    RunUntilLanded(4);
    ASSERT_TRUE(game->isGameOver());
    EXPECT_EQ(game->landedCount(), 4);
    EXPECT_TRUE(game->gameOverWindowWin->activeSelf());
    EXPECT_EQ(game->winLabel->text, "Level  1  Passed");
    // The level moves on at the moment of the win, not when the panel is closed, while the label
    // still names the level just passed.
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_EQ(world->store().GetInt(SlimeHit_Controller::kLevelKey), 2);
    EXPECT_EQ(crystals->crystals, 1);
    EXPECT_EQ(wallet->coins, 4 * game->moneyPerHit);
    EXPECT_TRUE(generator->parts.empty()) << "the ring is thrown off";
    // Two more seconds with the win panel open must neither pay a second crystal nor skip a level.
    runner->RunFrames(120);
    EXPECT_EQ(crystals->crystals, 1);
    EXPECT_EQ(game->currentLevel, 2);

    game->ResetGameAfterWin();
    EXPECT_FALSE(game->gameOverWindowWin->activeSelf());
    EXPECT_EQ(game->currentLevelLabelUI->text, "2");
    EXPECT_TRUE(RunUntilThrowable());
}

// ---- blobs that land after the attempt is decided -----------------------------------------------

TEST_F(SlimeHitGame, WithTwoBlobsInFlightTheEarlierLandingDoesNotWin) {
    Open();
    LandOnFreePieces(2);
    ASSERT_TRUE(RunUntilThrowable());
    const int first = FreePart();
    HoldWithPartAtBottom(first);
    Throw();
    ASSERT_TRUE(RunUntilThrowable());
    Throw();  // the last blob, while the third still flies
    // Nothing is left to throw although only two blobs have stuck. A win must therefore go by the
    // blobs landed, not by curAttempt.
    ASSERT_EQ(game->curAttempt, -1);
    ASSERT_EQ(game->bulletsInFlight(), 2);
    RunUntilLanded(3);
    ASSERT_EQ(game->landedCount(), 3);
    EXPECT_FALSE(game->isGameOver()) << "the third blob's landing won";
    EXPECT_EQ(crystals->crystals, 0);
    // The third blob has just occupied the piece at the bottom. Without turning the ring, the
    // fourth would bounce off it and lose the attempt.
    HoldWithPartAtBottom(FreePart());
    RunUntilLanded(4);
    EXPECT_TRUE(game->isGameOver());
    EXPECT_TRUE(game->gameOverWindowWin->activeSelf());
    EXPECT_EQ(crystals->crystals, 1);
    EXPECT_EQ(wallet->coins, 4 * game->moneyPerHit);
}

TEST_F(SlimeHitGame, ALandingAfterABounceNeitherWinsNorPays) {
    Open();
    CoolDownTheVideo();
    LandOnFreePieces(2);
    ASSERT_TRUE(RunUntilThrowable());
    HoldWithPartAtBottom(OccupiedPart());
    Throw();
    ASSERT_TRUE(RunUntilThrowable());
    Throw();
    // Two blobs have stuck and the third bounces, so the count stays at 2 and the wait ends with
    // the attempt.
    RunUntilLanded(3);
    ASSERT_TRUE(game->isGameOver()) << "the third blob bounced";
    const int free = FreePart();
    // The late blob now meets a free piece, where it would stick in a running attempt. Only the
    // attempt being over can keep it from sticking and paying.
    HoldWithPartAtBottom(free);
    // A flight takes about 18 frames, so 30 are enough for the fourth blob to arrive.
    runner->RunFrames(30);
    EXPECT_EQ(game->bulletsInFlight(), 0);
    EXPECT_EQ(Part(free).state, SlimeHit_Part_State::basic) << "the late blob stuck";
    EXPECT_EQ(wallet->paid.size(), 2u);
    EXPECT_EQ(crystals->crystals, 0);
    EXPECT_FALSE(game->gameOverWindowWin->activeSelf());
    ASSERT_TRUE(RunUntilThrowable(120)) << "the level did not start again";
    EXPECT_EQ(game->currentLevel, 1);
    EXPECT_FALSE(world->store().HasKey(SlimeHit_Controller::kLevelKey));
}

TEST_F(SlimeHitGame, ASecondBounceLeavesTheOpenOfferAsItIs) {
    Open(LevelWithBlobs(6));
    LandOnFreePieces(1);
    ASSERT_TRUE(RunUntilThrowable());
    // The ring stays on this occupied piece for both throws, so the two blobs bounce one after the
    // other.
    HoldWithPartAtBottom(OccupiedPart());
    Throw();
    ASSERT_TRUE(RunUntilThrowable());
    Throw();
    // The second throw of six bounces with curAttempt at 3: the offer opens.
    RunUntilLanded(2);
    ASSERT_TRUE(game->isGameOver());
    ASSERT_TRUE(game->secondChanceWindow->activeSelf());
    EXPECT_EQ(game->countLoses, 1);
    runner->RunFrames(30);  // the third blob bounces too
    EXPECT_EQ(game->bulletsInFlight(), 0);
    EXPECT_TRUE(game->secondChanceWindow->activeSelf()) << "the second bounce took the offer away";
    EXPECT_FALSE(generator->loseTweenScale->enabled());
    // Two bounces in one attempt count as one loss.
    EXPECT_EQ(game->countLoses, 1);
}

TEST_F(SlimeHitGame, ABlobThatMeetsNoPieceIsALossAfterItsLife) {
    Open();
    CoolDownTheVideo();
    ASSERT_TRUE(RunUntilThrowable());
    generator->DestroyAllParts(true);
    runner->RunFrame();
    engine::LogCapture log;
    Throw();
    // Stops 10 frames short of the blob's life; the 20 frames that follow end 10 past it. The loss
    // must fall between the two.
    runner->RunFrames(static_cast<int>(SlimeHit_Bullet::kLifeSeconds * 60) - 10);
    EXPECT_FALSE(game->isGameOver());
    runner->RunFrames(20);
    ASSERT_TRUE(game->isGameOver()) << "the attempt stays open with its blob gone";
    EXPECT_TRUE(log.ContainsPart("without meeting a piece"));
    EXPECT_EQ(game->countLoses, 1);
    ASSERT_TRUE(RunUntilThrowable(120));
    EXPECT_EQ(game->curAttempt, 3);
    // The restart builds a full ring again, though the old one had been emptied.
    EXPECT_EQ(PartCount(), content->table->countParts);
}

TEST_F(SlimeHitGame, TheSecondChanceGivesBackEveryBlobNotStuckAndTheRingCanBeWon) {
    Open(LevelWithBlobs(6));
    LandOnFreePieces(1);
    ASSERT_TRUE(RunUntilThrowable());
    HoldWithPartAtBottom(OccupiedPart());
    Throw();
    ASSERT_TRUE(RunUntilThrowable());
    Throw();
    RunUntilLanded(2);
    ASSERT_TRUE(game->secondChanceWindow->activeSelf());

    // The video was watched to the end while the third blob was still in the air.
    game->slimeHitSecondChanceTBI->OnVideoShown();
    EXPECT_FALSE(game->secondChanceWindow->activeSelf());
    EXPECT_FALSE(game->isGameOver());
    // One of six has stuck. The blob that bounced and the one still flying both come back, which
    // makes five, and curAttempt is one less.
    EXPECT_EQ(game->curAttempt, 4) << "five blobs are left to throw";
    // The flying blob is taken out of the air. Since it was given back, its landing would
    // otherwise count on top of the five.
    EXPECT_EQ(game->bulletsInFlight(), 0);
    ASSERT_NE(game->curBullet.get(), nullptr);
    EXPECT_EQ(world->store().GetInt(SlimeHit_Controller::kLevelKey), game->currentLevel);

    const int level = game->currentLevel;
    // The blob stuck before the loss still counts, so five more make six and win.
    LandOnFreePieces(5);
    ASSERT_TRUE(game->isGameOver());
    EXPECT_TRUE(game->gameOverWindowWin->activeSelf());
    EXPECT_EQ(game->currentLevel, level + 1);
    EXPECT_EQ(crystals->crystals, 1);
    // Six payments in all: the one from before the loss is kept and not paid again.
    EXPECT_EQ(wallet->coins, 6 * game->moneyPerHit);

    // Another video that ends now changes nothing.
    game->ActivateSecondChance();
    EXPECT_TRUE(game->isGameOver());
    EXPECT_FALSE(game->isStart);
}

TEST_F(SlimeHitGame, AVideoThatEndsAfterTheOfferHasGoneChangesNothing) {
    Open(LevelWithBlobs(6));
    LandOnFreePieces(1);
    ASSERT_TRUE(RunUntilThrowable());
    HoldWithPartAtBottom(OccupiedPart());
    Throw();
    RunUntilLanded(2);
    ASSERT_TRUE(game->secondChanceWindow->activeSelf());
    // The countdown runs out: the offer is declined and the level starts again.
    runner->RunFrames(static_cast<int>(minigame::kSecondChanceSeconds * 60) + 5);
    EXPECT_FALSE(game->secondChanceWindow->activeSelf());
    game->ActivateSecondChance();
    EXPECT_TRUE(game->isGameOver());
    ASSERT_TRUE(RunUntilThrowable(120));
    EXPECT_EQ(game->landedCount(), 0);
    // All six blobs are back, including the one that had stuck.
    EXPECT_EQ(game->curAttempt, 5);
    // The new attempt is running and has no offer open, so the same call must be ignored here as
    // well.
    game->ActivateSecondChance();
    EXPECT_EQ(game->curAttempt, 5) << "a video of an earlier attempt gave blobs back";
}

}  // namespace
}  // namespace slime_hit::testing
