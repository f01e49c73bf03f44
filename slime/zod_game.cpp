/*
 * Runs the slime play screen: it drops coins and crystals on timers, pays currency while the slime
 * is touched, and serves the panels, touch sounds and stiffness sliders. Awake stops game time and
 * Start finds the deformer, hides the slime and reads the mode; Open must come after them, since
 * it shows the slime, starts time and restores saved bonuses. While the screen is open, Update
 * counts down the spawn and bonus timers, and LateUpdate turns touches into sound and reward. The
 * remaining bonus times go through the key-value store: Stop writes them and Open reads them back.
 * Suspend and Resume wrap that pair and also put the screen's UI, touch and music back as they
 * were.
 */
#include "slime/zod_game.h"

#include <algorithm>
#include <string>

#include "core/ads_api.h"
#include "core/sound_api.h"
#include "core/wallet_api.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/screen_sleep.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"
#include "slime/bonus_star.h"
#include "slime/btn_slime_sound.h"
#include "slime/grid.h"
#include "slime/mesh_deformer.h"
#include "slime/slime_settings.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game_outside.h"

namespace slime {
namespace {

// Awake adds the settings handler under this name and OnDestroy removes it by the same one, so
// both must use this constant.
constexpr const char* kSettingsHandler = "ZodGame.SettingsWasChanged";

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetFill(const engine::Handle<engine::SpriteWidget>& bar, float remaining, float length) {
    // 15 left of 60 fills a quarter of the bar. The clamp covers a timer that has just run below
    // zero or is longer than the full length, and a length of zero shows an empty bar instead of
    // dividing by it.
    if (bar) bar->SetFillAmount(length > 0 ? std::clamp(remaining / length, 0.0f, 1.0f) : 0.0f);
}

}  // namespace

ZodGame* ZodGame::Instance() {
    return engine::Instance<ZodGame>::Get();
}

void ZodGame::Awake() {
    engine::Instance<ZodGame>::Set(this);
    // Registered under the interface as well, so code that knows only core::PlayScreenApi can
    // reach this screen.
    engine::Instance<core::PlayScreenApi>::Set(this);
    engine::SetScreenSleepTimeout(world(), engine::SleepTimeout::NeverSleep);
    // The game stands still until the screen opens.
    world().time().timeScale = 0;
    world().time().fixedDeltaTime = 0.02f;
    SetShown(BonusPanel, false);
    SetShown(playObjects, false);
    if (SlimeSettings* settings = SlimeSettings::Instance()) {
        // The handler holds a plain pointer to this object, which is why OnDestroy has to take it
        // out again. If there are no settings at this moment, Awake adds nothing.
        settings->onSettingsWasChanged.Add(this, kSettingsHandler,
                                           [this] { SettingsWasChanged(); });
    }
}

void ZodGame::OnDestroy() {
    if (SlimeSettings* settings = SlimeSettings::Instance()) {
        settings->onSettingsWasChanged.Remove(this, kSettingsHandler);
    }
}

void ZodGame::Start() {
    if (activeGameItem) {
        meshDeformerScript = activeGameItem->GetComponent<MeshDeformer>();
        activeGameItem->SetActive(false);
    }
    if (!meshDeformerScript) engine::log::Error("ZodGame: the slime object has no MeshDeformer");
    mode = world().store().GetInt(kModeKey, 0);
    // Also writes the number back to the store and lights the matching button, as a choice by the
    // player would.
    ChangeSlimeSound(world().store().GetInt(kSlimeSoundKey, 0));
}

void ZodGame::Open() {
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = basicFOV;
    if (activeGameItem) activeGameItem->SetActive(true);
    if (Grid* grid = Grid::Instance())
        grid->StartRoutine(grid->ClothActivate_Cor(), "ClothActivate");
    outside::ShowCoinCounter();
    outside::ForbidRatePrompt();
    outside::CountPlayTimeInSlimeGame();

    SetShown(playObjects, true);
    isStarted = true;
    world().time().timeScale = 1;

    // Loads each timer before its Activate call, because passing false keeps the value as it
    // stands: 40 left stays 40 instead of starting over. A stored 0 means the bonus has run out.
    // In modes 3 and 7 none of the three is restored, the touch bonus included.
    if (IsCanGenerateCoinAndCrystal()) {
        const engine::KeyValueStore& store = world().store();
        if ((timer_Bonus = store.GetFloat(kTimerBonusKey, 0)) > 0) ActivateBonus(false);
        if ((X2_Spawn_Coin_timer = store.GetFloat(kSpawnCoinTimerKey, 0)) > 0)
            Activate_X2_Coin(false);
        if ((X2_Spawn_Crystal_timer = store.GetFloat(kSpawnCrystalTimerKey, 0)) > 0)
            Activate_X2_Crystal(false);
    }
    CheckAllBonuses();
}

void ZodGame::Stop() {
    // Makes a second call harmless, so Suspend can call Stop whether or not the screen is open.
    if (!isStarted) return;
    // Saved now rather than at the next hundredth frame, so no paid second is lost.
    SaveBonusTimers();
    isStarted = false;
    SetShown(playObjects, false);
}

void ZodGame::Suspend() {
    // A second Suspend would record the hidden UI and the closed screen as the state to return to,
    // and Resume would then bring nothing back.
    if (suspended_) return;
    suspended_ = true;
    // Has to be read before Stop, which clears isStarted.
    openBeforeSuspend_ = isStarted;
    Stop();
    uiShownBeforeSuspend_.clear();
    for (const auto& part : screenUi) {
        // An empty handle is recorded as false rather than left out, so that entry i here always
        // belongs to screenUi[i].
        uiShownBeforeSuspend_.push_back(part && part->activeSelf());
        SetShown(part, false);
    }
    // A finger that is down now must not go on squeezing the slime under the game, and one put
    // down later must not catch it.
    if (meshDeformerScript) meshDeformerScript->SetTouchable(false);
    // LateUpdate returns early while suspended, so it would not end the loop of a touch that is
    // going on now.
    StopTouchSound();
    // Noted before the pause, so Resume does not start music that was already silent.
    musicPlayingBeforeSuspend_ = ambientAudioSource && ambientAudioSource->isPlaying();
    if (musicPlayingBeforeSuspend_) ambientAudioSource->Pause();
    if (auto* controller = SwimmingObjectsController::Instance();
        controller && controller->coinSound) {
        controller->coinSound->Stop();
    }
}

void ZodGame::Resume() {
    if (!suspended_) return;
    suspended_ = false;
    // Stops at the shorter list, in case screenUi has changed its length since Suspend.
    for (size_t i = 0; i < screenUi.size() && i < uiShownBeforeSuspend_.size(); ++i) {
        SetShown(screenUi[i], uiShownBeforeSuspend_[i]);
    }
    if (meshDeformerScript) meshDeformerScript->SetTouchable(true);
    if (musicPlayingBeforeSuspend_ && ambientAudioSource) ambientAudioSource->UnPause();
    // Open reads the bonus timers back from the store, which is up to date because Stop saved them
    // during Suspend. A screen that was closed before stays closed.
    if (openBeforeSuspend_) Open();
}

bool ZodGame::IsCanGenerateCoinAndCrystal() const {
    // Modes 3 and 7 have no coins or crystals. Open uses the same test to decide whether to
    // restore the bonuses.
    return mode != 3 && mode != 7;
}

// With resetTimer the time goes back to the full timeBonus and is not added to what is left: 10
// left of 60 becomes 60, not 70. Without it the caller must have set timer_Bonus already.
void ZodGame::ActivateBonus(bool resetTimer) {
    isBonusActivate = true;
    SetShown(bonusIcon, true);
    if (resetTimer) timer_Bonus = timeBonus;
}

void ZodGame::Activate_X2_Coin(bool resetTimer) {
    // This flag makes UpdateCoinSpawn run the spawn timer at double speed; the bonus has its own
    // timer beside it.
    X2_Spawn_Coin = true;
    SetShown(X2_Spawn_Coin_Icon, true);
    if (resetTimer) X2_Spawn_Coin_timer = X2_Spawn_Coin_time;
}

void ZodGame::Activate_X2_Crystal(bool resetTimer) {
    X2_Spawn_Crystal = true;
    SetShown(X2_Spawn_Crystal_Icon, true);
    if (resetTimer) X2_Spawn_Crystal_timer = X2_Spawn_Crystal_time;
}

void ZodGame::CheckAllBonuses() {
    for (const auto& star : bonuses) {
        if (star) star->Check();
    }
}

bool ZodGame::IsSaveFrame() const {
    // The test is on the frame number and not on elapsed time, so the timers that are running are
    // stored in the same frame.
    return world().time().frameCount % kSaveEveryFrames == 0;
}

void ZodGame::SaveBonusTimers() {
    engine::KeyValueStore& store = world().store();
    // Timers that are not active are skipped. Their stored value is already 0 if they ran out,
    // because the countdown writes that itself.
    if (isBonusActivate) store.SetFloat(kTimerBonusKey, timer_Bonus);
    if (X2_Spawn_Coin) store.SetFloat(kSpawnCoinTimerKey, X2_Spawn_Coin_timer);
    if (X2_Spawn_Crystal) store.SetFloat(kSpawnCrystalTimerKey, X2_Spawn_Crystal_timer);
}

void ZodGame::Update() {
    if (!isStarted) return;
    const float dt = world().time().deltaTime;
    // The touch bonus below runs in every mode, while the two double-spawn timers stand still in
    // modes 3 and 7.
    if (IsCanGenerateCoinAndCrystal()) {
        UpdateCoinSpawn(dt);
        UpdateCrystalSpawn(dt);
    }
    UpdateTouchBonus(dt);
}

void ZodGame::UpdateCoinSpawn(float dt) {
    if (X2_Spawn_Coin) {
        // The wait for the next coin shrinks twice as fast while the bonus itself runs at normal
        // speed: a wait of 6 is over after 3, and the bonus has lost 3.
        timer_SpawnCoin -= dt * 2;
        X2_Spawn_Coin_timer -= dt;
        SetFill(X2_Spawn_Coin_Progress, X2_Spawn_Coin_timer, X2_Spawn_Coin_time);
        if (X2_Spawn_Coin_timer <= 0) {
            X2_Spawn_Coin = false;
            SetShown(X2_Spawn_Coin_Icon, false);
            // Without this 0 the next Open would bring back the value from the last save frame.
            world().store().SetFloat(kSpawnCoinTimerKey, 0);
        } else if (IsSaveFrame()) {
            world().store().SetFloat(kSpawnCoinTimerKey, X2_Spawn_Coin_timer);
        }
    } else {
        timer_SpawnCoin -= dt;
    }
    // At most one coin falls per frame, and time past zero is not carried into the next wait. With
    // a base of 10 and a spread of 3 the waits lie between 7 and 13. The timer starts again even
    // when there is no controller to make the coin.
    if (timer_SpawnCoin <= 0) {
        if (auto* controller = SwimmingObjectsController::Instance()) controller->GenerateCoin();
        timer_SpawnCoin = baseTimeSpawnCoin + world()
                                                  .random()
                                                  .Stream(engine::RandomStreams::kEffects)
                                                  .Range(-timeRandomCoin, timeRandomCoin);
    }
}

void ZodGame::UpdateCrystalSpawn(float dt) {
    if (X2_Spawn_Crystal) {
        // The same scheme as for coins: double speed for the spawn timer, normal speed for the
        // bonus.
        timer_SpawnCrystal -= dt * 2;
        X2_Spawn_Crystal_timer -= dt;
        SetFill(X2_Spawn_Crystal_Progress, X2_Spawn_Crystal_timer, X2_Spawn_Crystal_time);
        if (X2_Spawn_Crystal_timer <= 0) {
            X2_Spawn_Crystal = false;
            SetShown(X2_Spawn_Crystal_Icon, false);
            world().store().SetFloat(kSpawnCrystalTimerKey, 0);
            // The order of bonuses matters: entry 1 is switched on here when the crystal bonus
            // ends, and entry 0 when the touch bonus ends.
            if (bonuses.size() > 1 && bonuses[1]) bonuses[1]->BonusSetActive(true);
        } else if (IsSaveFrame()) {
            world().store().SetFloat(kSpawnCrystalTimerKey, X2_Spawn_Crystal_timer);
        }
    } else {
        timer_SpawnCrystal -= dt;
    }
    if (timer_SpawnCrystal <= 0) {
        if (auto* controller = SwimmingObjectsController::Instance()) controller->GenerateCrystal();
        timer_SpawnCrystal =
            baseTimeSpawnCrystal + world()
                                       .random()
                                       .Stream(engine::RandomStreams::kEffects)
                                       .Range(-timeRandomCrystal, timeRandomCrystal);
    }
}

void ZodGame::UpdateTouchBonus(float dt) {
    if (!isBonusActivate) return;
    timer_Bonus -= dt;
    // Drawn before the test for the end, so the last frame shows an empty bar; SetFill clamps the
    // negative rest to 0.
    SetFill(bonusBar, timer_Bonus, timeBonus);
    if (timer_Bonus <= 0) {
        isBonusActivate = false;
        SetShown(bonusIcon, false);
        world().store().SetFloat(kTimerBonusKey, 0);
        if (!bonuses.empty() && bonuses[0]) bonuses[0]->BonusSetActive(true);
    } else if (IsSaveFrame()) {
        world().store().SetFloat(kTimerBonusKey, timer_Bonus);
    }
}

void ZodGame::StopTouchSound() {
    if (!isTouch) return;
    // The next touch starts again at the lowest reward rate. The countdown to the next reward is
    // left alone.
    timer_Touch = 0;
    isTouch = false;
    if (core::SoundPlayerApi* sound = core::SoundPlayerApi::Instance()) sound->StopLoopSound("");
}

void ZodGame::LateUpdate() {
    if (suspended_) return;
    const bool touched = meshDeformerScript && meshDeformerScript->MeshTouched();
    core::SoundPlayerApi* sound = core::SoundPlayerApi::Instance();
    // Acts on the change and not on the state, so the loop is started once per touch. A sound
    // chosen during a touch is therefore heard from the next one on.
    if (touched && !isTouch) {
        isTouch = true;
        // A hidden slime gets no sound, but isTouch is already set and the touch still counts for
        // the reward.
        if (sound && activeGameItem && activeGameItem->activeInHierarchy()) {
            sound->PlayLoopSound(currentSlimeSound, 0, "");
        }
    } else if (!touched && isTouch) {
        StopTouchSound();
    }
    // Tested after the change above: the first frame of a touch counts, and the frame of release
    // does not.
    if (isTouch) {
        const float dt = world().time().deltaTime;
        timer_Touch += dt;
        UpdateReward(dt);
    }
}

// The countdown carries over between touches, so the first touch after a start pays at once
// and a quick re-touch cannot pay twice in a row.
void ZodGame::UpdateReward(float dt) {
    // Pays one unit and starts a new countdown from 1. What the countdown ran below zero is
    // dropped, and the paying frame itself takes nothing off the new one.
    if (timeLeftToNextReward <= 0) {
        timeLeftToNextReward = 1;
        if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->AddCurrency(1, true);
        return;
    }
    // The rate grows from 3 at the start of a touch to 6 after six seconds, then stays there. Two
    // seconds in it is 2 * 0.5 + 3 = 4, so a reward takes a quarter of a second; an active bonus
    // multiplies the rate by bonusMultiplierMoney.
    rewardMultiplier = std::clamp(timer_Touch, 0.0f, 6.0f) * 0.5f + 3;
    timeLeftToNextReward -= dt * rewardMultiplier * (isBonusActivate ? bonusMultiplierMoney : 1);
}

void ZodGame::ChangeColorRirud(glm::vec4 color) {
    if (!activeGameItem) return;
    auto* renderer = activeGameItem->GetComponent<engine::SkinnedMeshRenderer>();
    if (engine::Material* material = renderer ? renderer->material() : nullptr) {
        // The alpha passed in is ignored, so a picked colour cannot change how transparent the
        // slime is.
        material->SetColor(engine::Material::kColor, {color.r, color.g, color.b, kSlimeAlpha});
        // The glow at the edge goes with the new colour, lighter, so a slime of any colour keeps
        // its rim light instead of the old colour's.
        material->SetColor("_RimColor",
                           {glm::mix(glm::vec3(color), glm::vec3(1), kRimLightening), 1});
    }
}

void ZodGame::ShowPanel(engine::Object* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// The colour, settings and sounds panels exclude one another: opening one closes the other two.
void ZodGame::OpenColorPanel() {
    ShowPanel(colorPanel.get(), true);
    ShowPanel(windowSettings.get(), false);
    ShowPanel(windowSounds.get(), false);
}

void ZodGame::CloseColorPanel() {
    ShowPanel(colorPanel.get(), false);
}

void ZodGame::OpenSettings() {
    ShowPanel(windowSettings.get(), true);
    ShowPanel(colorPanel.get(), false);
    ShowPanel(windowSounds.get(), false);
    // Brings the sliders up to the current settings, which may have changed while the panel was
    // closed.
    SettingsWasChanged();
}

void ZodGame::CloseSettings() {
    ShowPanel(windowSettings.get(), false);
}

void ZodGame::OpenSounds() {
    ShowPanel(windowSounds.get(), true);
    ShowPanel(colorPanel.get(), false);
    ShowPanel(windowSettings.get(), false);
}

void ZodGame::CloseSounds() {
    ShowPanel(windowSounds.get(), false);
}

void ZodGame::ShowScreenButton(core::PlayScreenButton button, bool shown) {
    switch (button) {
        case core::PlayScreenButton::Settings:
            ShowPanel(btnSettingsUI.get(), shown);
            break;
        case core::PlayScreenButton::SlimeSound:
            ShowPanel(btnSlimeSoundUI.get(), shown);
            break;
        case core::PlayScreenButton::Back:
            ShowPanel(btnBackUI.get(), shown);
            break;
    }
}

// Leaves the colour panel as it is.
void ZodGame::CloseScreenPanels() {
    CloseSettings();
    CloseSounds();
}

void ZodGame::SettingsWasChanged() {
    const SlimeSettings* settings = SlimeSettings::Instance();
    if (!settings) return;
    // The inverse of UpdateSettings: the sliders hold a share of the scale, so a spring force of
    // half kSpringSliderScale puts the slider at 0.5.
    if (slider_1) slider_1->SetValue(settings->currentSettings.springForce / kSpringSliderScale);
    if (slider_3) slider_3->SetValue(settings->currentSettings.followFinger / kFollowSliderScale);
}

// Edits the settings' copy of the kind, never the table row: applying the kind again brings its
// own stiffness back.
void ZodGame::UpdateSettings() {
    // Both sliders are needed; with one of them missing nothing is written.
    if (!slider_1 || !slider_3) return;
    // A slider pulled below its minimum counts as the minimum, though the handle stays where the
    // player left it.
    const float spring =
        std::clamp(slider_1->value(), kSpringSliderMinimum, 1.0f) * kSpringSliderScale;
    const float follow =
        std::clamp(slider_3->value(), kFollowSliderMinimum, 1.0f) * kFollowSliderScale;
    if (SlimeSettings* settings = SlimeSettings::Instance()) {
        settings->currentSettings.springForce = spring;
        settings->currentSettings.followFinger = follow;
    }
    // The deformer has its own copies of both values, so they are set there too and the change
    // reaches the slime on screen.
    if (meshDeformerScript) {
        meshDeformerScript->springForce = spring;
        meshDeformerScript->sqrMagn_stopFollowToFingerLength = follow;
    }
}

void ZodGame::ChangeSlimeSound(int num) {
    // Returns before the store is touched, so the saved choice survives a screen that has no
    // sounds set up.
    if (slimeSounds.empty()) return;
    if (num < 0 || static_cast<size_t>(num) >= slimeSounds.size()) {
        engine::log::Warning("ZodGame: touch sound " + std::to_string(num) + " is not one of the " +
                             std::to_string(slimeSounds.size()) + " sounds; the first one plays");
        // With 10 sounds a stored 12 becomes 0, and the save at the end replaces the 12 as well.
        num = 0;
    }
    currentSlimeSound = slimeSounds[static_cast<size_t>(num)];
    for (const auto& button : btnsSlimeSound) {
        if (button) button->SetActiveSoundIcon(false);
    }
    // Sounds and buttons are paired by index. There may be fewer buttons than sounds, and then the
    // sound is chosen without a lit icon.
    if (static_cast<size_t>(num) < btnsSlimeSound.size() && btnsSlimeSound[size_t(num)]) {
        btnsSlimeSound[size_t(num)]->SetActiveSoundIcon(true);
    }
    world().store().SetInt(kSlimeSoundKey, num);
}

void ZodGame::ShowIntBanner() {
    if (core::AdMobApi* ads = core::AdMobApi::Instance()) ads->ShowInterstitialBanner();
}

void ZodGame::BtnMusic() {
    if (!ambientAudioSource) return;
    engine::Object& music = ambientAudioSource->gameObject();
    // The active flag of the music object is itself the on/off state, so there is no separate
    // variable to keep in step with it. The choice is not written to the store here.
    const bool on = !music.activeSelf();
    music.SetActive(on);
    if (on) ambientAudioSource->Play();
    if (musicIcon) musicIcon->sprite = on ? musicOnSprite : musicOffSprite;
}

}  // namespace slime
