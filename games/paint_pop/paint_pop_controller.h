#pragma once
// Zezev Ovo: the slime shoots paint at the segment of a disk that faces it while the player holds
// the screen; rings of wall blocks turn around the disk, and a shot that would pass through a
// block loses the attempt. Every hit paints a segment, pays a coin and turns the disk on by one;
// shots that pass close to a block fill the meter of the rainbow attack, which blows the rings
// away. A painted disk moves on with the slime to the next station; the last one wins the level.
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "games/common/mini_game.h"
#include "games/paint_pop/paint_pop_types.h"

namespace engine {
class AudioSource;
class Label;
class Light;
class ParticleSystem;
class SpriteWidget;
}  // namespace engine

namespace paint_pop {

class PaintPop_ColorsController;
class PaintPop_Disk;
class PaintPop_LevelController;
class PaintPop_Player;
class PaintPop_TBI;

class PaintPop_Controller : public minigame::MiniGame {
public:
    static constexpr const char* kLevelKey =
        minigame::KindsOf(minigame::MiniGameId::PaintPop).levelKey;
    static constexpr const char* kScene = "PaintPop";
    // Real seconds from the fireworks to the win's interstitial.
    static constexpr float kWinInterstitialDelay = 1.2f;

    PaintPop_Controller_State state = PaintPop_Controller_State::S0_BeforeStart;
    PaintPop_Controller_Mode mode = PaintPop_Controller_Mode::Basic;
    engine::Handle<PaintPop_Player> player;
    engine::Handle<PaintPop_Disk> disk;
    int countDisksInLevel = 0;

    // ---- the screen
    engine::Handle<engine::Label> curLevelLabelUI;
    engine::Handle<engine::Label> nextLevelLabelUI;
    engine::Handle<engine::SpriteWidget> levelProgress;
    engine::Handle<engine::SpriteWidget> curLevelSprite;
    engine::Handle<engine::SpriteWidget> nextLevelSprite;
    glm::vec4 colorNextLevelSprite{1.0f};
    engine::Handle<engine::Object> startContainer;
    engine::Handle<engine::Object> shopContainer;
    engine::Handle<engine::Object> closeButton;  // shown only over the main scene
    engine::Handle<engine::Object> holdHint;     // until the first press of the visit

    // ---- the near-miss meter and the rainbow attack
    int curNearValue = 0;
    int maxNearValue = 5;
    engine::Handle<engine::Object> btnNearMiss;
    engine::Handle<engine::Label> nearValueLabelUI;
    engine::Handle<engine::SpriteWidget> nearProgressBarUI;
    engine::Handle<engine::Object> nearButtonActive;

    // ---- the end of a level
    std::vector<engine::Handle<engine::ParticleSystem>> fireworksParticles;
    engine::Handle<engine::AudioSource> fireworksSound;

    // ---- shooting
    bool isPress = false;
    float timeShootDelta = 0.1f;
    float curTimeShootDelta = 0;

    engine::Handle<PaintPop_TBI> paintPop_TBI;

    engine::Handle<engine::AudioSource> soundWin;
    engine::Handle<engine::AudioSource> soundLose;
    engine::Handle<engine::AudioSource> soundMoveToDisk;
    engine::Handle<engine::AudioSource> soundRainbowAttackWasFilled;
    engine::Handle<engine::AudioSource> soundRainbowAttackActivated;
    engine::Handle<engine::AudioSource> soundDiskCreated;

    engine::Handle<PaintPop_ColorsController> pp_colorsController;
    engine::Handle<PaintPop_LevelController> pp_levelController;
    float oldLevelProgressFillAmount = 0;
    float newLevelProgressFillAmount = 0;

    PaintPop_Controller();

    void Awake() override;
    void Start() override;
    void Update() override;

    int curDiskIndex() const { return curDiskIndex_; }
    // The station the disk is at; the level's bar follows.
    void SetCurDiskIndex(int index);
    // True once the stored level was read, so colours can be worked out for it.
    bool levelRead() const { return levelRead_; }

    // ---- the touch area
    void Press();
    void Release();

    // ---- the level
    void Init();
    void ChangeState(PaintPop_Controller_State next);
    void UpdateShooting();
    void Shoot();
    void OnRaycast_Ok();
    void OnRaycast_Lose();
    void OnRaycast_Near();
    void NextDisk();
    void GameOver(bool isWin);
    void UpdateProgressBarUI();
    void ShowFireworks();
    void HideFireworks();

    // ---- the screen's buttons
    void BtnNearMiss();
    void BtnNextLevelAfterWin();
    void BtnResetGame();
    void ActivateSecondChance() override;
    void SecondChanceDeclined();
    void ShowBanner();
    // Leaves the game for the main scene, with everything it changed put back.
    void BtnClose();
    // The game's own light (the one drawn with) and the white ambient, while it is open.
    void LightTheGame();

    // The rainbow attack's sound is playing: the shop keeps its page meanwhile.
    bool IsRainbowAttackSounding() const;

    core::MiniGameTBI* SecondChanceButton() const override;
    // Offered once an attempt, whether or not the button's cooldown has run out.
    bool MayOfferSecondChance(bool buttonAvailable) const override;

private:
    void SetNearValue(int value);
    engine::Routine WinRoutine(int levelWon);

    void ShowHoldHint();

    int curDiskIndex_ = 0;
    bool levelRead_ = false;
    bool pressedThisVisit_ = false;
    // The level just won while its win panel shows.
    std::optional<int> wonLevel_;
    std::optional<glm::vec4> ambientBefore_;
    // The lights of the scenes under the game, off while it is open.
    std::vector<engine::Handle<engine::Light>> lightsPutAway_;
};

}  // namespace paint_pop
