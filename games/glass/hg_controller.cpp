/*
 * Runs the game from loading a level to its win or loss. Init swaps the level and ResetLevel
 * prepares an attempt; the first line then starts water, physics and the timer. Filled glasses
 * lead through WinRoutine to GameOver(true) and the win card, while a run-out timer or the reset
 * button leads through GameOver(false) to a fade and a new attempt. isStart is true while an
 * attempt can still be lost, and rewardPending_ marks a win not yet paid. The longer sequences run
 * as routines in one named slot, so a new one replaces the old.
 */
#include "games/glass/hg_controller.h"

#include <cmath>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "games/common/mini_game_outside.h"
#include "games/glass/glass_rules.h"
#include "games/glass/hg_draw.h"
#include "games/glass/hg_glass.h"
#include "games/glass/hg_level.h"
#include "games/glass/hg_tbi.h"
#include "games/glass/hg_tube.h"
#include "games/glass/hg_tutorial.h"
#include "games/glass/hg_water_controller.h"
#include "games/glass/hg_water_spawn.h"

namespace glass {
namespace {

HG_Draw* Draw() {
    return engine::Instance<HG_Draw>::Get();
}
HG_WaterController* Water() {
    return engine::Instance<HG_WaterController>::Get();
}

// An empty handle becomes null, which ResetGlass takes as the sign that this glass isn't used in
// the level.
const engine::Transform* MarkerOf(const engine::Handle<engine::Object>& marker) {
    return marker ? &marker->transform() : nullptr;
}

}  // namespace

HG_Controller::HG_Controller()
    : MiniGame({minigame::KindsOf(minigame::MiniGameId::HG),
                {IsNeedShowIntBanner, kLosesPerInterstitial, 1},
                minigame::MainCameraWhileOpen::Off,
                kGlassSceneName}) {}

void HG_Controller::Awake() {
    engine::Instance<HG_Controller>::Set(this);
    // Through the game's scene, so leaving it gives every other scene its own step back.
    SetFixedDeltaTime(kPhysicsStep);
}

// The stored level has to be read before Init, which loads whatever currentLevel says. A player
// with nothing stored gets 2 hints, and SetCountHints writes that number back at once.
void HG_Controller::Start() {
    OpenFrame();
    ReadStoredLevel();
    SetCountHints(world().store().GetInt(kHintsKey, 2));
    Init();
}

// Covers leaving the scene by another way than the close button. After BtnClose nothing is
// pending, so the reward isn't paid twice.
void HG_Controller::OnDestroy() {
    LeaveWonLevel();
}

void HG_Controller::Update() {
    UpdateTimer();
}

// Every change of the hint count goes through here, which keeps the member, the store and the
// button in agreement.
void HG_Controller::SetCountHints(int value) {
    countHints_ = ValidHintCount(value);
    world().store().SetInt(kHintsKey, countHints_);
    UpdateHintButton();
}

void HG_Controller::UpdateHintButton() {
    if (countHintsUI) {
        countHintsUI->text = std::to_string(countHints_);
        countHintsUI->gameObject().SetActive(countHints_ > 0);
    }
    if (hintVideoIcon) hintVideoIcon->SetActive(countHints_ <= 0);
}

// Used for the first level and for each next one. The order matters: the old level goes before
// curLevel is overwritten, and ResetLevel needs the new one. A retry calls only ResetLevel, so it
// keeps the level object and doesn't bring back a hint button that ShowHint has hidden.
void HG_Controller::Init() {
    if (currentLevelLabelUI) currentLevelLabelUI->text = std::to_string(currentLevel);
    UnLoadLevel();
    LoadLevel(currentLevel);
    ResetLevel(false);
    if (containerWin) containerWin->SetActive(false);
    if (currentLevel != 1) {
        if (HG_Tutorial* tutorial = engine::Instance<HG_Tutorial>::Get()) {
            world().Destroy(&tutorial->gameObject());
        }
    }
    if (btnHint) btnHint->SetActive(static_cast<bool>(curLevel));
    // ShowHint spends the hint added here, so a stock of 2 goes to 3 and back to 2. Adding it
    // first also lets a player with no hints see the line.
    if (currentLevel == 1 && curLevel) {
        // The first level teaches: its hint is free.
        SetCountHints(countHints_ + 1);
        ShowHint();
    }
}

void HG_Controller::BtnGame() {
    Init();
}

// ChooseLevel turns the player's level into the number of a template. A random choice is kept in
// the store until GameOver(true) clears it, so reopening the game before a win starts from the
// same stored choice. A missing template falls back to level 1, and if that is missing too,
// curLevel ends up empty.
void HG_Controller::LoadLevel(int level) {
    engine::KeyValueStore& store = world().store();
    const LevelChoice choice =
        ChooseLevel(level, maxLevel, store.GetInt(kRandomLevelKey, kNoRandomLevel),
                    world().random().Stream("glass_levels"));
    if (choice.storedRandom != store.GetInt(kRandomLevelKey, kNoRandomLevel)) {
        store.SetInt(kRandomLevelKey, choice.storedRandom);
    }
    const std::string path = kLevelTemplatePrefix + std::to_string(choice.templateNumber);
    engine::Object* object = nullptr;
    if (world().resources().FindTemplate(path)) {
        object = world().Instantiate(path, levelParent.get());
    } else {
        engine::log::Error("HG_Controller: there is no level \"" + path + "\"; playing level 1");
        if (world().resources().FindTemplate(std::string(kLevelTemplatePrefix) + "1")) {
            object =
                world().Instantiate(std::string(kLevelTemplatePrefix) + "1", levelParent.get());
        }
    }
    curLevel = object ? object->GetComponent<HG_Level>() : nullptr;
    // An object without HG_Level can't be played, so it is removed again and not left in the scene
    // with nothing pointing to it.
    if (object && !curLevel) {
        engine::log::Error("HG_Controller: \"" + path + "\" holds no HG_Level");
        world().Destroy(object);
    }
}

void HG_Controller::UnLoadLevel() {
    if (curLevel) world().Destroy(&curLevel->gameObject());
    // Cleared at once, so a failed load afterwards leaves an empty handle and not the old level.
    curLevel = {};
}

// Starts a fresh attempt at the loaded level. The shared parts are reset first, whether there is a
// level or not, and are then set up from the level's data.
void HG_Controller::ResetLevel(bool /*firstInitLevel*/) {
    isStart = true;
    if (HG_WaterController* water = Water()) water->ResetWater();
    if (HG_Draw* draw = Draw()) draw->ResetDraw();
    ResetTimer(false);
    if (noLevelMessage) noLevelMessage->SetActive(!curLevel);
    if (!curLevel) {
        // Nothing to play: no line may start the water, and both glasses wait out of play.
        isStart = false;
        if (HG_Draw* draw = Draw()) draw->DrawSetEnable(false);
        if (glass) glass->ResetGlass(nullptr);
        if (glass2) glass2->ResetGlass(nullptr);
        if (tube) tube->ResetTube(nullptr);
        return;
    }
    curLevel->ResetLevel();
    if (HG_WaterController* water = Water()) {
        water->SetWaterCountDrops(curLevel->countDrops);
        water->SetWaterSpawn(curLevel->waterSpawn.get());
    }
    SetLevelSize(curLevel->levelSize);
    if (tube) tube->ResetTube(curLevel->waterSpawn.get());
    if (glass) glass->ResetGlass(MarkerOf(curLevel->glass));
    if (glass2) glass2->ResetGlass(MarkerOf(curLevel->glass2));
}

// value is half the height of the view. A value of 5 gives a world size of 10 by 10 and a border
// of 3.2 by 5.6, which is 0.6 beyond the upper and lower edge.
void HG_Controller::SetLevelSize(float value) {
    for (engine::Handle<engine::Camera>& camera : camerasForResize) {
        if (camera) camera->orthographicSize = value;
    }
    if (HG_Draw* draw = Draw()) draw->worldSize = glm::vec2(2 * value, 2 * value);
    // The playfield grows with the view: a glass is lost a little beyond what the screen shows.
    const glm::vec2 border(value * 0.64f, value * 1.12f);
    if (glass) glass->border = border;
    if (glass2) glass2->border = border;
}

// The player's first line begins the attempt proper: up to here nothing pours, falls or counts
// down, so there is no hurry to draw.
void HG_Controller::FirstCurveWasCreated() {
    if (HG_WaterController* water = Water()) water->StartPour();
    if (HG_Tutorial* tutorial = engine::Instance<HG_Tutorial>::Get()) tutorial->Off();
    if (glass) glass->SetEnablePhysics(true);
    if (glass2) glass2->SetEnablePhysics(true);
    if (curLevel) curLevel->SetEnablePhysics(true);
    if (tube) tube->StartTubeAnimation();
    ResetTimer(true);
}

// Serves both to start and to stop the timer. Either way the full time is loaded again and the
// countdown is hidden, until UpdateTimer shows it.
void HG_Controller::ResetTimer(bool active) {
    isTimer = active;
    if (timer) timer->SetActive(false);
    timerGame = timeGame;
}

void HG_Controller::UpdateTimer() {
    if (!isTimer) return;
    timerGame -= world().time().deltaTime;
    if (timerGame < 3.0f) {
        if (timer) timer->SetActive(true);
        if (timerUI) {
            // The fraction is cut off, so 2.9 shows as 2 and 0.9 as 0. The lower limit keeps a
            // long frame from showing a negative number.
            timerUI->text = std::to_string(static_cast<int>(std::trunc(std::max(timerGame, 0.0f))));
        }
    }
    // If a win is already under way, isStart is false and GameOver(false) returns without effect;
    // the timer then just stops.
    if (timerGame <= 0) {
        GameOver(false);
        isTimer = false;
    }
}

// Every glass in play must be full. With two glasses, the first one filled returns here at the
// other's test, and the win starts when the second is full. A glass that isn't enabled doesn't
// count.
void HG_Controller::GlassFilled() {
    if (glass && glass->isGlassEnabled && !glass->isGlassFilled) return;
    if (glass2 && glass2->isGlassEnabled && !glass2->isGlassFilled) return;
    StartFlow(WinRoutine());
}

// Stopping the old routine first ensures that a win, a reset and a change of level can't run side
// by side and work on the same black screen.
void HG_Controller::StartFlow(engine::Routine routine) {
    StopRoutine("Flow");
    StartRoutine(std::move(routine), "Flow");
}

engine::Routine HG_Controller::WinRoutine() {
    if (!isStart) co_await engine::WaitNextFrame{};
    // From here on neither the timer nor the reset button can turn the win into a loss while the
    // fireworks play.
    isStart = false;
    ShowFireworks();
    // Real seconds, so the wait has the same length whatever the game's time scale is.
    co_await engine::WaitRealSeconds{1.6f};
    if (info().interstitials.afterWin(currentLevel)) minigame::outside::ShowInterstitial(true);
    GameOver(true);
}

// Ends the attempt either way. A loss counts only while isStart is true, but a win must pass,
// since WinRoutine has already cleared that flag. A loss goes straight on to the reset, and the
// rest of the method is for a win.
void HG_Controller::GameOver(bool isWin) {
    if (!isWin && !isStart) return;
    isStart = false;
    if (HG_WaterController* water = Water()) water->StopPour();
    if (HG_Draw* draw = Draw()) draw->DrawSetEnable(false);
    if (glass) glass->isCheck = false;
    if (glass2) glass2->isCheck = false;
    if (!isWin) {
        StartFlow(ResetRoutine(true));
        return;
    }
    ResetTimer(false);
    if (levelPassedlUI) levelPassedlUI->text = minigame::LevelPassedText(currentLevel);
    if (containerWin) containerWin->SetActive(true);
    if (btnIncreaseReward) btnIncreaseReward->SetActive(true);
    // The reward follows from the percentage HG_Draw reports, or from 0 if there is no drawing
    // component.
    const Reward reward = WinReward(Draw() ? Draw()->GetPercent() : 0);
    curRewardMoney = reward.coins;
    curRewardCrytsal = reward.crystals;
    // Nothing is paid yet. The amounts wait until the player moves on or leaves, so that they can
    // still be tripled.
    rewardPending_ = true;
    UpdateContainerWin();
    world().store().SetInt(kRandomLevelKey, kNoRandomLevel);
    if (btnNExtLevel) btnNExtLevel->SetEnabled(true);
}

void HG_Controller::UpdateContainerWin() {
    if (rewardMoneyUI) rewardMoneyUI->text = "+ " + std::to_string(curRewardMoney);
    if (rewardCrytsalUI) rewardCrytsalUI->text = "+ " + std::to_string(curRewardCrytsal);
}

// Changes only the waiting amounts; PayPendingReward pays them later. The button is hidden because
// another call would triple the tripled amounts.
void HG_Controller::IncreaseReward_x3() {
    const Reward tripled = Tripled({curRewardMoney, curRewardCrytsal});
    curRewardMoney = tripled.coins;
    curRewardCrytsal = tripled.crystals;
    UpdateContainerWin();
    if (btnIncreaseReward) btnIncreaseReward->SetActive(false);
}

void HG_Controller::PayPendingReward() {
    if (!rewardPending_) return;
    // Cleared before paying, so a second call finds nothing to pay.
    rewardPending_ = false;
    PayCoins(curRewardMoney);
    AddCrystals(curRewardCrytsal);
}

// Does nothing without a pending reward, so a repeated press neither pays again nor skips a level.
void HG_Controller::BtnNextLevelAfterWin() {
    if (!rewardPending_) return;
    if (btnNExtLevel) btnNExtLevel->SetEnabled(false);
    PayPendingReward();
    StartFlow(NextLevelRoutine());
}

engine::Routine HG_Controller::NextLevelRoutine() {
    // Comes before the fade: the reward is already paid, so LeaveWonLevel would no longer raise
    // the level if the player left during it.
    LevelUp();
    co_await FadeToBlack();
    // Done while the screen is black, so the change of level and the closing of the win card
    // aren't seen.
    Init();
    co_await FadeIn();
}

engine::Routine HG_Controller::ResetRoutine(bool countLoss) {
    if (!isStart) co_await engine::WaitNextFrame{};
    co_await FadeToBlack();
    // The tenth loss's interstitial comes while the screen is black.
    if (countLoss) CountLossForInterstitial();
    ResetLevel(false);
    co_await FadeIn();
}

// Giving up counts as a loss, as a run-out timer does. Presses during a win or a running reset are
// ignored, because isStart is then false.
void HG_Controller::BtnReset() {
    if (!isStart) return;
    StopAllRoutines();
    GameOver(false);
}

void HG_Controller::ShowHint() {
    if (countHints_ <= 0 || !curLevel) return;
    SetCountHints(countHints_ - 1);
    // The hint stays visible in the level, so the button goes, and a second hint can't be spent on
    // the same line.
    if (btnHint) btnHint->SetActive(false);
    curLevel->ShowHint();
}

void HG_Controller::BtnHint() {
    if (countHints_ > 0) {
        ShowHint();
    } else if (hintTBI) {
        hintTBI->OnClick();
    }
}

void HG_Controller::ShowFireworks() {
    for (engine::Handle<engine::ParticleSystem>& particles : fireworksParticles) {
        if (particles) particles->Play();
    }
}

void HG_Controller::HideFireworks() {
    for (engine::Handle<engine::ParticleSystem>& particles : fireworksParticles) {
        if (particles) particles->Clear();
    }
}

// Called by both BtnClose and OnDestroy. The flag lets only the first call after a win take
// effect.
void HG_Controller::LeaveWonLevel() {
    if (!rewardPending_) return;
    // The win counts: the next visit opens the next level, and the base reward is paid.
    PayPendingReward();
    LevelUp();
}

void HG_Controller::BtnClose() {
    LeaveWonLevel();
    CloseFrame();
}

// Starts from the present darkness, so a fade that was interrupted goes on without a jump. At
// speed 3 and 60 frames a second, each frame adds 0.05 and the screen is black after about 20.
engine::Routine HG_Controller::FadeToBlack() {
    while (bsValue < 1) {
        co_await engine::WaitEndOfFrame{};
        SetBlack(bsValue + world().time().deltaTime * bsSpeed);
    }
    SetBlack(1);
}

engine::Routine HG_Controller::FadeIn() {
    while (bsValue > 0) {
        co_await engine::WaitEndOfFrame{};
        SetBlack(bsValue - world().time().deltaTime * bsSpeed);
    }
    SetBlack(0);
}

void HG_Controller::SetBlack(float value) {
    // The value is kept even when there is no shade, so the loops in FadeToBlack and FadeIn still
    // come to an end.
    bsValue = std::clamp(value, 0.0f, 1.0f);
    if (!blackScreen) return;
    blackScreen->color.a = bsValue;
    // A black screen takes the touches it covers, so nothing is pressed through it.
    blackScreen->gameObject().SetActive(bsValue > 0);
}

}  // namespace glass
