// The attempt: the first run, Init, the tap that starts it, steering, the states and the
// score.
#include "games/slime_road/radaz_ezuv_controller.h"

#include <algorithm>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_content.h"
#include "games/road_core/road_rules.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_color_settings.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_road_generator.h"
#include "games/slime_road/radaz_ezuv_target.h"
#include "games/slime_road/radaz_ezuv_tween_time_scale.h"

namespace slime_road {
namespace {

minigame::MiniGameInfo RadazEzuvInfo() {
    return {minigame::KindsOf(minigame::MiniGameId::RadazEzuv),
            {road_core::IsInterstitialAfterWin, road_core::kRetriesPerInterstitial, 1},
            minigame::MainCameraWhileOpen::Off,
            kRadazEzuvScene};
}

void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The first road starts just behind and below the ball, so the ball begins on its third
// segment.
const glm::vec3 kFirstRoadOffset{0.0f, -0.1f, -0.4f};
// A floating section starts high above the ramp, a road after it lower and ahead.
const glm::vec3 kFlyOffset{0.0f, 2.0f, 0.0f};
const glm::vec3 kAfterFlyOffset{0.0f, -2.0f, 2.0f};

}  // namespace

RadazEzuv_Controller::RadazEzuv_Controller() : MiniGame(RadazEzuvInfo()) {}

RadazEzuv_Controller* RadazEzuv_Controller::Instance() {
    return engine::Instance<RadazEzuv_Controller>::Get();
}

void RadazEzuv_Controller::Awake() {
    engine::Instance<RadazEzuv_Controller>::Set(this);
}

void RadazEzuv_Controller::Start() {
    // The ball and the colour settings register themselves in Awake, so these lookups belong in
    // Start and not in this class's own Awake.
    roadGenerator = RadazEzuv_RoadGenerator::Instance();
    colorSettings = RadazEzuv_ColorSettings::Instance();
    ball = RadazEzuv_Ball::Instance();
    if (progressBar && !tweenFill_progressBar) {
        tweenFill_progressBar = progressBar->gameObject().GetComponent<engine::TweenFill>();
    }
    // The games-menu button of the main scene, when the game opens over it: away while open.
    btnGame = world().Find(kRadazEzuvButton);
    if (!OpenFrame()) {
        engine::log::Error("RadazEzuv: another mini-game is open; the scene goes again");
        world().scenes().UnloadScene(kRadazEzuvScene);
        return;
    }
    PreInit();
    Init();
}

void RadazEzuv_Controller::PreInit() {
    ReadStoredLevel();
}

// Sets up an attempt, both the first one and each restart through ResetGame. The order matters:
// the ball goes to its start, the road is laid from there, and only then does the ball step on to
// the road.
void RadazEzuv_Controller::Init() {
    // The slow motion is stopped before the time scale is set, or it could write its own value
    // over the 1.
    if (RadazEzuv_TweenTimeScale* slow = RadazEzuv_TweenTimeScale::Instance()) slow->Stop();
    world().time().timeScale = 1;

    // Emptied before SetCurrentScore, whose tween starts from the present fill; otherwise the bar
    // would slide down from the last attempt's value.
    if (progressBar) progressBar->SetFillAmount(0.0f);
    progressBarValue = 0;
    // Needed before SetCurrentScore, which uses it as the upper limit of the score.
    scoreToEndLevel = ScoreToEndLevel(currentLevel);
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
        // Valid only after the ball's PreInit, which has just moved the ball to its start.
        const glm::vec3 at = ball ? ball->transform().position() : glm::vec3(0.0f);
        roadGenerator->Generate(RadazEzuv_RoadGenerator_Type::BasicParts, at + kFirstRoadOffset);
    }

    // Comes before the ball's Init: NextPart accepts a missing part quietly in S5_JumpInTarget and
    // S6_End, so a state left from the last attempt would hide a road that failed to generate.
    ChangeState(State::S0_None);
    if (ball) ball->Init();
    Show(tapToGoWindow, true);
    Show(buttonsContainer, true);
    ResetSecondChance();
    currentRotationValue = 0;
    oldPosX = 0;
    HideFireworks();
}

void RadazEzuv_Controller::ResetGame() {
    Init();
    HideResultWindows();
}

void RadazEzuv_Controller::GameTap() {
    // SideMove calls this for every new touch, so taps during a run must do nothing.
    if (state != State::S0_None) return;
    Show(tapToGoWindow, false);
    // The shop is for the wait before a run: its buttons would cover the road ahead.
    Show(buttonsContainer, false);
    state = State::S1_Jumping;
}

// ---- each frame ------------------------------------------------------------------------------

void RadazEzuv_Controller::Update() {
    SideMove();
    // The slider has no value of its own to animate; it copies the bar's fill each frame and so
    // moves along with the bar's tween.
    if (progressSlider && progressBar) progressSlider->SetValue(progressBar->fillAmount());
}

// Turns a finger's drag into the steering value. Lifting the finger forgets the last position but
// keeps the steering, so the ball holds its side of the road.
void RadazEzuv_Controller::SideMove() {
    // Fingers on the game's buttons neither steer nor start the ball.
    const engine::Touch* finger = minigame::OnlyFreeTouch(world());
    if (!finger) {
        oldPosX = 0;
        return;
    }
    if (finger->phase == engine::TouchPhase::Began) GameTap();
    // A fraction of the screen width, so 540 on a screen 1080 wide gives 0.5 and steering does not
    // depend on the resolution.
    mousePosX = finger->position.x / static_cast<float>(world().screenSize().x);
    // Zero stands for no earlier position: the first frame of a touch only records where the
    // finger is, and the ball does not jump towards it.
    if (oldPosX != 0) {
        const float limit = maxRotateSpeed * world().time().deltaTime;
        // The drag is a distance and is not scaled by the frame time; only the limit is, which
        // caps how fast the steering can change.
        const float delta =
            std::clamp((mousePosX - oldPosX) * rotateSpeed * kReferenceFrameTime, -limit, limit);
        // The ball multiplies this by maxMoveX, so -1 and 1 are the two edges of its sideways
        // range.
        currentRotationValue = std::clamp(currentRotationValue + delta, -1.0f, 1.0f);
    }
    oldPosX = mousePosX;
}

// ---- states and score --------------------------------------------------------------------------

void RadazEzuv_Controller::ChangeState(State next) {
    // Stored first because the ball's ParticleFlySetActive, called below, reads the state to
    // choose the slow trail.
    state = next;
    switch (next) {
        case State::S0_None:
        case State::S6_End:
            if (ball) ball->ParticleFlySetActive(false);
            break;
        case State::S2_StartFly:
            if (ball) ball->ParticleFlySetActive(true);
            if (roadGenerator && ball) {
                roadGenerator->Generate(RadazEzuv_RoadGenerator_Type::FlyParts,
                                        ball->transform().position() + kFlyOffset);
            }
            // S2_StartFly is only passed through: the floating section is laid and the caller
            // finds S3_Fly on return.
            ChangeState(State::S3_Fly);
            break;
        case State::S4_EndFly:
            if (roadGenerator && ball) {
                roadGenerator->Generate(RadazEzuv_RoadGenerator_Type::BasicParts,
                                        ball->transform().position() + kAfterFlyOffset);
            }
            // Also passed through at once. The trail is left on here; the ball turns it off when
            // its drop ends or it lands.
            ChangeState(State::S1_Jumping);
            break;
        case State::S5_JumpInTarget:
            if (ball) ball->ParticleFlySetActive(true);
            if (roadGenerator && roadGenerator->target) {
                roadGenerator->target->StartCatchTimer();
            }
            break;
        case State::S1_Jumping:
        case State::S3_Fly:
            break;
    }
}

RadazEzuv_Part* RadazEzuv_Controller::BallNeedNextPart(RadazEzuv_Part* oldPart) {
    // Without a generator the result is null, which the ball's NextPart takes as the end of the
    // road.
    return roadGenerator ? roadGenerator->lists.BallNeedNextPart(oldPart) : nullptr;
}

void RadazEzuv_Controller::SetCurrentScore(int score) {
    // Points beyond the goal are cut off, so 12 with a goal of 10 counts as 10. The goal must not
    // be negative, since std::clamp needs its lower bound not to exceed the upper.
    currentScore_ = std::clamp(score, 0, scoreToEndLevel);
    SetProgressBarValue(road_core::ProgressFor(currentScore_, scoreToEndLevel, kProgressFactor));
}

void RadazEzuv_Controller::SetProgressBarValue(float value) {
    progressBarValue = value;
    if (tweenFill_progressBar) {
        // Starting from the fill shown now lets a score that arrives during the tween carry on
        // from there without a jump.
        tweenFill_progressBar->from = progressBar ? progressBar->fillAmount() : 0.0f;
        tweenFill_progressBar->to = value;
        tweenFill_progressBar->Restart();
    } else if (progressBar) {
        progressBar->SetFillAmount(value);
    }
}

void RadazEzuv_Controller::ResetStore() {
    // Empties the whole store, so the chosen ball model and road look go along with the rest. The
    // level already held in currentLevel is not changed here.
    world().store().DeleteAll();
}

}  // namespace slime_road
