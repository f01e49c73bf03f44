#pragma once
// The glass game's loop: the level is loaded (the fixed ones in order, then random ones), every
// attempt starts it afresh, the first line lets the water, the bodies and the countdown go, and
// the attempt ends won when every glass in use is full, or lost when the countdown runs out, a
// glass leaves the playfield or the player retries. A win pays by the ink left; the screen fades
// to black between attempts.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "games/common/mini_game.h"

namespace engine {
class Camera;
class HitArea;
class Label;
class ParticleSystem;
class SpriteWidget;
}  // namespace engine

namespace glass {

class HG_Glass;
class HG_Level;
class HG_TBI;
class HG_Tube;

class HG_Controller : public minigame::MiniGame {
public:
    HG_Controller();

    static constexpr const char* kRandomLevelKey = "HG_Controller_CurrentRandomLevel";
    static constexpr const char* kHintsKey = "HG_Controller_CountHits";
    static constexpr const char* kLevelTemplatePrefix = "HG_Level_";
    // The water needs fine steps: drops of 5 cm pile up without sinking into each other.
    static constexpr float kPhysicsStep = 0.005f;
    // The scene the game opens in over the main scene.
    static constexpr const char* kGlassSceneName = "HG";
    static constexpr int kLosesPerInterstitial = 10;

    bool isStart = false;
    int maxLevel = 30;
    engine::Handle<HG_Level> curLevel;
    engine::Handle<engine::Object> levelParent;
    engine::Handle<engine::Label> currentLevelLabelUI;
    engine::Handle<HG_Glass> glass;
    engine::Handle<HG_Glass> glass2;
    engine::Handle<HG_Tube> tube;
    bool isTimer = false;
    float timeGame = 15.0f;
    float timerGame = 0.0f;
    engine::Handle<engine::Object> timer;
    engine::Handle<engine::Label> timerUI;
    engine::Handle<engine::SpriteWidget> blackScreen;
    float bsSpeed = 3.0f;
    float bsValue = 0.0f;
    std::vector<engine::Handle<engine::ParticleSystem>> fireworksParticles;
    engine::Handle<engine::Object> containerWin;
    engine::Handle<engine::Label> levelPassedlUI;
    engine::Handle<engine::Label> rewardMoneyUI;
    engine::Handle<engine::Label> rewardCrytsalUI;
    engine::Handle<engine::Object> btnIncreaseReward;
    engine::Handle<engine::HitArea> btnNExtLevel;
    int curRewardMoney = 0;
    int curRewardCrytsal = 0;
    engine::Handle<engine::Label> countHintsUI;
    engine::Handle<engine::Object> btnHint;
    // Shown on the hint button instead of the count once no hint is left: a press then offers
    // the video.
    engine::Handle<engine::Object> hintVideoIcon;
    engine::Handle<HG_TBI> hintTBI;
    // Shown when no level can be loaded at all.
    engine::Handle<engine::Object> noLevelMessage;
    std::vector<engine::Handle<engine::Camera>> camerasForResize;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int countHints() const { return countHints_; }
    void SetCountHints(int value);
    // The win is on the panel and not yet paid.
    bool isRewardPending() const { return rewardPending_; }

    void Init();
    void BtnGame();
    void LoadLevel(int level);
    void UnLoadLevel();
    void ResetLevel(bool firstInitLevel);
    void BtnReset();
    void GameOver(bool isWin);
    void BtnNextLevelAfterWin();
    void GlassFilled();
    void FirstCurveWasCreated();
    // Uses a hint when one is left.
    void ShowHint();
    // The hint button: a hint when one is left, else the video that brings one.
    void BtnHint();
    void IncreaseReward_x3();
    void SetLevelSize(float value);
    void ShowFireworks();
    void HideFireworks();
    // Leaves the game; a win still on its panel is paid (without the video's tripling) first.
    void BtnClose();

private:
    void UpdateTimer();
    void ResetTimer(bool active);
    void UpdateContainerWin();
    void UpdateHintButton();
    void SetBlack(float value);
    // Only one of the routines below runs at a time: a new one stops the one running, so two
    // fades never pull the screen against each other.
    void StartFlow(engine::Routine routine);
    engine::Routine WinRoutine();
    engine::Routine ResetRoutine(bool countLoss);
    engine::Routine NextLevelRoutine();
    engine::Routine FadeToBlack();
    engine::Routine FadeIn();
    void PayPendingReward();
    void LeaveWonLevel();

    int countHints_ = 2;
    bool rewardPending_ = false;
};

}  // namespace glass
