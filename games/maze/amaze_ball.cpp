/*
 * Rolls the ball across the board as a chain of one-cell position tweens. Update turns a swipe or
 * an arrow key into MoveInDirection, which checks the next cell, marks the ball as moving and
 * starts a tween through Move. When the tween finishes, EndTweenMove paints the cell and asks for
 * another step in lastDir, until CanMove refuses. Init needs the controller's level to be loaded
 * first, because it copies the level and the cell size from there.
 */
#include "games/maze/amaze_ball.h"

#include <glm/gtc/quaternion.hpp>

#include "core/custom_video_api.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_content.h"
#include "games/maze/amaze_ball_settings.h"
#include "games/maze/amaze_level.h"
#include "games/maze/amaze_level_controller.h"
#include "games/maze/amaze_main_controller.h"
#include "games/maze/maze_random.h"

namespace maze {
namespace {

constexpr const char* kEndTweenMove = "EndTweenMove";
constexpr const char* kInputHandler = "Amaze_Ball.canInput";

}  // namespace

void Amaze_Ball::Start() {
    if (moveTween) moveTween->onFinished.Add(this, kEndTweenMove, [this] { EndTweenMove(); });
    // The loop runs from the start and is only paused and unpaused, so a roll starts it at once.
    if (soundMove) {
        soundMove->Play();
        soundMove->Pause();
    }
    if (particleMove) particleMove->emission.enabled = false;
    canInput = true;
}

// The video events do not belong to the ball, so its handlers are added here and taken off in
// OnDisable under the same owner and name.
void Amaze_Ball::OnEnable() {
    core::CustomVideoAdsEvents::OnCustomVideoShown.Add(this, kInputHandler,
                                                       [this] { canInput = false; });
    core::CustomVideoAdsEvents::OnCustomVideoClose.Add(this, kInputHandler,
                                                       [this] { canInput = true; });
}

void Amaze_Ball::OnDisable() {
    core::CustomVideoAdsEvents::OnCustomVideoShown.Remove(this, kInputHandler);
    core::CustomVideoAdsEvents::OnCustomVideoClose.Remove(this, kInputHandler);
}

void Amaze_Ball::Update() {
    // Forgets the finger's position while input is off, so that play does not resume with a swipe
    // measured from a place touched before the pause.
    if (!mc || !mc->isStart || !canInput) {
        oldMousePosX = oldMousePosY = 0;
        return;
    }
    UpdateTouch();
    UpdateKeys();
}

void Amaze_Ball::SetIsMoving(bool moving) {
    isMoving_ = moving;
    if (particleMove) particleMove->emission.enabled = moving;
    if (!soundMove) return;
    if (!moving) {
        soundMove->Pause();
    } else if (!soundMove->isPlaying()) {
        soundMove->UnPause();
    }
}

// ---- input -----------------------------------------------------------------------------------

void Amaze_Ball::UpdateTouch() {
    // A finger on the game's buttons is not swiping the ball, and a second finger stops a swipe.
    const engine::Touch* finger = minigame::OnlyFreeTouch(world());
    if (!finger) {
        oldMousePosX = oldMousePosY = 0;
        return;
    }
    mousePosX = finger->position.x;
    mousePosY = finger->position.y;
    deltaMouseX = mousePosX - oldMousePosX;
    deltaMouseY = mousePosY - oldMousePosY;
    const Vec2 dir = SwipeDirection({oldMousePosX, oldMousePosY}, {mousePosX, mousePosY});
    if (dir != DirZero) MoveInDirection(dir);
    oldMousePosX = mousePosX;
    oldMousePosY = mousePosY;
}

void Amaze_Ball::UpdateKeys() {
    const engine::Input& input = world().input();
    // If several keys go down in one frame, the first whose way is free wins: its step sets
    // isMoving_, and CanMove then refuses the rest.
    if (input.GetKeyDown("Left")) MoveInDirection(DirLeft);
    if (input.GetKeyDown("Right")) MoveInDirection(DirRight);
    if (input.GetKeyDown("Up")) MoveInDirection(DirUp);
    if (input.GetKeyDown("Down")) MoveInDirection(DirDown);
}

// ---- rolling ---------------------------------------------------------------------------------

void Amaze_Ball::Init() {
    Level = mc && mc->levelController ? mc->levelController->level : engine::Handle<Amaze_Level>();
    if (!Level) return;
    ballPos = Level->start();
    levelSize = levelSizeMultiplier = mc->levelController->_size;
    halfSizeX = static_cast<float>(Level->sizeX) * 0.5f;
    halfSizeY = static_cast<float>(Level->sizeY) * 0.5f;
    currentSizeMultiplier = 1;
    // Taken before the start cell is painted, so it is the full floor count that later sizes are
    // worked out against.
    maxCountFloor = Level->countFloor;
    SetShown(true);
    ResizeBall(DirOne);
    // The immediate move is a tween of zero duration, whose end paints the start cell through
    // EndTweenMove.
    Move(ballPos, true);
    oldMousePosX = oldMousePosY = 0;
    UpdateBallSetting();
}

bool Amaze_Ball::CanMove(Vec2 dir) const {
    return !isMoving_ && Level && CanStep(Level->grid(), ballPos, dir);
}

void Amaze_Ball::MoveInDirection(Vec2 dir) {
    // A swipe during a step is refused before lastDir changes, so it cannot bend a roll under way.
    if (!CanMove(dir)) return;
    SetIsMoving(true);
    lastDir = dir;
    if (isRotateSprite) {
        RotateSprite(dir);
    } else {
        ResizeBall(dir);
    }
    Move(ballPos + dir, false);
}

void Amaze_Ball::Move(Vec2 newPos, bool isImmediate) {
    // ballPos names the target cell from the start of the step, while the picture is still on its
    // way there.
    ballPos = newPos;
    stepTookTime_ = !isImmediate;
    if (!moveTween || !Level) return;
    moveTween->from = transform().localPosition();
    moveTween->to = CellCentre(newPos, Level->sizeX, Level->sizeY, levelSize);
    // A hair of jitter, so steps never end on exactly the same frame boundary.
    moveTween->duration = isImmediate ? 0.0f : moveDuration + Random(world()).Range(1e-5f, 2e-5f);
    moveTween->Restart();
}

void Amaze_Ball::EndTweenMove() {
    // Must come first: CanMove refuses every step while isMoving_ is set, so the roll could not go
    // on below.
    SetIsMoving(false);
    if (mc && mc->levelController && Level &&
        mc->levelController->PaintBlock(ballPos.x, ballPos.y)) {
        currentSizeMultiplier = BallSizeMultiplier(Level->countFloor, maxCountFloor);
    }
    // With floor from x = 2 to x = 4, a roll to the right from 2 comes through here at 3, which
    // starts the step to 4, and again at 4, where CanMove refuses and the ball rests.
    if (stepTookTime_) MoveInDirection(lastDir);
    // Runs when no further step began. Skins that turn instead of stretching take on their new
    // size here, since MoveInDirection does not resize them.
    if (!isMoving_) ResizeBall(Level && Level->countFloor <= 0 ? DirZero : DirOne);
}

void Amaze_Ball::Stop() {
    if (moveTween) moveTween->SetEnabled(false);
    // ballPos keeps the target of the step that was cut short, and that cell stays unpainted by
    // it; Init sets the position anew.
    stepTookTime_ = false;
    SetIsMoving(false);
}

// ---- looks -----------------------------------------------------------------------------------

void Amaze_Ball::ResizeBall(Vec2 dirMove) {
    if (!tweenScale || !model) return;
    tweenScale->SetEnabled(false);
    // Starting from the scale shown now lets a new resize take over from an unfinished one without
    // a jump.
    tweenScale->from = model->transform().localScale();
    tweenScale->to =
        BallScale(dirMove, stretchMultiplier, baseSize, levelSizeMultiplier, currentSizeMultiplier);
    tweenScale->Restart();
}

void Amaze_Ball::RotateSprite(Vec2 dir) {
    if (!model) return;
    model->transform().SetLocalRotation(
        glm::angleAxis(glm::radians(FacingDegrees(dir)), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void Amaze_Ball::UpdateBallSetting() {
    const Amaze_BallSettings* settings = mc ? mc->ballSettings.get() : nullptr;
    if (!settings) return;
    if (ballSprite) ballSprite->sprite = settings->GetCurrent_Sprite();
    isRotateSprite = settings->GetCurrent_IsRotate();
    if (particleMove) {
        particleMove->main.startColor = engine::MinMaxGradient(settings->GetCurrent_BrightColor());
    }
    // The identity rotation clears the turn left by a skin that faces its roll, which a stretching
    // skin would otherwise keep.
    if (model) model->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Amaze_Ball::SetShown(bool shown) {
    if (model) model->SetActive(shown);
    // Hiding leaves isMoving_ alone, so that showing the ball again can bring back the trail and
    // sound that match it.
    if (!shown) {
        if (particleMove) particleMove->emission.enabled = false;
        if (soundMove) soundMove->Pause();
    } else {
        SetIsMoving(isMoving_);
    }
}

}  // namespace maze
