/*
 * Runs the game as a state machine: wait for a disk to appear, shoot at it, move on to the next,
 * end the attempt. Update fires shots on a timer, and outcomes come back through the OnRaycast
 * methods, which paint the disk, fill the near-miss meter or end the attempt. The disk opens
 * shooting itself, by moving the state to S1_Game once its segments have appeared. Start has to
 * look up the colour and level controllers and read the stored level before Init can set up an
 * attempt, and BtnClose puts back the lighting that Start changed.
 */
#include "games/paint_pop/paint_pop_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "games/common/mini_game_outside.h"
#include "games/paint_pop/paint_pop_colors_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_level_controller.h"
#include "games/paint_pop/paint_pop_player.h"
#include "games/paint_pop/paint_pop_rules.h"
#include "games/paint_pop/paint_pop_tbi.h"

namespace paint_pop {
namespace {

using State = PaintPop_Controller_State;
using Mode = PaintPop_Controller_Mode;

void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Play(const engine::Handle<engine::AudioSource>& sound) {
    if (sound) sound->Play();
}

minigame::MiniGameInfo PaintPopInfo() {
    return {minigame::KindsOf(minigame::MiniGameId::PaintPop),
            // The win's interstitial is asked for by the win routine, for the level it won.
            {nullptr, kLossesPerInterstitial, 1},
            minigame::MainCameraWhileOpen::Off,
            PaintPop_Controller::kScene};
}

}  // namespace

PaintPop_Controller::PaintPop_Controller() : MiniGame(PaintPopInfo()) {}

void PaintPop_Controller::Awake() {
    engine::Instance<PaintPop_Controller>::Set(this);
    // Kept because a win paints this sprite in the current level's colour, which Init has to undo.
    if (nextLevelSprite) colorNextLevelSprite = nextLevelSprite->color;
}

void PaintPop_Controller::Start() {
    pp_colorsController = engine::Instance<PaintPop_ColorsController>::Get();
    pp_levelController = engine::Instance<PaintPop_LevelController>::Get();
    // The main scene's selection, camera, plus buttons, rate prompt and play screen go away
    // under the game, and its play time counts as this game's.
    OpenFrame();
    // Has to come before Init, which derives the level index for the colours and walls from
    // currentLevel.
    ReadStoredLevel();
    levelRead_ = true;
    // The meter is emptied here and on a retry but not in Init, so near misses collected in a won
    // level carry over into the next one.
    SetNearValue(0);
    Init();
    LightTheGame();
}

void PaintPop_Controller::LightTheGame() {
    engine::RenderRegistry& registry = engine::RenderRegistry::Of(world());
    // Only the first call saves the ambient; saving again on a second call would store the white
    // set below, and BtnClose would then restore white.
    if (!ambientBefore_) ambientBefore_ = registry.settings.ambientLight;
    registry.settings.ambientLight = glm::vec4(1.0f);
    // The first light is the one drawn with: the main scene's go out until this game's is first.
    const engine::Scene* own = gameObject().root()->scene();
    // Relies on a disabled light no longer being returned by light(): each pass exposes the next
    // one, until this scene's light or none is left.
    while (engine::Light* light = registry.light()) {
        if (light->gameObject().root()->scene() == own) break;
        lightsPutAway_.emplace_back(light);
        light->SetEnabled(false);
    }
}

void PaintPop_Controller::Update() {
    UpdateShooting();
}

void PaintPop_Controller::SetCurDiskIndex(int index) {
    // After the last disk the index equals countDisksInLevel, one past the last station, so code
    // that uses it to pick a station has to check the range.
    curDiskIndex_ = index;
    UpdateProgressBarUI();
}

// ---- the touch area --------------------------------------------------------------------------

void PaintPop_Controller::Press() {
    isPress = true;
    // Init leaves this set, so the hint does not come back on later levels.
    pressedThisVisit_ = true;
    ShowHoldHint();
}

void PaintPop_Controller::ShowHoldHint() {
    // Until the first touch of the visit, whenever a disk waits for paint.
    Show(holdHint,
         !pressedThisVisit_ && (state == State::S0_BeforeStart || state == State::S1_Game));
}

void PaintPop_Controller::Release() {
    isPress = false;
}

// ---- the level -------------------------------------------------------------------------------

void PaintPop_Controller::Init() {
    ChangeState(State::S0_BeforeStart);
    if (curLevelLabelUI) curLevelLabelUI->text = std::to_string(currentLevel);
    if (nextLevelLabelUI) nextLevelLabelUI->text = std::to_string(currentLevel + 1);
    mode = Mode::Basic;
    // A second press of the next-level button finds this empty and does nothing, so one win starts
    // the next level only once.
    wonLevel_.reset();
    if (soundRainbowAttackActivated) soundRainbowAttackActivated->Stop();
    // The index goes back to 0 before disk->Init below, which uses it to choose the station to
    // show.
    SetCurDiskIndex(0);
    if (disk) disk->Reset();
    if (player) player->Reset();
    // Levels count from 1 and the index passed on counts from 0, so level 1 gives index 0.
    if (pp_colorsController) pp_colorsController->Init(currentLevel - 1, true);
    if (pp_levelController) pp_levelController->Init(currentLevel - 1);
    if (player) player->Init();
    if (disk) disk->Init();
    // The calls above redraw the bar through UpdateProgressBarUI, which takes the old fill from
    // the widget, so it is emptied after them to start the level from zero.
    if (levelProgress) levelProgress->SetFillAmount(0.0f);
    oldLevelProgressFillAmount = newLevelProgressFillAmount = 0;
    if (nextLevelSprite) nextLevelSprite->color = colorNextLevelSprite;
    ResetSecondChance();
    HideResultWindows();
    ReportLevelReached();
}

void PaintPop_Controller::ChangeState(State next) {
    // Set before ShowHoldHint, which decides from the state.
    state = next;
    ShowHoldHint();
    switch (next) {
        case State::S0_BeforeStart:
            Show(startContainer, true);
            Show(btnNearMiss, false);
            break;
        case State::S1_Game:
            Show(startContainer, false);
            Show(btnNearMiss, true);
            break;
        case State::S2_GoToNextDisk:
            // Ends a rainbow attack with the disk it was used on; from here the player has to hold
            // the screen again to shoot.
            mode = Mode::Basic;
            if (player) player->MoveToNextDisk();
            if (pp_colorsController) pp_colorsController->SetRandomTypeColored();
            if (disk) disk->MoveToNextPoint();
            break;
        case State::S3_GameOver:
            break;
    }
}

void PaintPop_Controller::UpdateShooting() {
    // The timer runs in every state and may go below zero, so the first shot comes on the first
    // frame that allows it. The remainder is not carried over: with a 0.1 s delta and 0.03 s
    // frames a shot falls on every fourth frame, 0.12 s apart.
    curTimeShootDelta -= world().time().deltaTime;
    if (state != State::S1_Game || curTimeShootDelta > 0) return;
    // The rainbow attack fires on its own; otherwise the slime shoots while the screen is held.
    if (mode == Mode::Basic && !isPress) return;
    Shoot();
    curTimeShootDelta = timeShootDelta;
}

void PaintPop_Controller::Shoot() {
    if (player) player->Shoot();
}

void PaintPop_Controller::OnRaycast_Ok() {
    if (!disk) return;
    disk->OnShoot();
    PayCoins(1);
    // OnShoot adds exactly one per hit, so the equality is met once per disk. With 36 segments the
    // 36th hit finishes it; a rainbow attack started after 20 hits sets the count to 0, so that
    // disk takes 56 in all.
    if (disk->maxIndex != disk->countColored()) return;
    // The disk is painted: the slime leaves the rainbow look and the disk moves on or wins.
    if (player) player->SetSlimeMaterial(player->curSlimeMaterialIndex, false);
    // Raised before the state changes, because the disk's move reads the index to find its next
    // station.
    SetCurDiskIndex(curDiskIndex_ + 1);
    if (IsRainbowAttackSounding()) soundRainbowAttackActivated->Stop();
    if (curDiskIndex_ < countDisksInLevel) {
        ChangeState(State::S2_GoToNextDisk);
    } else {
        GameOver(true);
    }
}

void PaintPop_Controller::OnRaycast_Lose() {
    GameOver(false);
    Play(soundLose);
}

void PaintPop_Controller::OnRaycast_Near() {
    SetNearValue(curNearValue + 1);
}

void PaintPop_Controller::NextDisk() {
    SetCurDiskIndex(curDiskIndex_ + 1);
    ChangeState(State::S2_GoToNextDisk);
}

void PaintPop_Controller::SetNearValue(int value) {
    // The count may go past maxNearValue; the label then shows it as it is, while the bar stops at
    // full.
    curNearValue = value;
    if (nearValueLabelUI) nearValueLabelUI->text = std::to_string(value);
    const float fill = MeterFill(value, maxNearValue);
    if (nearProgressBarUI) nearProgressBarUI->SetFillAmount(std::min(fill, 1.0f));
    if (fill >= 1.0f) {
        // The sound belongs to the change from not ready to ready, so further near misses on a
        // full meter stay silent.
        if (nearButtonActive && !nearButtonActive->activeSelf()) {
            nearButtonActive->SetActive(true);
            Play(soundRainbowAttackWasFilled);
        }
    } else {
        Show(nearButtonActive, false);
    }
}

void PaintPop_Controller::UpdateProgressBarUI() {
    const int segments = disk ? disk->maxIndex : 0;
    const int colored = disk ? disk->countColored() : 0;
    // The old fill is what the bar shows now, read before it is overwritten; ShownLevelProgress
    // weighs it against the new one.
    oldLevelProgressFillAmount =
        levelProgress ? levelProgress->fillAmount() : newLevelProgressFillAmount;
    newLevelProgressFillAmount = LevelProgress(colored, curDiskIndex_, segments, countDisksInLevel);
    const float shown = ShownLevelProgress(oldLevelProgressFillAmount, newLevelProgressFillAmount,
                                           mode == Mode::Rainbow);
    if (levelProgress) levelProgress->SetFillAmount(std::min(shown, 1.0f));
}

// ---- the end of an attempt -------------------------------------------------------------------

void PaintPop_Controller::GameOver(bool isWin) {
    // Set directly, not through ChangeState; UpdateShooting stops firing until Init or a second
    // chance changes the state.
    state = State::S3_GameOver;
    ShowHoldHint();
    if (isWin) {
        Play(soundWin);
        ShowWinWindow();
        if (nextLevelSprite && curLevelSprite) nextLevelSprite->color = curLevelSprite->color;
        AddCrystal();
        // Stored at once: leaving on the win panel goes on with the next level and never pays
        // this one's crystal twice.
        wonLevel_ = currentLevel;
        LevelUp();
        // The routine gets its own copy of the number, since Init may clear wonLevel_ while it
        // waits.
        StartRoutine(WinRoutine(*wonLevel_));
        return;
    }
    const int segments = disk ? disk->maxIndex : 0;
    const int colored = disk ? disk->countColored() : 0;
    // The cast cuts the fraction off: a share of 0.456 is shown as 45 percent.
    ShowLoseWindow(static_cast<int>(
        LevelProgress(colored, curDiskIndex_, segments, countDisksInLevel) * 100.0f));
    Show(btnNearMiss, false);
    // A loss that offers a second chance is not counted toward the interstitial here.
    if (OfferSecondChance()) return;
    CountLossForInterstitial();
}

engine::Routine PaintPop_Controller::WinRoutine(int levelWon) {
    ShowFireworks();
    // Real seconds, so a slowed or stopped game clock does not hold the interstitial back.
    co_await engine::WaitRealSeconds{kWinInterstitialDelay};
    if (IsInterstitialAfterWin(levelWon)) minigame::outside::ShowInterstitial(true);
}

void PaintPop_Controller::ShowFireworks() {
    for (const engine::Handle<engine::ParticleSystem>& fireworks : fireworksParticles) {
        if (fireworks) fireworks->Play();
    }
    Play(fireworksSound);
}

void PaintPop_Controller::HideFireworks() {
    for (const engine::Handle<engine::ParticleSystem>& fireworks : fireworksParticles) {
        if (fireworks) fireworks->Clear(true);
    }
}

bool PaintPop_Controller::IsRainbowAttackSounding() const {
    return soundRainbowAttackActivated && soundRainbowAttackActivated->isPlaying();
}

core::MiniGameTBI* PaintPop_Controller::SecondChanceButton() const {
    return paintPop_TBI.get();
}

bool PaintPop_Controller::MayOfferSecondChance(bool) const {
    return !isWasSecondChanceShowAtThisRound;
}

// ---- the screen's buttons --------------------------------------------------------------------

void PaintPop_Controller::BtnNearMiss() {
    // The meter is emptied further down, so a second press is refused until it has filled again.
    if (state != State::S1_Game || curNearValue < maxNearValue) return;
    if (pp_colorsController) pp_colorsController->SetRandomRainbowMaterial();
    // Set before SetCountColored, which redraws the bar at once and tells ShownLevelProgress
    // whether the rainbow attack is on.
    mode = Mode::Rainbow;
    // The disk takes a whole set of hits again; the bar waits until they pass it.
    if (disk) disk->SetCountColored(0);
    SetNearValue(0);
    if (player && pp_colorsController) {
        player->SetSlimeMaterial(pp_colorsController->currentRainbowMaterial);
    }
    if (pp_levelController) pp_levelController->StartDestoryWalls();
    Play(soundRainbowAttackActivated);
}

void PaintPop_Controller::BtnNextLevelAfterWin() {
    // The next level was stored at the win.
    if (!wonLevel_) return;
    Init();
}

void PaintPop_Controller::BtnResetGame() {
    Init();
    SetNearValue(0);
}

void PaintPop_Controller::ActivateSecondChance() {
    // Goes on without Init, so the painted segments, the station and the meter stay as they were
    // at the loss.
    ChangeState(State::S1_Game);
    Show(gameOverWindowLose, false);
    HideSecondChance();
}

void PaintPop_Controller::SecondChanceDeclined() {
    HideSecondChance();
}

void PaintPop_Controller::ShowBanner() {
    ShowIntBanner();
}

void PaintPop_Controller::BtnClose() {
    // A finger still down when the game closes must not count as a press later.
    isPress = false;
    if (ambientBefore_) engine::RenderRegistry::Of(world()).settings.ambientLight = *ambientBefore_;
    // Forgotten after use, so that the next LightTheGame saves the ambient afresh.
    ambientBefore_.reset();
    for (const engine::Handle<engine::Light>& light : lightsPutAway_) {
        // A light destroyed while the game was open has an empty handle and is passed over.
        if (light) light->SetEnabled(true);
    }
    lightsPutAway_.clear();
    CloseFrame();
}

}  // namespace paint_pop
