// The game loop on probe fixtures: stations emptied of blocks and blocks put where the probes
// must meet them. Shooting while held, losing on a block, near misses and the rainbow attack,
// the level bar, the disk's turn, the shrinking slime, the second chance, the interstitials and
// the stored level.
#include <gtest/gtest.h>

#include "engine/math/euler.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/paint_pop/paint_pop_bullet.h"
#include "games/paint_pop/paint_pop_colors_controller.h"
#include "games/paint_pop/paint_pop_tbi.h"
#include "tests/games/paint_pop/paint_pop_fixture.h"

namespace paint_pop::testing {
namespace {

using State = PaintPop_Controller_State;
using Mode = PaintPop_Controller_Mode;

// The middle probe: straight from the muzzle onto the disk.
const glm::vec3 kAhead{0.0f, -0.38f, 1.88f};

// Each test clears the stations after play has begun, so the only blocks a shot can meet are the
// ones the test puts up itself. Real shots go through Shoot, Press or the rainbow mode and need
// frames to land; Hit counts hits at once.
class PaintPopGameTest : public PaintPopFixture {
protected:
    // Playing level `storedLevel` with nothing in the way.
    void Playing(int storedLevel = 0) {
        Open(storedLevel);
        ASSERT_TRUE(RunUntilPlaying());
        ClearAllStations();
    }
    // A block on the outer ring right in front of the slime.
    void BlockInFront() { ShowBlock(game->curDiskIndex(), 1, FrontPosition(1)); }
    bool Shows(const engine::Handle<engine::Object>& object) const {
        return object && object->activeInHierarchy();
    }
};

// ---- shooting --------------------------------------------------------------------------------

TEST_F(PaintPopGameTest, AHeldFingerShootsEveryTenthOfASecondAndOnlyInPlay) {
    Open();
    EXPECT_EQ(game->state, State::S0_BeforeStart);
    game->Press();
    // Twenty frames would be enough for about three shots if the finger counted before play.
    Frames(20);
    EXPECT_EQ(player->shotsFired(), 0) << "nothing before the disk has appeared";
    game->Release();
    ASSERT_TRUE(RunUntilPlaying());
    ClearAllStations();

    game->Press();
    // Sixty frames are about a second, and one shot each tenth of it makes 10. The tolerance of 1
    // covers where the first shot falls and the rounding of time to whole frames.
    Frames(60);
    EXPECT_NEAR(player->shotsFired(), 10, 1) << "a second held";
    game->Release();
    const int held = player->shotsFired();
    // This wait does two jobs: it shows that no shot follows the release, and it lets the blobs
    // still in flight land before hits and coins are compared with shots.
    Frames(60);
    EXPECT_EQ(player->shotsFired(), held) << "released";
    EXPECT_EQ(disk->countColored(), held) << "every shot landed";
    EXPECT_EQ(wallet->coins, held) << "a coin a hit";
}

TEST_F(PaintPopGameTest, TheRainbowAttackFiresWithoutAFinger) {
    Playing();
    // Setting the mode directly leaves out what BtnNearMiss does besides, such as starting the
    // disk again, so only the shooting without Press is measured.
    game->mode = Mode::Rainbow;
    Frames(60);
    EXPECT_NEAR(player->shotsFired(), 10, 1);
}

// ---- probes ----------------------------------------------------------------------------------

TEST_F(PaintPopGameTest, ABlockInTheLineOfFireLosesEvenWithNearMissesBeside) {
    Playing();
    BlockInFront();
    // Near probes that would all meet the same block.
    player->raycastVectorsNear = {kAhead, kAhead, kAhead};
    game->Press();
    Frames(30);
    EXPECT_EQ(game->state, State::S3_GameOver);
    // All three near probes would add to the meter if they counted, so a 0 here shows that the
    // losing probe decides the whole shot.
    EXPECT_EQ(game->curNearValue, 0) << "a losing shot counts no near misses";
    EXPECT_EQ(disk->countColored(), 0);
    EXPECT_TRUE(Shows(game->gameOverWindowLose));
    EXPECT_EQ(Plays("fail"), 1);
}

TEST_F(PaintPopGameTest, NearMissesFillTheMeterAndTheFifthLightsTheButtonOnce) {
    Playing();
    BlockInFront();
    // The lose probe looks beside the block; three near probes meet it.
    player->raycastVectorsLose = {glm::vec3(1.2f, -0.38f, 1.88f)};
    player->raycastVectorsNear = {kAhead, kAhead, kAhead};
    // Each shot adds one for each near probe that meets the block, so the meter goes 0, 3, 6. It
    // steps over five without ever standing on it, which is why the button has to light at five or
    // more.
    game->Shoot();
    Frames(12);
    EXPECT_EQ(game->state, State::S1_Game);
    EXPECT_EQ(game->curNearValue, 3);
    EXPECT_EQ(disk->countColored(), 1) << "a near miss still hits";
    EXPECT_FALSE(Shows(game->nearButtonActive));
    game->Shoot();
    Frames(12);
    EXPECT_EQ(game->curNearValue, 6) << "the meter runs past full";
    EXPECT_TRUE(Shows(game->nearButtonActive));
    // A third shot adds to a meter that is already full. The chime must come from crossing the
    // mark, not from being above it, or it would play again here.
    game->Shoot();
    Frames(12);
    EXPECT_EQ(Plays("pp_rainbow_ready"), 1) << "the full meter chimes once";
}

TEST_F(PaintPopGameTest, TheRainbowAttackThrowsTheRingsStartsTheDiskAgainAndDropsBasicShots) {
    Playing(4);  // two stations
    ASSERT_EQ(game->countDisksInLevel, 2);
    Hit(12);
    const float bar = game->levelProgress->fillAmount();
    // Two stations of 36 hits make 72 for the level, and 12 of them are done.
    EXPECT_FLOAT_EQ(bar, 12.0f / 72.0f);
    // A shot in flight when the attack starts, which would lose on this block.
    BlockInFront();
    // The order matters: the shot has to leave in Basic mode, before the attack begins, so that
    // its probe is still on the way when the mode changes. Five near misses then fill the meter
    // for the button.
    game->Shoot();
    for (int i = 0; i < 5; ++i) game->OnRaycast_Near();
    game->BtnNearMiss();
    EXPECT_EQ(game->mode, Mode::Rainbow);
    EXPECT_EQ(game->curNearValue, 0);
    // Counted from hits alone the bar would now fall from 12/72 to 0, so the highest value shown
    // has to be kept apart from the disk's own count.
    EXPECT_EQ(disk->countColored(), 0) << "the disk takes a whole set of hits again";
    EXPECT_FLOAT_EQ(game->levelProgress->fillAmount(), bar) << "the bar does not go back";
    // While kinematic, a wall's body is moved by its ring; it must be released before physics can
    // throw it.
    for (auto& wall : level->emptydisks[0]->walls) EXPECT_FALSE(wall.rb->isKinematic());
    EXPECT_EQ(Plays("pp_rainbow_attack"), 1);

    // Twenty frames are longer than the twelve in which a Basic shot reaches a block in the tests
    // above, so a probe that had been kept would have lost the game by now.
    Frames(20);
    for (auto& wall : level->emptydisks[0]->walls) {
        EXPECT_GT(wall.justMesh->transform().position().y, 0.2f) << "thrown up and away";
    }
    EXPECT_EQ(game->state, State::S1_Game) << "the Basic shot's probe was dropped";
    EXPECT_GE(disk->countColored(), 1);
    // About three rainbow shots fit into twenty frames, and 3/72 is still below the 12/72 shown.
    // The bar moves again only with the thirteenth new hit.
    EXPECT_FLOAT_EQ(game->levelProgress->fillAmount(), bar) << "until the new hits pass it";
    // Thirty-six hits at ten a second take about 3.6 seconds, well inside the 600 frames allowed.
    ASSERT_TRUE(runner->RunUntil([&] { return game->state == State::S2_GoToNextDisk; }, 600));
    EXPECT_EQ(game->mode, Mode::Basic) << "the next station starts Basic";
    EXPECT_FLOAT_EQ(game->levelProgress->fillAmount(), 0.5f) << "after disk 1 of 2";
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(game->mode, Mode::Basic);
}

TEST_F(PaintPopGameTest, RainbowBlobsInFlightAtTheWinPaintNothing) {
    Playing();
    game->mode = Mode::Rainbow;
    // One hit short of the win, so that the test chooses the moment at which the disk is
    // completed.
    Hit(disk->maxIndex - 1);
    Frames(3);  // a rainbow blob leaves and is in flight
    // This hit wins while the blob is still flying. S3_GameOver is the state after a win as well
    // as after a loss.
    Hit(1);
    ASSERT_EQ(game->state, State::S3_GameOver);
    const int coins = wallet->coins;
    const int colored = disk->countColored();
    // Long enough for the blob to arrive. It must add neither a coin nor a coloured segment, as
    // the level has already been paid for.
    Frames(30);
    EXPECT_EQ(wallet->coins, coins);
    EXPECT_EQ(disk->countColored(), colored);
}

// ---- the disk and the slime ------------------------------------------------------------------

TEST_F(PaintPopGameTest, ThirtySixHeldHitsTurnTheDiskAWholeTurn) {
    Playing();
    game->Press();
    // The finger stays down until the last hit ends play, so all 36 turns come from real shots and
    // overlap as they do for a player.
    ASSERT_TRUE(runner->RunUntil([&] { return game->state != State::S1_Game; }, 600));
    game->Release();
    // The last turn is still running when play ends; the angle is read once it has settled.
    Frames(30);
    // The turned object's own turn about y, unwrapped through the tween that drove it.
    EXPECT_NEAR(disk->turnTarget(), 360.0f, 0.5f);
    const glm::vec3 euler = disk->tweenRot->gameObject().transform().localEulerAngles();
    // A whole turn may read back as 0, 360 or a hair to either side. Adding 720 keeps fmod from
    // returning a negative number, and both ends of the range are accepted, so 0.2 and 359.8 pass
    // alike.
    const float wrapped = std::fmod(euler.y + 720.0f, 360.0f);
    EXPECT_TRUE(wrapped < 0.5f || wrapped > 359.5f) << euler.y;
}

TEST_F(PaintPopGameTest, TwoStationsShrinkTheSlimeByAFraction72ndEachShot) {
    Playing(4);
    EXPECT_FLOAT_EQ(player->decreaseScaleDelta, 0.5f / 72.0f);
    const float before = player->slime->transform().localScale().x;
    game->Shoot();
    // No frame runs between the shot and this check: the slime shrinks as it shoots, not when the
    // blob lands.
    EXPECT_NEAR(player->slime->transform().localScale().x, before - 0.5f / 72.0f, 1e-6f);
    // One more step of about 0.0069 from 0.201 would give 0.194, so this shot has to stop at the
    // floor of 0.2.
    player->slime->transform().SetLocalScale(glm::vec3(0.201f));
    game->Shoot();
    EXPECT_FLOAT_EQ(player->slime->transform().localScale().x, 0.2f) << "never below a fifth";
}

TEST_F(PaintPopGameTest, AGradientDiskTintsTheBlobsOwnMaterialNotTheSharedPaint) {
    Playing();
    PaintPop_ColorsController& colors = *game->pp_colorsController;
    colors.typeColored = PaintPop_ColorsController_TypeColored::Gradient;
    // Two colours make the keys red at 0, blue at 0.5 and red again at 1. Nine hits of 36 are at
    // 0.25, midway between the first two, which gives 0.5 red and 0.5 blue.
    colors.SetGradient({{1, 0, 0, 1}, {0, 0, 1, 1}});
    const glm::vec4 shared = colors.basic_Colored.front()->GetColor(engine::Material::kColor);
    Hit(9);  // a quarter round: half way from red to blue
    game->Shoot();
    PaintPop_Bullet* blob = nullptr;
    // The blob is looked up before any frame runs, while it is still a child of the muzzle; the
    // last one found is used.
    for (auto* bullet : player->bulletPoint->GetComponentsInChildren<PaintPop_Bullet>())
        blob = bullet;
    ASSERT_NE(blob, nullptr);
    const glm::vec4 own = blob->mr->renderedMaterial()->GetColor(engine::Material::kColor);
    EXPECT_NEAR(own.r, 0.5f, 1e-3f);
    EXPECT_NEAR(own.b, 0.5f, 1e-3f);
    // The shared paint is compared exactly, because a tint written into it would recolour
    // everything else drawn with the same material.
    EXPECT_EQ(colors.basic_Colored.front()->GetColor(engine::Material::kColor), shared);
}

// ---- the second chance and the interstitials -------------------------------------------------

TEST_F(PaintPopGameTest, TheFirstLossOffersASecondChanceWhoseVideoGoesOnWithTheSameHits) {
    Playing();
    Hit(5);
    BlockInFront();
    game->Shoot();
    Frames(12);
    ASSERT_EQ(game->state, State::S3_GameOver);
    EXPECT_TRUE(Shows(game->secondChanceWindow)) << "offered whatever the cooldown";
    game->SecondChanceDeclined();
    EXPECT_FALSE(Shows(game->secondChanceWindow));
    EXPECT_TRUE(Shows(game->gameOverWindowLose)) << "declining leaves the lose panel";

    // The video of a second offer, in a new attempt.
    game->BtnResetGame();
    ASSERT_TRUE(RunUntilPlaying());
    ClearAllStations();
    // Seven hits, not the five of the first attempt, so the count at the end cannot be a leftover.
    Hit(7);
    BlockInFront();
    game->Shoot();
    Frames(12);
    ASSERT_TRUE(Shows(game->secondChanceWindow));
    // The video's end is reported directly, and play is back at once without a frame being run.
    game->paintPop_TBI->OnVideoShown();
    EXPECT_EQ(game->state, State::S1_Game);
    EXPECT_FALSE(Shows(game->gameOverWindowLose));
    EXPECT_FALSE(Shows(game->secondChanceWindow));
    EXPECT_EQ(disk->countColored(), 7) << "the same disk with the same hits";
}

TEST_F(PaintPopGameTest, TheTenthLossWithoutAnOfferBringsAnInterstitial) {
    Playing();
    for (int loss = 1; loss <= 10; ++loss) {
        // The first loss of each attempt is offered the second chance and not counted.
        game->GameOver(false);
        game->SecondChanceDeclined();
        // In the tenth round this is still 0, since nine losses have counted so far: the offered
        // loss must not be taken for the tenth.
        EXPECT_EQ(ads->interstitials, 0);
        game->GameOver(false);
        EXPECT_EQ(ads->interstitials, loss == 10 ? 1 : 0) << "loss " << loss;
        // The reset brings the offer back but must keep the count of losses, which runs across
        // attempts.
        game->BtnResetGame();
    }
}

TEST_F(PaintPopGameTest, AWinAsksForAnInterstitialByTheLevelWonAlsoWhenNextIsTappedAtOnce) {
    struct Case {
        int level;
        bool shown;
    };
    // Below 50 each multiple of three shows one, from 50 on each even level. So 51 shows none
    // although it divides by three, and 49 fits neither rule.
    for (const Case& c : {Case{2, false}, Case{3, true}, Case{48, true}, Case{49, false},
                          Case{50, true}, Case{51, false}}) {
        for (const bool tapAtOnce : {false, true}) {
            SCOPED_TRACE(std::to_string(c.level) + (tapAtOnce ? " tapped at once" : ""));
            Open(c.level);
            WinLevel();
            // The tap moves the current level on before the interstitial is due. Level 2 would
            // then be judged as 3, and 49 as 50, and both would wrongly show one.
            if (tapAtOnce) game->BtnNextLevelAfterWin();
            Frames(90);  // past the 1.2 s after the fireworks
            EXPECT_EQ(ads->interstitials, c.shown ? 1 : 0);
        }
    }
}

// ---- the level -------------------------------------------------------------------------------

TEST_F(PaintPopGameTest, AWinStoresTheNextLevelAtOnceAndPaysOneCrystal) {
    Open();
    WinLevel();
    EXPECT_EQ(crystals->crystals, 1);
    EXPECT_EQ(wallet->coins, 36);
    // The next level is written at the win itself, before any button is pressed.
    EXPECT_EQ(world->store().GetInt(PaintPop_Controller::kLevelKey), 2)
        << "leaving on the win panel goes on with level 2";
    EXPECT_EQ(game->winLabel->text, "Level  1  Passed");
    EXPECT_TRUE(Shows(game->gameOverWindowWin));
    game->BtnNextLevelAfterWin();
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_EQ(game->curLevelLabelUI->text, "2");
    // The tap moves the game on to the level already stored and must not add one to it again.
    EXPECT_EQ(world->store().GetInt(PaintPop_Controller::kLevelKey), 2) << "not two levels on";
    game->BtnNextLevelAfterWin();
    EXPECT_EQ(game->currentLevel, 2) << "a second tap does nothing";
}

TEST_F(PaintPopGameTest, ReplayingALevelKeepsItsBlocksAndANewLevelBuildsNewOnes) {
    Open(14);  // two or three stations, drawn
    // The blocks of all rings in station order, one flag a position, so two layouts compare equal
    // only if each block stands in the same place.
    auto layout = [&] {
        std::vector<std::vector<bool>> blocks;
        for (auto& station : level->emptydisks) {
            for (auto& wall : station->walls) blocks.push_back(wall.wp_active);
        }
        return blocks;
    };
    const auto first = layout();
    const int stations = game->countDisksInLevel;
    game->BtnResetGame();
    Frames(2);
    EXPECT_EQ(layout(), first);
    EXPECT_EQ(game->countDisksInLevel, stations);
    // The level number is changed by hand to leave the win out of it; the reset then finds another
    // level than the one built and draws it anew.
    game->currentLevel = 15;
    game->BtnResetGame();
    Frames(2);
    EXPECT_NE(layout(), first);
}

TEST_F(PaintPopGameTest, AProgramIsACopyOfItsPresetScaledOnce) {
    Open();
    PaintPop_WallRotation& ring = *level->emptydisks[0]->walls[0].wallRotation;
    // The easy band of the first levels: presets 0 to 20, scaled by 0.6 or 0.6625.
    const auto& program = ring.curProgram;
    ASSERT_FALSE(program.empty());
    bool matched = false;
    for (size_t p = 0; p < level->presets.size(); ++p) {
        const auto& preset = level->presets[p].program;
        if (preset.size() != program.size()) continue;
        // The multiplier goes by the preset's index, so each candidate is compared at its own
        // speed.
        const float m = SpeedMultiplier(static_cast<int>(p));
        bool same = true;
        for (size_t s = 0; s < preset.size(); ++s) {
            // Speeds get a small tolerance for the multiplication, but times are copied unscaled
            // and must match exactly.
            same &= std::abs(preset[s].speed * m - program[s].speed) < 1e-4f &&
                    preset[s].time == program[s].time;
        }
        matched |= same;
    }
    EXPECT_TRUE(matched) << "the ring's program is one preset times its multiplier";
    // Replaying draws programs again from the presets, which were never scaled themselves.
    const std::vector<PP_Presets> presets = level->presets;
    // If drawing scaled the presets in place, the factors would pile up: 0.6 applied five times
    // leaves less than a tenth of the speed.
    for (int i = 0; i < 5; ++i) game->BtnResetGame();
    for (size_t p = 0; p < presets.size(); ++p) {
        EXPECT_EQ(level->presets[p].program.front().speed, presets[p].program.front().speed);
    }
}

}  // namespace
}  // namespace paint_pop::testing
