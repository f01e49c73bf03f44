#include "games/maze/amaze_main_controller.h"

#include "core/stored_values.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "games/maze/amaze_ball.h"
#include "games/maze/amaze_ball_settings.h"
#include "games/maze/amaze_level_controller.h"
#include "games/maze/maze_content.h"
#include "games/maze/maze_rules.h"

namespace maze {
namespace {

void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

Amaze_MainController::Amaze_MainController()
    : MiniGame({minigame::KindsOf(minigame::MiniGameId::Amaze),
                {IsInterstitialAfterWin},
                minigame::MainCameraWhileOpen::Off,
                kMazeScene}) {}

Amaze_MainController* Amaze_MainController::Instance() {
    return engine::Instance<Amaze_MainController>::Get();
}

void Amaze_MainController::Awake() {
    engine::Instance<Amaze_MainController>::Set(this);
}

void Amaze_MainController::Start() {
    OpenFrame();
    ReadStoredLevel();
    Init();
}

void Amaze_MainController::Update() {
    if (isStart) gameTimer += world().time().deltaTime;
}

// ---- a level ---------------------------------------------------------------------------------

void Amaze_MainController::Init() {
    isStart = true;
    gameTimer = 0;
    isWon_ = false;
    rewardPending_ = false;
    HideResultWindows();
    HideFireworks();
    if (currentLevelLabelUI) currentLevelLabelUI->text = std::to_string(currentLevel);

    if (ballSettings) {
        ballSettings->SetBackGroundColor(currentLevel);
        // The one variant draw of the level.
        ballSettings->SetCurIndexSetting(
            core::ReadStoredInt(world().store(), kSkinKey).value_or(0));
    }
    if (levelController) levelController->Init(currentLevel);
    if (ball) ball->Init();

    Show(btnSkipLevel, true);
    ReportLevelReached();
}

void Amaze_MainController::GameOverWin() {
    if (isWon_) return;
    isWon_ = true;
    rewardPending_ = true;
    isStart = false;
    ShowWinWindow();
    Show(btnSkipLevel, false);
    world().store().SetInt(Amaze_LevelController::kRandomLevelKey, kNoRandomLevel);
    LevelUp();
    ShowFireworks();
}

void Amaze_MainController::BtnPlayAfterWin() {
    if (!isWon_) return;
    GiveReward();
    InterstitialAfterWin();
    Init();
}

void Amaze_MainController::GiveReward() {
    if (!rewardPending_) return;
    rewardPending_ = false;
    PayCoins(CoinsForTime(gameTimer));
    AddCrystal();
}

void Amaze_MainController::SkipLevel() {
    GameOverWin();
}

void Amaze_MainController::BtnClose() {
    GiveReward();
    isStart = false;
    if (ball) ball->Stop();
    CloseFrame();
}

// ---- effects ---------------------------------------------------------------------------------

void Amaze_MainController::ShowFireworks() {
    for (const engine::Handle<engine::ParticleSystem>& fireworks : fireworksParticles) {
        if (fireworks) fireworks->Play();
    }
    if (fireworksSound) fireworksSound->Play();
}

void Amaze_MainController::HideFireworks() {
    for (const engine::Handle<engine::ParticleSystem>& fireworks : fireworksParticles) {
        if (!fireworks) continue;
        fireworks->Stop();
        fireworks->Clear();
    }
}

// ---- the shop's pause ------------------------------------------------------------------------

void Amaze_MainController::Pause() {
    if (paused_) return;
    paused_ = true;
    startedBeforePause_ = isStart;
    isStart = false;
    if (ball) ball->SetShown(false);
}

void Amaze_MainController::Resume() {
    if (!paused_) return;
    paused_ = false;
    isStart = startedBeforePause_;
    if (ball) ball->SetShown(true);
}

}  // namespace maze
