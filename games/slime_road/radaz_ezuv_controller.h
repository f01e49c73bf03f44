#pragma once
// The Radaz Ezuv game: it runs an attempt's states (waiting for a tap, running on a road,
// floating, thrown at the target, over), turns a sideways drag into steering, keeps the score
// and the progress bar, pays rings by the streak and the target by accuracy, and handles the
// win, the loss, the second chance, retries, adverts and the shop's panels.
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "games/common/mini_game.h"
#include "games/slime_road/radaz_ezuv_rules.h"

namespace engine {
class AudioSource;
class Label;
class ParticleSystem;
class Slider;
class Sprite;
class SpriteWidget;
class TweenFill;
}  // namespace engine

namespace minigame {
class SkinShop;
}

namespace slime_road {

class RadazEzuv_Ball;
class RadazEzuv_ColorSettings;
class RadazEzuv_Part;
class RadazEzuv_Reward;
class RadazEzuv_Ring;
class RadazEzuv_RoadGenerator;
class RadazEzuvSecondChanceTBI;

class RadazEzuv_Controller : public minigame::MiniGame {
public:
    RadazEzuv_Controller();

    // A drag is measured against this frame time, so the same drag steers the same at any rate.
    static constexpr float kReferenceFrameTime = 1.0f / 60.0f;
    static constexpr float kBurstSeconds = 5.0f;

    static RadazEzuv_Controller* Instance();

    State state = State::S0_None;
    int scoreToEndLevel = 5;
    bool isLastBasicRoad = false;

    // ---- screen
    std::vector<engine::Handle<engine::ParticleSystem>> fireworksParticles;
    std::string ringBurstTemplate;
    std::string crystalRingBurstTemplate;
    std::string lossBurstTemplate;
    // Templates with a RadazEzuv_Reward, floating up from rewardsParent.
    std::string ringRewardTemplate;
    std::string targetRewardTemplate;
    engine::Handle<RadazEzuvSecondChanceTBI> radazEzuvSecondChanceTBI;
    engine::Handle<engine::SpriteWidget> progressBar;
    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::TweenFill> tweenFill_progressBar;
    float progressBarValue = 0;
    engine::Handle<engine::Label> labelCurLevel;
    engine::Handle<engine::Label> labelNextLevel;
    engine::Handle<engine::AudioSource> soundWin;
    engine::Handle<engine::AudioSource> soundTake;
    engine::Handle<engine::AudioSource> soundLose;
    engine::Handle<engine::Object> tapToGoWindow;
    std::vector<engine::Handle<engine::SpriteWidget>> loseSpr;
    std::vector<std::shared_ptr<engine::Sprite>> loseSprites;
    engine::Handle<engine::Object> closeButton;  // away when the game runs alone

    // ---- steering
    float currentRotationValue = 0;
    float oldPosX = 0;
    float mousePosX = 0;
    float rotateSpeed = 0;     // steering per screen width of drag, per reference frame
    float maxRotateSpeed = 0;  // steering a second at most

    // ---- the attempt
    engine::Handle<RadazEzuv_RoadGenerator> roadGenerator;
    engine::Handle<RadazEzuv_ColorSettings> colorSettings;
    engine::Handle<RadazEzuv_Ball> ball;
    int currentStreak = 0;
    std::vector<RadazEzuv_Streak> streakInfo;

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

    // ---- buttons and tweens
    void GameTap();
    void ResetGameAfterWin();
    void BtnReset();
    void FastGameOver();
    void SecondChanceDeclined();
    // Leaves the game: its scene goes and the main scene is as it was.
    void BtnClose();
    // An authoring action that erases the whole store; no control of the player calls it.
    void ResetStore();

    // ---- from the road, the ball and the target
    void PreInit();
    void Init();
    void ResetGame();
    void ChangeState(State next);
    void GameOver(bool isWin);
    // A loss with no second chance to offer: the ball has nowhere to go on from.
    void GameOverWithoutOffer();
    void GameOver_Target(const std::string& text, int money, const glm::vec4& color);
    void RingTake(RadazEzuv_Ring& ring, bool isGenerateReward);
    RadazEzuv_Part* BallNeedNextPart(RadazEzuv_Part* oldPart);
    void ActivateSecondChance() override;
    core::MiniGameTBI* SecondChanceButton() const override;
    // Once an attempt, with the video ready, when the bar is heading for 40 percent.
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
    void GenerateReward();
    void EndAttempt(bool isWin, bool mayOffer);
    void ShowLoss();
    RadazEzuv_Reward* MakeReward(const std::string& rewardTemplate);
    engine::Object* Burst(const std::string& burstTemplate, const glm::vec3& at,
                          const glm::quat& rotation);

    int currentScore_ = 0;
};

}  // namespace slime_road
