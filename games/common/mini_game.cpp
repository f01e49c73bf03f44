/*
 * Takes the main scene away from under a mini-game and gives it back, and runs the parts of an
 * attempt that games share. OpenFrame claims a single slot, and CloseFrame acts only for the game
 * that holds it, so the two must come in pairs. Between them a game reads its level, pays, shows
 * its windows and counts wins and losses. What OpenFrame changes on the camera is kept in members;
 * the rest of the main scene is reached through the outside functions. The level lives in
 * currentLevel and is written to the store only by LevelUp.
 */
#include "games/common/mini_game.h"

#include "core/mini_game_tbi.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/number_format.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_outside.h"
#include "games/common/mini_game_reward.h"

namespace minigame {
namespace {

// One game is open at a time; the handle reads empty once its game is gone with its scene.
engine::Handle<MiniGame>& OpenSlot() {
    static engine::Handle<MiniGame> open;
    return open;
}

// Handles the scene builder left unset, or whose object is gone, are skipped, so a game may do
// without some of the windows.
void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

MiniGame* MiniGame::OpenGame() {
    return OpenSlot().get();
}

// ---- opening and closing ---------------------------------------------------------------------

bool MiniGame::OpenFrame() {
    // Refused before anything is touched, also when this same game is already open: a second pass
    // would save the camera's changed flags as the ones to restore.
    if (OpenGame()) return false;
    OpenSlot() = this;
    Show(btnGame, false);
    outside::ShowPlusButtons(false);
    outside::CloseSelection();
    if (info_.countsPlayTimeAndHoldsRatePrompt) outside::AllowRatePrompt(false);
    outside::SuspendPlayScreen();
    if (engine::Camera* main = engine::Camera::main()) {
        // The handle is kept because the camera's object may be switched off below; CloseFrame
        // brings back this very camera instead of looking for the main one again.
        mainCamera_ = main;
        // Saved before either branch. It is held as an int because the header only forward
        // declares the camera and does not know the enum.
        mainCameraClearFlags_ = static_cast<int>(main->clearFlags);
        if (info_.mainCamera == MainCameraWhileOpen::ClearsDepthOnly) {
            main->clearFlags = engine::CameraClearFlags::Depth;
        } else {
            main->gameObject().SetActive(false);
        }
    }
    // A game starts at normal speed even over a screen that stands still.
    world().time().timeScale = 1;
    // The kind is switched under the same flag that CloseFrame tests, so a game with the flag off
    // leaves the running kind alone both when opening and when closing.
    if (info_.countsPlayTimeAndHoldsRatePrompt) outside::CountPlayTime(info_.kinds.playTime);
    return true;
}

// Safe to call twice, or from a game whose OpenFrame returned false: neither holds the slot, so
// nothing is restored a second time or on behalf of another game.
void MiniGame::CloseFrame() {
    if (!isOpen()) return;
    OpenSlot().reset();
    if (mainCamera_) {
        // Both the flags and the active state are put back whichever way the camera was put aside,
        // so this need not ask for the mode.
        mainCamera_->clearFlags = static_cast<engine::CameraClearFlags>(mainCameraClearFlags_);
        mainCamera_->gameObject().SetActive(true);
        mainCamera_.reset();
    }
    // A game may have slowed time, paused it under a shop, or changed the physics step.
    world().time().timeScale = 1;
    // Filled only when SetFixedDeltaTime changed the world's own step; a step set through the
    // game's scene has nothing to restore here.
    if (fixedDeltaTimeBefore_) world().time().fixedDeltaTime = *fixedDeltaTimeBefore_;
    fixedDeltaTimeBefore_.reset();
    if (info_.countsPlayTimeAndHoldsRatePrompt) {
        // Back on the selection screen nothing is played until a slime is opened, which counts
        // its own time again.
        outside::CountPlayTime(PlayTimeKind::None);
        outside::AllowRatePrompt(true);
    }
    outside::ShowPlusButtons(true);
    Show(btnGame, true);
    // The play screen as it was; a game opened from the selection screen's list goes back to the
    // list.
    outside::ResumePlayScreen();
    // Asked after the play screen has been resumed: with no play screen open there is nothing to
    // go back to but the list.
    if (!outside::PlayScreenOpen()) outside::ReturnToGamesList();
    // Last, because a controller living in that scene goes with it, and everything above still
    // needs its members.
    if (!info_.scene.empty()) world().scenes().UnloadScene(info_.scene);
}

void MiniGame::SetFixedDeltaTime(float seconds) {
    if (!info_.scene.empty()) {
        // A game that names a scene but whose root is in none falls through to the world's step
        // below.
        if (engine::Scene* scene = gameObject().root()->scene()) {
            scene->SetFixedDeltaTime(seconds);
            return;
        }
    }
    // Only the first call saves. With a step of 0.02, setting 0.01 and then 0.005 still keeps 0.02
    // for CloseFrame; saving each time would bring back 0.01.
    if (!fixedDeltaTimeBefore_) fixedDeltaTimeBefore_ = world().time().fixedDeltaTime;
    world().time().fixedDeltaTime = seconds;
}

// ---- the level -------------------------------------------------------------------------------

void MiniGame::ReadStoredLevel() {
    const std::string key = info_.kinds.levelKey;
    // A game never played has no key and starts at level 1.
    const int stored = world().store().GetInt(key, 1);
    currentLevel = ClampLevel(stored);
    // A stored 0 plays as level 1 and a stored 2000000 as level 1000000, each with a warning. The
    // store itself keeps its value until the next LevelUp.
    if (stored != currentLevel) {
        engine::log::Warning(key + ": stored level " + std::to_string(stored) +
                             " is outside 1 to " + std::to_string(kMaxLevel) + "; playing level " +
                             std::to_string(currentLevel));
    }
}

void MiniGame::ReportLevelReached() {
    if (info_.kinds.levelReached)
        outside::ReportLevelReached(*info_.kinds.levelReached, currentLevel);
}

void MiniGame::LevelUp() {
    // At kMaxLevel the level stays where it is. Since currentLevel is already held in range, the
    // addition cannot overflow before the clamp.
    currentLevel = ClampLevel(currentLevel + 1);
    world().store().SetInt(info_.kinds.levelKey, currentLevel);
}

// ---- paying ----------------------------------------------------------------------------------

void MiniGame::PayCoins(int amount) {
    outside::PayCoins(amount);
}

void MiniGame::AddCrystal() {
    outside::AddCrystals(1);
}

void MiniGame::AddCrystals(int amount) {
    outside::AddCrystals(amount);
}

void MiniGame::ShowReward(int amount) {
    // The label is decoration: without a template or a parent nothing shows, and the payment, made
    // by separate calls, is not affected.
    if (rewardTemplate.empty() || !rewardsParent) return;
    engine::Object* label = world().Instantiate(rewardTemplate, rewardsParent.get());
    if (!label) return;
    if (MiniGameReward* reward = label->GetComponent<MiniGameReward>();
        reward && reward->rewardLabel) {
        // Set on the new copy, not the template, so labels in flight together each keep their own
        // amount.
        reward->rewardLabel->text = engine::FormatSigned(amount);
    }
}

// ---- the end of an attempt -------------------------------------------------------------------

void MiniGame::ShowWinWindow() {
    Show(gameOverWindowWin, true);
    // Reads currentLevel as it stands, so the window must be shown before LevelUp: after passing
    // level 5 and moving on to 6 it would say that 6 was passed.
    if (winLabel) winLabel->text = LevelPassedText(currentLevel);
    if (winTweenPos) winTweenPos->Restart();
    if (winTweenAlpha) winTweenAlpha->Restart();
}

void MiniGame::ShowLoseWindow(int percentCompleted) {
    Show(gameOverWindowLose, true);
    if (percentLabel) percentLabel->text = CompletedText(percentCompleted);
}

void MiniGame::HideResultWindows() {
    Show(gameOverWindowLose, false);
    Show(gameOverWindowWin, false);
}

bool MiniGame::OfferSecondChance() {
    core::MiniGameTBI* button = SecondChanceButton();
    if (!button) return false;
    // The refresh comes first because available is read right after it; an old value could offer a
    // video that is not there.
    button->UpdateIndicator();
    if (!MayOfferSecondChance(button->available)) return false;
    // Marked only once the offer really shows, so a refusal for want of a video leaves the
    // attempt's one offer unused.
    isWasSecondChanceShowAtThisRound = true;
    Show(secondChanceWindow, true);
    // Starts the countdown from full for each offer; its end counts as declining.
    if (tweenFill) tweenFill->Restart();
    return true;
}

bool MiniGame::MayOfferSecondChance(bool buttonAvailable) const {
    return !isWasSecondChanceShowAtThisRound && buttonAvailable;
}

void MiniGame::HideSecondChance() {
    // The mark stays set, so hiding the offer does not allow another in the same attempt;
    // ResetSecondChance clears it.
    Show(secondChanceWindow, false);
}

void MiniGame::ResetSecondChance() {
    isWasSecondChanceShowAtThisRound = false;
    HideSecondChance();
}

// ---- interstitials ---------------------------------------------------------------------------

void MiniGame::InterstitialAfterWin() {
    const auto& afterWin = info_.interstitials.afterWin;
    // The rule may be empty, and calling an empty std::function throws, so it is tested first.
    if (afterWin && afterWin(currentLevel - 1)) outside::ShowInterstitial(true);
}

void MiniGame::CountLossForInterstitial() {
    // countLoses goes in by reference: CountLoss advances it and starts it over.
    if (CountLoss(info_.interstitials, countLoses, currentLevel)) outside::ShowInterstitial(true);
}

void MiniGame::ShowIntBanner() {
    outside::ShowInterstitial(false);
}

// ---- texts -----------------------------------------------------------------------------------

std::string LevelPassedText(int level) {
    return outside::Text("LevelPassed_01", "Level") + "  " + std::to_string(level) + "  " +
           outside::Text("LevelPassed_02", "Passed");
}

std::string CompletedText(int percent) {
    return std::to_string(percent) + "% " + outside::Text("Completed", "Completed");
}

}  // namespace minigame
