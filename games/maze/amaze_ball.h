#pragma once
// The ball: one swipe (a finger moved at least 6 pixels in a frame) or an arrow key rolls it
// cell by cell until the next cell is a wall or off the board, painting every cell it enters.
// It stretches along the roll (or turns to face it, for skins drawn with a front), shrinks as
// the floor gets painted and vanishes when the level is done.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/maze/maze_rules.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteWidget;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace maze {

class Amaze_Level;
class Amaze_MainController;

class Amaze_Ball : public engine::Component {
public:
    engine::Handle<Amaze_MainController> mc;
    engine::Handle<engine::Object> model;  // the picture's object, scaled and turned
    float baseSize = 0.8f;                 // cells
    float levelSizeMultiplier = 1;         // board pixels per cell of this level
    float stretchMultiplier = 1.2f;
    float currentSizeMultiplier = 1;
    engine::Handle<Amaze_Level> Level;
    float levelSize = 0;
    float halfSizeX = 0;
    float halfSizeY = 0;
    int maxCountFloor = 0;
    Vec2 ballPos;
    Vec2 lastDir;
    engine::Handle<engine::TweenPosition> moveTween;
    float moveDuration = 0.08f;  // seconds per cell
    engine::Handle<engine::TweenScale> tweenScale;
    engine::Handle<engine::SpriteWidget> ballSprite;
    bool isRotateSprite = false;
    engine::Handle<engine::ParticleSystem> particleMove;  // the trail
    engine::Handle<engine::AudioSource> soundMove;        // the rolling loop
    // False while the own cross-promotion video plays.
    bool canInput = true;
    float mousePosX = 0, mousePosY = 0;
    float oldMousePosX = 0, oldMousePosY = 0;
    float deltaMouseX = 0, deltaMouseY = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool isMoving() const { return isMoving_; }
    // The trail and the rolling sound follow it.
    void SetIsMoving(bool moving);

    // Puts the ball on the start cell of the controller's level and paints it.
    void Init();
    void MoveInDirection(Vec2 dir);
    void Move(Vec2 newPos, bool isImmediate);
    // The end of a step: paint the cell, and roll on unless the step was immediate or blocked.
    void EndTweenMove();
    void ResizeBall(Vec2 dirMove);
    void RotateSprite(Vec2 dir);
    void UpdateBallSetting();

    // Stops a roll where it is (leaving the game).
    void Stop();
    // Hidden and silent while the shop covers the game.
    void SetShown(bool shown);

private:
    bool CanMove(Vec2 dir) const;
    void UpdateTouch();
    void UpdateKeys();

    bool isMoving_ = false;
    // The step that just ended took time: the ball was rolling, not placed.
    bool stepTookTime_ = false;
};

}  // namespace maze
