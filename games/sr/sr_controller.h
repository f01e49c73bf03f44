#pragma once
// The SR game: it picks the level's configuration, runs an attempt's states (waiting for a tap,
// rolling, jumping to the next road, thrown at the target, over), turns a sideways drag into
// steering, recolours the ball at selectors and ends the attempt at a Ball ring of another
// colour, pays rings by the streak and the target by accuracy, and handles the win, the loss,
// the second chance, retries, adverts and the shop's panels.
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "games/common/mini_game.h"
#include "games/sr/sr_rules.h"

namespace engine {
class AudioSource;
class Label;
class ParticleSystem;
class Sprite;
class SpriteWidget;
class TweenFill;
}  // namespace engine

namespace minigame {
class SkinShop;
}

namespace sr {

class SR_Ball;
class SR_ColorSettings;
class SR_CubesGenerator;
class SR_Part;
class SR_Reward;
class SR_Ring;
class SR_RoadGenerator;
class SRSecondChanceTBI;

inline constexpr const char* kConfigKey = "CurrentConfig";

class SR_Controller : public minigame::MiniGame {
public:
    SR_Controller();

    // A drag is measured against this frame time, so the same drag steers the same at any rate.
    static constexpr float kReferenceFrameTime = 1.0f / 60.0f;
    static constexpr float kBurstSeconds = 5.0f;

    static SR_Controller* Instance();

    State state = State::S0_None;
    int scoreToEndLevel = 1;
    bool isLastBasicRoad = false;
    bool isGenerateConfig = true;
    std::vector<SlimeConfig> configs;
    int configNum = 0;
    // A tuning switch: losses are ignored. Off in the shipped scene.
    bool is_Debug_ImmortalBall = false;

    // ---- screen
    std::vector<engine::Handle<engine::ParticleSystem>> fireworksParticles;
    std::string ringBurstTemplate;
    std::string lossBurstTemplate;
    // Templates with an SR_Reward, floating up from rewardsParent.
    std::string ringRewardTemplate;
    std::string targetRewardTemplate;
    engine::Handle<SRSecondChanceTBI> srSecondChanceTBI;
    engine::Handle<engine::SpriteWidget> progressBar;
    engine::Handle<engine::TweenFill> tweenFill_progressBar;
    float progressBarValue = 0;
    engine::Handle<engine::Label> labelCurLevel;
    engine::Handle<engine::Label> labelNextLevel;
    engine::Handle<engine::AudioSource> soundWin;
    engine::Handle<engine::AudioSource> soundTakeRingBall;
    engine::Handle<engine::AudioSource> soundTakeRingSelector;
    engine::Handle<engine::AudioSource> soundTakeRingCoin;
    engine::Handle<engine::AudioSource> fireworksSound;
    engine::Handle<engine::AudioSource> soundLose;
    engine::Handle<engine::AudioSource> soundStartFly;
    engine::Handle<engine::Object> tapToGoWindow;
    std::vector<engine::Handle<engine::SpriteWidget>> loseSpr;
    std::vector<std::shared_ptr<engine::Sprite>> loseSprites;
    engine::Handle<engine::Object> closeButton;  // away when the game runs alone

    // ---- steering
    float currentRotationValue = 0;
    float oldPosX = 0;
    float mousePosX = 0;
    float rotateSpeed = 0;     // steering per screen width of drag, per reference frame
    float maxRotateSpeed = 0;  // steering a real second at most

    // ---- the attempt
    engine::Handle<SR_RoadGenerator> roadGenerator;
    engine::Handle<SR_ColorSettings> colorSettings;
    engine::Handle<SR_CubesGenerator> cubesGenerator;
    engine::Handle<SR_Ball> ball;
    int currentStreak = 0;
    std::vector<SR_Streak> streakInfo;

    // ---- the shop: the mini-games' skin shop, with a page of balls and a page of roads
    engine::Handle<engine::Object> buttonsContainer;
    engine::Handle<minigame::SkinShop> selectBallsAndRoads;

    void Awake() override;
    void Start() override;
    void Update() override;

    int currentScore() const { return currentScore_; }
    // Held in 0 ... scoreToEndLevel; the bar follows.
    void SetCurrentScore(int score);
    void SetProgressBarValue(float value);

    // ---- buttons
    void GameTap();
    void ResetGameAfterWin();
    void BtnReset();
    void FastGameOver();
    void SecondChanceDeclined();
    // Leaves the game: its scene goes and the main scene is as it was.
    void BtnClose();
    // An authoring action that erases the whole store; no control of the player calls it.
    void ResetStore();
    // Asked of the rate prompt in other games; SR has none.
    void AlternativeRate() {}

    // ---- from the road, the ball and the target
    void PreInit();
    void Init();
    void ResetGame();
    void ChangeState(State next);
    void GameOver(bool isWin);
    // A loss with no second chance to offer: the ball has nowhere to go on from.
    void GameOverWithoutOffer();
    void GameOver_Target(const std::string& text, int money, const glm::vec4& color);
    void RingTake(SR_Ring& ring, bool isGenerateReward);
    void ChangeColorBall(SR_RoadGenerator_Colors c);
    SR_Part* BallNeedNextPart(SR_Part* oldPart);
    void ActivateSecondChance() override;
    core::MiniGameTBI* SecondChanceButton() const override;
    // Once an attempt, with the video ready, when the bar is heading for 10 percent.
    bool MayOfferSecondChance(bool buttonAvailable) const override;

    // ---- the shop's panels
    void OpenShopBalls();
    void CloseShopBalls();
    void OpenShopRoads();
    void CloseShopRoads();
    void CloseShops();
    void ButtonsContainerSetActive(bool active);
    void ShowFireworks();
    void HideFireworks();

private:
    void SideMove();
    const SlimeConfig& ChooseConfig();
    void EndAttempt(bool isWin, bool mayOffer);
    void ShowLoss();
    glm::vec4 BallTint() const;
    SR_Reward* MakeReward(const std::string& rewardTemplate);
    engine::Object* Burst(const std::string& burstTemplate, const glm::vec3& at,
                          const glm::quat& rotation);

    int currentScore_ = 0;
};

}  // namespace sr
