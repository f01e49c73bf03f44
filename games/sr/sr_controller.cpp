// The attempt: the first run, the level's configuration, Init, the tap that starts it, steering,
// the states, the score and the ball's colour.
#include "games/sr/sr_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_content.h"
#include "games/road_core/road_rules.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_color_settings.h"
#include "games/sr/sr_content.h"
#include "games/sr/sr_cubes_generator.h"
#include "games/sr/sr_part.h"
#include "games/sr/sr_road_generator.h"
#include "games/sr/sr_target.h"
#include "games/sr/sr_tween_time_scale.h"

namespace sr {
namespace {

minigame::MiniGameInfo SRInfo() {
    return {minigame::KindsOf(minigame::MiniGameId::SR),
            {road_core::IsInterstitialAfterWin, road_core::kRetriesPerInterstitial, 1},
            minigame::MainCameraWhileOpen::Off,
            kSRScene};
}

void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The first road starts just behind and below the ball, so the ball begins on its third segment.
const glm::vec3 kFirstRoadOffset{0.0f, -0.1f, -0.4f};

}  // namespace

SR_Controller::SR_Controller() : MiniGame(SRInfo()) {}

SR_Controller* SR_Controller::Instance() {
    return engine::Instance<SR_Controller>::Get();
}

void SR_Controller::Awake() {
    engine::Instance<SR_Controller>::Set(this);
}

// The other components register their instances in Awake, so the look-ups wait until Start. A
// refused OpenFrame returns before PreInit and Init, so no road is laid for a scene that is about
// to go.
void SR_Controller::Start() {
    roadGenerator = SR_RoadGenerator::Instance();
    colorSettings = SR_ColorSettings::Instance();
    cubesGenerator = SR_CubesGenerator::Instance();
    ball = SR_Ball::Instance();
    // The games-menu button of the main scene, when the game opens over it: away while open.
    btnGame = world().Find(kSRButton);
    if (!OpenFrame()) {
        engine::log::Error("SR: another mini-game is open; the scene goes again");
        world().scenes().UnloadScene(kSRScene);
        return;
    }
    PreInit();
    Init();
}

// Runs once, from Start. ResetGame calls Init alone, so a retry uses the configNum held in memory
// and does not read the store again.
void SR_Controller::PreInit() {
    ReadStoredLevel();
    configNum = world().store().GetInt(kConfigKey, 0);
}

// Generates when asked to or when the list is empty, so the index below is only worked out for a
// list with entries. The generator is used unchecked here: the caller must have tested it.
const SlimeConfig& SR_Controller::ChooseConfig() {
    if (isGenerateConfig || configs.empty()) return roadGenerator->GenerateConfig(currentLevel);
    const int index = ConfigIndex(configNum, static_cast<int>(configs.size()));
    if (index != configNum) {
        engine::log::Error("SR: \"" + std::string(kConfigKey) + "\" " + std::to_string(configNum) +
                           " is not one of the " + std::to_string(configs.size()) +
                           " configurations; configuration 0 is played");
    }
    return configs[static_cast<size_t>(index)];
}

// Builds a whole attempt and serves both the first run and each retry, so whatever an attempt
// changes has to be put back here.
void SR_Controller::Init() {
    // The slow motion is stopped before the scale is set, so it cannot go on changing timeScale
    // afterwards.
    if (SR_TweenTimeScale* slow = SR_TweenTimeScale::Instance()) slow->Stop();
    world().time().timeScale = 1;

    if (roadGenerator) roadGenerator->levelConfig = ChooseConfig();
    // Emptied directly, because the tween that SetCurrentScore restarts begins at the fill shown;
    // otherwise the last attempt's bar would slide back from where it stood.
    if (progressBar) progressBar->SetFillAmount(0.0f);
    progressBarValue = 0;
    // Set before SetCurrentScore, which clamps to it and divides the bar by it. At least 1, so a
    // level with no platforms still gives a usable range.
    scoreToEndLevel = roadGenerator ? std::max(TotalPlatforms(roadGenerator->levelConfig), 1) : 1;
    SetCurrentScore(0);
    currentStreak = 0;

    if (labelCurLevel) labelCurLevel->text = std::to_string(currentLevel);
    if (labelNextLevel) labelNextLevel->text = std::to_string(currentLevel + 1);
    if (ball) ball->PreInit();
    if (colorSettings && !colorSettings->colorSettings.empty()) {
        colorSettings->SetSettings(ThemeIndexForLevel(
            currentLevel, static_cast<int>(colorSettings->colorSettings.size())));
    }
    if (roadGenerator) {
        roadGenerator->Init();
        if (cubesGenerator) cubesGenerator->Clear();
        const glm::vec3 at = ball ? ball->transform().position() : glm::vec3(0.0f);
        roadGenerator->Generate(at + kFirstRoadOffset, true);
    }

    ChangeState(State::S0_None);
    if (ball) ball->Init();
    // Each attempt starts in Color_01, whatever selector the ball passed last; the camera's
    // background and the cubes are reset by the same call.
    ChangeColorBall(SR_RoadGenerator_Colors::Color_01);
    Show(tapToGoWindow, true);
    Show(buttonsContainer, true);
    ResetSecondChance();
    HideSecondChance();
    currentRotationValue = 0;
    oldPosX = 0;
    ReportLevelReached();
    HideFireworks();
}

void SR_Controller::ResetGame() {
    Init();
    HideResultWindows();
}

// SideMove calls this for every new touch, so the state check lets only the first one of an
// attempt start the run.
void SR_Controller::GameTap() {
    if (state != State::S0_None) return;
    Show(tapToGoWindow, false);
    // The shop is for the wait before a run: its buttons would cover the road ahead.
    Show(buttonsContainer, false);
    state = State::S1_Jumping;
}

// ---- each frame ------------------------------------------------------------------------------

void SR_Controller::Update() {
    SideMove();
}

void SR_Controller::SideMove() {
    // Fingers on the game's buttons neither steer nor start the ball.
    const engine::Touch* finger = minigame::OnlyFreeTouch(world());
    // Zero stands for "no earlier sample". Lifting the finger sets it, so the next touch steers
    // from where it lands and not from the old spot; the steering reached so far is kept.
    if (!finger) {
        oldPosX = 0;
        return;
    }
    if (finger->phase == engine::TouchPhase::Began) GameTap();
    mousePosX = finger->position.x / static_cast<float>(world().screenSize().x);
    if (oldPosX != 0) {
        // Real time: the shop's stillness or a slow motion does not change the steering.
        const float limit = maxRotateSpeed * world().time().unscaledDeltaTime;
        // With rotateSpeed 600, a drag of a tenth of the screen asks for 0.1 * 600 / 60 = 1. If
        // maxRotateSpeed is 30, a frame of 1/60 s allows 0.5, so the steering moves by 0.5. The
        // rest is dropped, not carried over, since oldPosX takes the new position anyway.
        // maxRotateSpeed must not be negative, or the clamp's bounds would cross.
        const float delta =
            std::clamp((mousePosX - oldPosX) * rotateSpeed * kReferenceFrameTime, -limit, limit);
        currentRotationValue = std::clamp(currentRotationValue + delta, -1.0f, 1.0f);
    }
    oldPosX = mousePosX;
}

// ---- states, score and colour ------------------------------------------------------------------

void SR_Controller::ChangeState(State next) {
    // There is no check for the state already held: entering S4 or S5 twice plays the sound twice,
    // and S5 also detaches the chase point and starts the catch timer again.
    state = next;
    if (next == State::S4_JumpToNext || next == State::S5_JumpInTarget) {
        if (soundStartFly) soundStartFly->Play();
    }
    if (next == State::S5_JumpInTarget) {
        if (ball) ball->DetachChasePoint();
        if (roadGenerator && roadGenerator->target) roadGenerator->target->StartCatchTimer();
    }
}

SR_Part* SR_Controller::BallNeedNextPart(SR_Part* oldPart) {
    return roadGenerator ? roadGenerator->lists.BallNeedNextPart(oldPart) : nullptr;
}

void SR_Controller::SetCurrentScore(int score) {
    currentScore_ = std::clamp(score, 0, scoreToEndLevel);
    SetProgressBarValue(Progress(currentScore_, scoreToEndLevel));
}

// progressBarValue takes the goal at once while the drawn fill lags behind it. The tween starts
// from the fill on screen, so a score that arrives halfway through a tween goes on from there
// without a jump.
void SR_Controller::SetProgressBarValue(float value) {
    progressBarValue = value;
    if (tweenFill_progressBar) {
        tweenFill_progressBar->from = progressBar ? progressBar->fillAmount() : 0.0f;
        tweenFill_progressBar->to = value;
        tweenFill_progressBar->Restart();
    } else if (progressBar) {
        progressBar->SetFillAmount(value);
    }
}

// The colour indexes cameraColors unchecked, so it must be below kColorCount.
void SR_Controller::ChangeColorBall(SR_RoadGenerator_Colors c) {
    if (ball) {
        ball->ChangeColor(c);
        if (ball->ballCamera) {
            ball->ballCamera->backgroundColor = ball->cameraColors[static_cast<size_t>(c)];
        }
    }
    if (colorSettings) colorSettings->SetCubesColor(c);
}

void SR_Controller::ResetStore() {
    // The chosen road and the configuration number go too, but configNum keeps its value in memory
    // until PreInit runs again.
    world().store().DeleteAll();
}

}  // namespace sr
