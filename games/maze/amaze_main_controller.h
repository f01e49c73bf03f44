#pragma once
// The maze game's flow: a level starts with the timer running, every swipe rolls the ball until
// the floor is painted or the level is skipped for a video, the win window shows, and its
// next-level button pays by the time the level took and starts the next one. There is no way
// to lose. The level reached is kept in the store. The game stands on the mini-game frame in its
// own scene, loaded over the main scene.
#include <vector>

#include "games/common/mini_game.h"

namespace engine {
class AudioSource;
class Label;
class ParticleSystem;
}  // namespace engine

namespace maze {

class Amaze_Ball;
class Amaze_BallSettings;
class Amaze_LevelController;

class Amaze_MainController : public minigame::MiniGame {
public:
    static constexpr const char* kSkinKey = "Amaze_Shop_Balls_CurrentItemNum";

    Amaze_MainController();
    static Amaze_MainController* Instance();

    bool isStart = false;  // play runs: swipes and the timer
    engine::Handle<Amaze_LevelController> levelController;
    engine::Handle<Amaze_BallSettings> ballSettings;
    engine::Handle<Amaze_Ball> ball;
    engine::Handle<engine::Label> currentLevelLabelUI;
    int minLevelRandom = 50;
    int maxlevelRandom = 100;
    std::vector<engine::Handle<engine::ParticleSystem>> fireworksParticles;
    engine::Handle<engine::AudioSource> fireworksSound;
    engine::Handle<engine::Object> btnSkipLevel;
    float gameTimer = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A level starts: timer, background, skin and variant, board and ball, skip button.
    void Init();
    // The level is won, once: by its last floor cell, or skipped.
    void GameOverWin();
    // The win window's button: pays, maybe an interstitial, and the next level.
    void BtnPlayAfterWin();
    // The level counts as won (the skip button's video).
    void SkipLevel();
    // Leaves the game; a level won and not yet paid is paid first.
    void BtnClose();
    void ShowFireworks();
    void HideFireworks();

    // The skin shop stops play while it is open and puts it back as it was when it closes, so
    // closing it over the win window does not start the timer again.
    void Pause();
    void Resume();
    bool isPaused() const { return paused_; }

    bool isWon() const { return isWon_; }

private:
    void GiveReward();

    // This level has been won: a second win in the same level (a skip during a roll, a video
    // that completes after the board was finished) changes nothing.
    bool isWon_ = false;
    // The level was won and its coins are not paid yet.
    bool rewardPending_ = false;
    bool paused_ = false;
    bool startedBeforePause_ = false;
};

}  // namespace maze
