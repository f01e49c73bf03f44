/*
 * Runs an attempt at the tower from opening to game over. ResetGame clears the old rings and calls
 * Init, which sizes the tower, builds the first rings and starts play. While play runs, Update
 * turns the tower by the finger's drag, then throws the rings the ball has dropped past; a thrown
 * ring calls back into BlockWasThrow, which counts it, pays and queues the next ring. GameOver
 * stops play and either saves the next level or may offer a second chance. Play is switched
 * through SetIsStarted, so that the ball's physics stays in step.
 */
#include "games/helix/helix_game.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/number_format.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_router.h"
#include "games/helix/colors_settings.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_camera.h"
#include "games/helix/helix_outside.h"
#include "games/helix/helix_reward.h"
#include "games/helix/helix_rules.h"
#include "games/helix/helix_second_chance_tbi.h"

namespace helix {
namespace {

// Rings built at the start. After that each throw queues one more until the planned number is
// reached, so the stock ahead of the ball holds steady.
constexpr int kRingsBuiltAhead = 5;
constexpr const char* kSmashRoutine = "TakeBonus_Immortal";
constexpr int kBonusSmashRings = 4;
constexpr float kBonusSmashInterval = 0.16f;

void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Play(const engine::Handle<engine::AudioSource>& sound) {
    if (sound) sound->Play();
}

}  // namespace

void HelixGame::Awake() {
    engine::Instance<HelixGame>::Set(this);
}

void HelixGame::Start() {
    // A win paints this sprite in the current level's colour; ResetGame needs the original to put
    // back.
    if (spriteNextLevel) startSpriteNextLevelColor = spriteNextLevel->color;
}

void HelixGame::Update() {
    if (!isStarted_) return;
    UpdateRotation();
    UpdateBlocks();
}

void HelixGame::SetIsStarted(bool started) {
    if (started == isStarted_) return;
    isStarted_ = started;
    if (ball) ball->SetKinematic(!started);
}

void HelixGame::SetBlocksWasPassed(int passed) {
    blocksWasPassed_ = passed;
    // The bottom ring is landed on, not passed, so the bar is full one ring early: in a tower of
    // 15, 7 passed rings give 7 / 14, half the bar. The guard also keeps a one-ring tower from
    // dividing by zero.
    if (progressBar && maxBlockInTower > 1) {
        progressBar->SetFillAmount(static_cast<float>(passed) /
                                   static_cast<float>(maxBlockInTower - 1));
    }
}

// ---- opening and closing ---------------------------------------------------------------------

void HelixGame::BtnGame() {
    outside::OnGameOpened();
    Show(btnGame, false);
    if (engine::Camera* main = engine::Camera::main()) {
        // Saved once per opening. A second BtnGame without a close would otherwise save the Depth
        // flags set below, and BtnClose would restore those.
        if (!mainCameraSaved_) mainCameraClearFlags_ = static_cast<int>(main->clearFlags);
        mainCameraSaved_ = true;
        main->clearFlags = engine::CameraClearFlags::Depth;
    }
    isNeedUseBasicColor = true;
    // A clean start even when the game was left in the middle of an attempt.
    ResetGame();
}

void HelixGame::BtnClose() {
    SetIsStarted(false);
    ClearTower();
    Show(helixGameObj, false);
    Show(helixGameObjUI, false);
    Show(btnGame, true);
    if (mainCameraSaved_) {
        if (engine::Camera* main = engine::Camera::main()) {
            main->clearFlags = static_cast<engine::CameraClearFlags>(mainCameraClearFlags_);
        }
        mainCameraSaved_ = false;
    }
    outside::OnGameClosed();
}

// ---- an attempt ------------------------------------------------------------------------------

void HelixGame::Init() {
    const int stored = world().store().GetInt(kLevelKey, 1);
    currentLevel = ClampLevel(stored);
    // Only the level in play is corrected here; the stored value stays as it is until a win saves
    // a new one.
    if (stored != currentLevel) {
        engine::log::Warning(std::string(kLevelKey) + ": stored level " + std::to_string(stored) +
                             " is outside 1 to " + std::to_string(kMaxLevel) + "; playing level " +
                             std::to_string(currentLevel));
    }

    SetIsStarted(true);
    Show(btnOpenSelect, true);
    Show(helixGameObj, true);
    Show(helixGameObjUI, true);
    outside::CloseSelection();

    rewardPerBlock = RewardPerBlock(currentLevel);
    // Must be known before the calls below: the progress bar, the column's height, the pick-up
    // plan and each ring's chances all read it.
    maxBlockInTower = CalculateMaxBlockInTower(currentLevel);
    howManyBlockWasCreated = 0;
    SetBlocksWasPassed(0);

    if (labelCurLevel) labelCurLevel->text = std::to_string(currentLevel);
    if (labelNextLevel) labelNextLevel->text = std::to_string(currentLevel + 1);

    if (ColorsSettings* colors = engine::Instance<ColorsSettings>::Get();
        colors && !colors->colorSettings.empty()) {
        colors->SetSettings(
            ThemeIndexForLevel(currentLevel, static_cast<int>(colors->colorSettings.size())));
    }
    if (cylinder) {
        cylinder->transform().SetLocalScale(glm::vec3(
            1.0f, distanceBetweenBlocks * static_cast<float>(maxBlockInTower) * 0.5f, 1.0f));
    }
    DrawPickupPlan();
    const int firstRings = std::min(maxBlockInTower, kRingsBuiltAhead);
    for (int i = 0; i < firstRings; ++i) GenerateBlock();

    isWasSecondChanceShowAtThisRound = false;
    Show(secondChanceWindow, false);
    if (particleWin) particleWin->Stop();

    SelectStoredBall();
    outside::ReportLevelReached(currentLevel);
}

void HelixGame::ClearTower() {
    // Stops waiting smashes and ring builds first, so none left from the old attempt can act on
    // the new tower.
    StopAllRoutines();
    // Rings knocked off earlier are still flying under the turning object: they go too.
    if (rotateObject) {
        for (HelixBlock* ring : rotateObject->GetComponentsInChildren<HelixBlock>(true)) {
            ring->gameObject().SetActive(false);
            world().Destroy(&ring->gameObject());
        }
    }
    blocks.clear();
    delBlocks.clear();
    loseBlock.reset();
    if (rotateObject) rotateObject->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void HelixGame::ResetGame() {
    ClearTower();
    Init();
    if (ball) ball->ResetBall();
    if (HelixCamera* camera = engine::Instance<HelixCamera>::Get()) camera->ResetPosition();
    Show(gameOverWindowLose, false);
    Show(gameOverWindowWin, false);
    if (spriteNextLevel) spriteNextLevel->color = startSpriteNextLevelColor;
}

// Saves at once, so leaving the game on the win window keeps the progress. A level at the upper
// limit stays there.
void HelixGame::LevelUp() {
    currentLevel = ClampLevel(currentLevel + 1);
    world().store().SetInt(kLevelKey, currentLevel);
}

// ---- each frame ------------------------------------------------------------------------------

void HelixGame::UpdateRotation() {
    // Fingers on the game's buttons are not turning the tower.
    const engine::Touch* finger = nullptr;
    int fingers = 0;
    for (const engine::Touch& touch : world().input().touches()) {
        if (engine::IsTouchTakenByUI(world(), touch.fingerId)) continue;
        finger = &touch;
        ++fingers;
    }
    // No finger, or more than one, ends the drag. Zero in oldPosX means there is no earlier
    // position, so the next single finger starts afresh and the tower does not jump to it.
    if (fingers != 1) {
        oldPosX = 0;
        return;
    }
    GameTap();
    mousePosX = finger->position.x / static_cast<float>(world().screenSize().x);
    if (oldPosX != 0 && rotateObject) {
        const float limit = maxRotateSpeed * world().time().deltaTime;
        // With rotateSpeed 6000, a drag over a tenth of the screen asks for 0.1 * 6000 / 60 = 10
        // degrees. If maxRotateSpeed is 360 and the frame takes 1/60 s, the limit is 6, and the
        // other 4 degrees are dropped, because oldPosX moves on regardless.
        const float degrees =
            std::clamp((mousePosX - oldPosX) * rotateSpeed * kReferenceFrameTime, -limit, limit);
        rotateObject->transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), degrees);
    }
    oldPosX = mousePosX;
}

void HelixGame::UpdateBlocks() {
    if (!ball) return;
    const float ballHeight = ball->transform().position().y;
    // A copy, so the loop stays valid even if throwing a ring leads to a change in blocks.
    const std::vector<engine::Handle<HelixBlock>> rings = blocks;
    for (const engine::Handle<HelixBlock>& ring : rings) {
        if (!ring) {
            delBlocks.push_back(ring);
            continue;
        }
        if (ballHeight < ring->transform().position().y + offsetCheckHeight) {
            // A ring smashed by the immortal bonus may still be listed. Its second throw returns
            // at once, without another payment, and the ring just leaves the list.
            ring->ThrowBlock(false);
            delBlocks.push_back(ring);
        }
    }
    std::erase_if(blocks, [&](const engine::Handle<HelixBlock>& ring) {
        return !ring || std::find(delBlocks.begin(), delBlocks.end(), ring) != delBlocks.end();
    });
    delBlocks.clear();
}

void HelixGame::BlockWasThrow(bool isImmortalDestroy) {
    // Tested before the count goes up, so it holds for the first ring of the attempt: falling past
    // it puts the chooser button away just as a touch does.
    if (blocksWasPassed_ == 0) GameTap();
    SetBlocksWasPassed(blocksWasPassed_ + 1);
    outside::PayCoins(rewardPerBlock);
    ShowReward(rewardPerBlock);
    if (howManyBlockWasCreated < maxBlockInTower) StartRoutine(GenerateBlockAtEndOfFrame());
    Play(isImmortalDestroy ? soundImmortalBallDestroy : soundThrowBlock);
}

engine::Routine HelixGame::GenerateBlockAtEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    // Checked again because several throws in one frame each start this routine. With 14 of 15
    // rings built, two throws queue two builds; the first makes the last ring and the second finds
    // nothing left to do.
    if (howManyBlockWasCreated < maxBlockInTower) GenerateBlock();
}

void HelixGame::ShowReward(int amount) {
    if (rewardTemplate.empty() || !rewardsParent) return;
    engine::Object* label = world().Instantiate(rewardTemplate, rewardsParent.get());
    if (!label) return;
    if (HelixReward* reward = label->GetComponent<HelixReward>(); reward && reward->rewardLabel) {
        reward->rewardLabel->text = engine::FormatSigned(amount);
    }
}

// ---- the end of an attempt -------------------------------------------------------------------

void HelixGame::GameOver(bool isWin) {
    SetIsStarted(false);
    if (isWin) {
        Show(gameOverWindowWin, true);
        if (winLabel) winLabel->text = outside::LevelPassedText(currentLevel);
        if (winTweenPos) winTweenPos->Restart();
        if (winTweenAlpha) winTweenAlpha->Restart();
        if (spriteNextLevel && spriteCurLevel) spriteNextLevel->color = spriteCurLevel->color;
        Play(soundWin);
        // Comes after the win text, which names the level just passed; from here on currentLevel
        // is the next one to play.
        LevelUp();
        outside::AddCrystal();
    } else {
        Show(gameOverWindowLose, true);
        if (percentLabel) {
            percentLabel->text =
                std::to_string(PercentCompleted(blocksWasPassed_, maxBlockInTower)) + "% " +
                outside::Text("Completed", "Completed");
        }
        OfferSecondChance();
    }
    if (particleWin) particleWin->Play();
}

void HelixGame::OfferSecondChance() {
    if (!helixSecondChanceTBI) return;
    // Refreshed before available is read below, so the decision uses the state after the refresh.
    helixSecondChanceTBI->UpdateIndicator();
    if (!MayOfferSecondChance(isWasSecondChanceShowAtThisRound, currentLevel, blocksWasPassed_,
                              helixSecondChanceTBI->available)) {
        return;
    }
    // Set when the offer is shown, not when it is accepted, so declining also uses it up. Init
    // clears it for the next attempt.
    isWasSecondChanceShowAtThisRound = true;
    Show(secondChanceWindow, true);
    if (tweenFill) tweenFill->Restart();
}

void HelixGame::ActivateSecondChance() {
    SetIsStarted(true);
    Show(gameOverWindowLose, false);
    // The ring is made harmless before the ball is revived, so the ball does not come back over
    // the sector that ended the attempt. Progress and the standing rings are kept.
    if (loseBlock) loseBlock->SecondChanceWasActivated();
    if (ball) ball->Revive();
    Show(secondChanceWindow, false);
}

void HelixGame::SecondChanceDeclined() {
    Show(secondChanceWindow, false);
}

void HelixGame::ResetGameAfterWin() {
    // GameOver has already raised the level, so the check looks one level back.
    if (IsInterstitialAfterWin(currentLevel - 1)) outside::ShowInterstitial(true);
    ResetGame();
}

void HelixGame::BtnReset() {
    // Counts retries across attempts, as neither Init nor ResetGame clears it. It starts again at
    // the threshold even when the level is too low for an interstitial.
    if (++countLoses >= kLosesPerInterstitial) {
        countLoses = 0;
        if (currentLevel >= kLevelOfRetryInterstitials) outside::ShowInterstitial(true);
    }
    ResetGame();
}

void HelixGame::ShowIntBanner() {
    outside::ShowInterstitial(false);
}

// ---- the immortal bonus ----------------------------------------------------------------------

void HelixGame::TakeBonus_Immortal() {
    if (ball) ball->flyDistance = ball->flyDistanceEndRed;
    // The rings are chosen now: by the time a later one goes, the list has moved on.
    const int count = static_cast<int>(blocks.size());
    // The last listed ring is spared: with three rings listed, two are smashed. With five or more,
    // four go, at 0, 0.16, 0.32 and 0.48 seconds. A skipped ring still uses up its turn.
    for (int i = 0; i < kBonusSmashRings && i < count - 1; ++i) {
        const engine::Handle<HelixBlock>& ring = blocks[static_cast<size_t>(i)];
        if (!ring || ring->isLast) continue;
        StartRoutine(SmashLater(ring, kBonusSmashInterval * static_cast<float>(i)), kSmashRoutine);
    }
}

engine::Routine HelixGame::SmashLater(engine::Handle<HelixBlock> ring, float delay) {
    co_await engine::WaitSeconds{delay};
    // The ring may have been destroyed during the wait, so the handle is tested again.
    if (ring) ring->ThrowBlock(true);
}

}  // namespace helix
