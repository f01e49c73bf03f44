/*
 * Runs the helix game from opening to result. ResetGame clears the old tower, lets Init build the
 * level's first rings, and puts ball and camera back. While an attempt runs, each frame turns the
 * tower with one finger and throws off the rings the ball has passed; BlockWasThrow then counts,
 * pays and orders a new ring at the bottom. The ball ends the attempt through GameOver, after
 * which the player moves on, retries or continues with a second chance. isStarted_ gates both the
 * frame work and the ball's bounces.
 */
#include "games/helix/helix_game.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_router.h"
#include "games/helix/colors_settings.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_camera.h"
#include "games/helix/helix_rules.h"
#include "games/helix/helix_second_chance_tbi.h"

namespace helix {
namespace {

// Init builds at most this many; after that a thrown ring is replaced by one new ring until the
// tower is complete.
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

minigame::MiniGameInfo HelixInfo() {
    return {minigame::KindsOf(minigame::MiniGameId::Helix),
            {IsInterstitialAfterWin, kLosesPerInterstitial, kLevelOfRetryInterstitials},
            // The game lives in the main scene, far from the slime, and draws over its camera.
            minigame::MainCameraWhileOpen::ClearsDepthOnly,
            ""};
}

}  // namespace

HelixGame::HelixGame() : MiniGame(HelixInfo()) {}

void HelixGame::Awake() {
    engine::Instance<HelixGame>::Set(this);
}

void HelixGame::Start() {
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
    // The ball is frozen exactly while no attempt runs. An unchanged state returns above and
    // leaves the body alone.
    if (ball) ball->SetKinematic(!started);
}

void HelixGame::SetBlocksWasPassed(int passed) {
    blocksWasPassed_ = passed;
    // The bottom ring is landed on, not passed, so it is left out: in a tower of 21 rings, 5
    // passed fill 0.25 and 20 fill the bar. A tower of one ring would divide by zero.
    if (progressBar && maxBlockInTower > 1) {
        progressBar->SetFillAmount(static_cast<float>(passed) /
                                   static_cast<float>(maxBlockInTower - 1));
    }
}

// ---- opening and closing ---------------------------------------------------------------------

void HelixGame::BtnGame() {
    if (!OpenFrame()) return;
    isNeedUseBasicColor = true;
    // A clean start even when the game was left in the middle of an attempt.
    ResetGame();
}

void HelixGame::BtnClose() {
    SetIsStarted(false);
    ClearTower();
    Show(helixGameObj, false);
    Show(helixGameObjUI, false);
    CloseFrame();
}

// ---- an attempt ------------------------------------------------------------------------------

void HelixGame::Init() {
    // Comes first because reward, ring count, labels and theme below all follow from currentLevel.
    ReadStoredLevel();

    SetIsStarted(true);
    Show(btnOpenSelect, true);
    Show(helixGameObj, true);
    Show(helixGameObjUI, true);

    rewardPerBlock = RewardPerBlock(currentLevel);
    maxBlockInTower = CalculateMaxBlockInTower(currentLevel);
    howManyBlockWasCreated = 0;
    // Needs the new maxBlockInTower, or the bar would be scaled to the previous tower.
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

    ResetSecondChance();
    if (particleWin) particleWin->Stop();

    SelectStoredBall();
    ReportLevelReached();
}

void HelixGame::ClearTower() {
    // A ring still waiting to be built or smashed must not reach into the next tower.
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
    // The old rings have to go before Init, which fills the tower again; afterwards ClearTower
    // would remove the new ones.
    ClearTower();
    Init();
    if (ball) ball->ResetBall();
    if (HelixCamera* camera = engine::Instance<HelixCamera>::Get()) camera->ResetPosition();
    HideResultWindows();
    if (spriteNextLevel) spriteNextLevel->color = startSpriteNextLevelColor;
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
    // With no finger or several, the reference is dropped, so the next single finger starts a
    // fresh drag instead of making the tower jump.
    if (fingers != 1) {
        oldPosX = 0;
        return;
    }
    GameTap();
    // Measured as a share of the screen width, so the same swipe turns the tower equally at any
    // resolution.
    mousePosX = finger->position.x / static_cast<float>(world().screenSize().x);
    if (oldPosX != 0 && rotateObject) {
        const float limit = maxRotateSpeed * world().time().deltaTime;
        // The finger's movement already covers the frame, so it is scaled by a fixed time; only
        // the limit follows deltaTime. At a maxRotateSpeed of 360 and 60 frames a second the limit
        // is 6 degrees, and the excess of a faster swipe is lost, not caught up later.
        const float degrees =
            std::clamp((mousePosX - oldPosX) * rotateSpeed * kReferenceFrameTime, -limit, limit);
        rotateObject->transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), degrees);
    }
    oldPosX = mousePosX;
}

void HelixGame::UpdateBlocks() {
    if (!ball) return;
    const float ballHeight = ball->transform().position().y;
    // Walking a copy keeps the loop valid even if throwing a ring changes blocks.
    const std::vector<engine::Handle<HelixBlock>> rings = blocks;
    for (const engine::Handle<HelixBlock>& ring : rings) {
        if (!ring) {
            delBlocks.push_back(ring);
            continue;
        }
        // With an offset of 0.1, a ring at height 6 goes once the ball is below 6.1.
        if (ballHeight < ring->transform().position().y + offsetCheckHeight) {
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
    // Must be read before the count rises: it marks the first ring of the attempt.
    if (blocksWasPassed_ == 0) GameTap();
    SetBlocksWasPassed(blocksWasPassed_ + 1);
    PayCoins(rewardPerBlock);
    ShowReward(rewardPerBlock);
    if (howManyBlockWasCreated < maxBlockInTower) StartRoutine(GenerateBlockAtEndOfFrame());
    Play(isImmortalDestroy ? soundImmortalBallDestroy : soundThrowBlock);
}

engine::Routine HelixGame::GenerateBlockAtEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    // Tested again because several rings can go in one frame. With 19 of 20 built, two throws both
    // pass the test in BlockWasThrow, and the second routine finds the tower complete here.
    if (howManyBlockWasCreated < maxBlockInTower) GenerateBlock();
}

// ---- the end of an attempt -------------------------------------------------------------------

void HelixGame::GameOver(bool isWin) {
    // Stops turning and ring checks before any window opens.
    SetIsStarted(false);
    if (isWin) {
        ShowWinWindow();
        // A win tints the next level's marker like the current one; ResetGame restores its stored
        // colour.
        if (spriteNextLevel && spriteCurLevel) spriteNextLevel->color = spriteCurLevel->color;
        Play(soundWin);
        LevelUp();
        AddCrystal();
    } else {
        ShowLoseWindow(PercentCompleted(blocksWasPassed_, maxBlockInTower));
        OfferSecondChance();
    }
    if (particleWin) particleWin->Play();
}

core::MiniGameTBI* HelixGame::SecondChanceButton() const {
    return helixSecondChanceTBI.get();
}

bool HelixGame::MayOfferSecondChance(bool buttonAvailable) const {
    // The namespace is needed, since the member of the same name hides the free function.
    return helix::MayOfferSecondChance(isWasSecondChanceShowAtThisRound, currentLevel,
                                       blocksWasPassed_, buttonAvailable);
}

void HelixGame::ActivateSecondChance() {
    SetIsStarted(true);
    Show(gameOverWindowLose, false);
    // The ring is made safe before the ball is released, as the ball may come down on it again.
    // Passed rings keep their count, so progress goes on from where it stopped.
    if (loseBlock) loseBlock->SecondChanceWasActivated();
    if (ball) ball->Revive();
    HideSecondChance();
}

void HelixGame::SecondChanceDeclined() {
    HideSecondChance();
}

void HelixGame::ResetGameAfterWin() {
    InterstitialAfterWin();
    ResetGame();
}

void HelixGame::BtnReset() {
    CountLossForInterstitial();
    ResetGame();
}

// ---- the immortal bonus ----------------------------------------------------------------------

void HelixGame::TakeBonus_Immortal() {
    // The ball's next Update sees a full fall and makes it red and immortal, until a landing
    // resets the distance.
    if (ball) ball->flyDistance = ball->flyDistanceEndRed;
    // The rings are chosen now: by the time a later one goes, the list has moved on.
    const int count = static_cast<int>(blocks.size());
    // The last ring in the list is left standing: five rings lose four, after 0, 0.16, 0.32 and
    // 0.48 s, while three lose two. The bottom ring is skipped as well, since landing on it is
    // what wins the level.
    for (int i = 0; i < kBonusSmashRings && i < count - 1; ++i) {
        const engine::Handle<HelixBlock>& ring = blocks[static_cast<size_t>(i)];
        if (!ring || ring->isLast) continue;
        StartRoutine(SmashLater(ring, kBonusSmashInterval * static_cast<float>(i)), kSmashRoutine);
    }
}

// The handle is taken by value because the routine outlives the caller's reference into blocks;
// the ring may be gone when the wait ends, hence the check.
engine::Routine HelixGame::SmashLater(engine::Handle<HelixBlock> ring, float delay) {
    co_await engine::WaitSeconds{delay};
    if (ring) ring->ThrowBlock(true);
}

}  // namespace helix
