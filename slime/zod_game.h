#pragma once
// The play screen: pays coins while the player squishes the slime, drops floating coins and
// crystals on it at random intervals, runs the three timed bonuses (more coins per touch, faster
// coin and faster crystal drops) that the bonus stars offer for a video, plays the slime's touch
// sound and owns the screen's small panels: colour, stiffness, touch sound and music.
//
// The screen stands still (time scale 0, nothing dropped, slime hidden) until Open, and again
// after Stop; the touch coins are paid in the late step whether it is open or not, so the maker
// pays for squishing too. Under a mini-game it is suspended: nothing of it shows, sounds, takes a
// finger or pays until it is resumed.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/play_screen_api.h"
#include "core/sound_api.h"
#include "engine/core/handle.h"

namespace engine {
class AudioSource;
class Button;
class Slider;
class Sprite;
class SpriteWidget;
}  // namespace engine

namespace slime {

class BonusStar;
class BtnSlimeSound;
class MeshDeformer;

class ZodGame final : public core::PlayScreenApi {
public:
    static constexpr const char* kTimerBonusKey = "ZodGame_Timer_Bonus";
    static constexpr const char* kSpawnCoinTimerKey = "ZodGame_X2_Spawn_Coin_timer";
    static constexpr const char* kSpawnCrystalTimerKey = "ZodGame_X2_Spawn_Crystal_timer";
    static constexpr const char* kModeKey = "mode";
    static constexpr const char* kSlimeSoundKey = "SlimeGame_SlimeSoundNum";
    // Bonus timers are saved on frames whose count is a multiple of this.
    static constexpr int kSaveEveryFrames = 100;
    // A picked colour keeps the slime see-through.
    static constexpr float kSlimeAlpha = 0.78f;
    // How far toward white the rim light of a picked colour is.
    static constexpr float kRimLightening = 0.55f;
    // The stiffness panel's sliders run from 0 to 1 over these spans. The spring's span lies above
    // the stiffest kind of the table (70), so every kind shows where it stands and can be made
    // stiffer, and a slider moved back to where it started gives the kind's own value again.
    static constexpr float kSpringSliderScale = 100;
    static constexpr float kFollowSliderScale = 300;
    // The least a slider gives, so the slime never goes limp or drops every finger at once. The
    // stretch's least is the shortest of the table (1.5), so a touch on the spring slider, which
    // writes both values, leaves the stretch of every kind as it was.
    static constexpr float kSpringSliderMinimum = 0.03f;
    static constexpr float kFollowSliderMinimum = 0.005f;

    static ZodGame* Instance();

    bool isStarted = false;
    engine::Handle<engine::Object> activeGameItem;
    int mode = 0;
    bool isTouch = false;
    // The touch-sound buttons, in the order of slimeSounds; the chosen one's tab is on.
    std::vector<engine::Handle<BtnSlimeSound>> btnsSlimeSound;
    engine::Handle<engine::Object> windowSounds;
    std::vector<core::SoundClip> slimeSounds;
    core::SoundClip currentSlimeSound;
    engine::Handle<engine::Object> colorPanel;
    engine::Handle<engine::Object> btnChangeColor;
    float basicFOV = 38;
    float mode4FOV = 44;

    bool isBonusActivate = false;
    float bonusMultiplierMoney = 2;
    float timer_Bonus = 0;
    float timeBonus = 120;
    engine::Handle<engine::Object> bonusIcon;
    engine::Handle<engine::SpriteWidget> bonusBar;
    float rewardMultiplier = 3;
    float timer_Touch = 0;

    float baseTimeSpawnCoin = 5;
    float timeRandomCoin = 2;
    float timeDestroyCoin = 5;
    float timer_SpawnCoin = 0;
    bool X2_Spawn_Coin = false;
    float X2_Spawn_Coin_time = 120;
    float X2_Spawn_Coin_timer = 0;
    engine::Handle<engine::Object> X2_Spawn_Coin_Icon;
    engine::Handle<engine::SpriteWidget> X2_Spawn_Coin_Progress;

    float baseTimeSpawnCrystal = 5;
    float timeRandomCrystal = 2;
    float timeDestroyCrystal = 5;
    float timer_SpawnCrystal = 0;
    bool X2_Spawn_Crystal = false;
    float X2_Spawn_Crystal_time = 120;
    float X2_Spawn_Crystal_timer = 0;
    engine::Handle<engine::Object> X2_Spawn_Crystal_Icon;
    engine::Handle<engine::SpriteWidget> X2_Spawn_Crystal_Progress;

    engine::Handle<engine::Object> btnSettingsUI;
    engine::Handle<engine::Object> btnSlimeSoundUI;
    engine::Handle<engine::Object> btnBackUI;
    engine::Handle<engine::Object> windowSettings;
    engine::Handle<engine::Slider> slider_1;
    engine::Handle<engine::Slider> slider_3;
    engine::Handle<MeshDeformer> meshDeformerScript;
    // The panel of the prize wheel and the daily rewards, opened by its own buttons.
    engine::Handle<engine::Object> BonusPanel;
    // The screen's 3-D objects beside the slime (the bonus stars), shown while it is open.
    engine::Handle<engine::Object> playObjects;
    // 0: the star of the touch-coin multiplier; 1: the star of the double crystal drop.
    std::vector<engine::Handle<BonusStar>> bonuses;
    float timeLeftToNextReward = 0;

    // The screen's UI roots (the button row with its panels, the bonus bars), put away while it
    // is suspended.
    std::vector<engine::Handle<engine::Object>> screenUi;

    // The switch of every sound and its icon (the game's sound switch drives both).
    engine::Handle<engine::Button> btnSoundSwitch;
    engine::Handle<engine::SpriteWidget> soundSwitchIcon;
    // The ambient music and the icon of the button that switches it, with its two pictures.
    engine::Handle<engine::AudioSource> ambientAudioSource;
    engine::Handle<engine::SpriteWidget> musicIcon;
    std::shared_ptr<engine::Sprite> musicOnSprite, musicOffSprite;

    void Open();
    // Leaving the screen: nothing is dropped and no bonus time is spent until the next Open.
    void Stop();

    void Suspend() override;
    void Resume() override;
    bool IsSuspended() const override { return suspended_; }
    void ShowScreenButton(core::PlayScreenButton button, bool shown) override;
    void CloseScreenPanels() override;

    void ActivateBonus(bool resetTimer);
    void Activate_X2_Coin(bool resetTimer);
    void Activate_X2_Crystal(bool resetTimer);
    // Modes 3 and 7 (painting and the photo booth) have no pickups and no bonuses to offer.
    bool IsCanGenerateCoinAndCrystal() const;
    void CheckAllBonuses();

    void ChangeColorRirud(glm::vec4 color);
    void OpenColorPanel();
    void CloseColorPanel();
    void OpenSettings();
    void CloseSettings();
    void OpenSounds();
    void CloseSounds();

    void SettingsWasChanged();
    void UpdateSettings();
    // A number outside slimeSounds (a damaged save) falls back to the first sound.
    void ChangeSlimeSound(int num);
    void ShowIntBanner();
    void BtnMusic();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateCoinSpawn(float dt);
    void UpdateCrystalSpawn(float dt);
    void UpdateTouchBonus(float dt);
    void UpdateReward(float dt);
    void SaveBonusTimers();
    bool IsSaveFrame() const;
    void ShowPanel(engine::Object* panel, bool shown);
    void StopTouchSound();

    bool suspended_ = false;
    // What Resume brings back: whether the screen was open, which of its UI roots showed and
    // whether the music was playing.
    bool openBeforeSuspend_ = false;
    std::vector<bool> uiShownBeforeSuspend_;
    bool musicPlayingBeforeSuspend_ = false;
};

}  // namespace slime
