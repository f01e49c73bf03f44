#pragma once
// The target at the end of a level: the ball thrown at it pays by how near the centre it hits.
// A catch volume behind it (the backstop) and a time limit count a ball that flew past as a hit
// beyond every bound, so every throw ends.
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Collider;
class Material;
class TweenPosition;
}  // namespace engine

namespace road_core {

struct TargetReward {
    int distanceToResult = 0;  // upper bound of the hit distance, thousandths of a unit
    std::string textScore;
    int money = 0;
    glm::vec4 color{1.0f};
};

// Sideways distance from the centre in thousandths of a unit.
float HitDistance(float ballX, float centreX);
// The first reward whose bound the distance is under; the last one when it is under none. Null
// only for an empty table.
const TargetReward* TargetRewardFor(std::span<const TargetReward> rewards, float distance);

class RoadTarget : public engine::Component {
public:
    // A throw that has not hit within this time counts as a hit beyond every bound.
    static constexpr float kCatchSeconds = 3.0f;
    // The sway of the target takes its time times a factor in 1 ± this.
    static constexpr float kSwaySpread = 0.2f;

    // The object that stands for the whole target (it may sway on a child of it).
    engine::Handle<engine::Object> placement;
    engine::Handle<engine::Object> centerPoint;
    engine::Handle<engine::TweenPosition> tweenPos;
    engine::Handle<engine::Object> blot;  // hidden until the hit
    std::shared_ptr<engine::Material> colorMaterial;
    std::vector<TargetReward> rewardInfos;

    void Start() override;
    // The ball reached the board's trigger (on this object or, through TargetFace, a child).
    void OnTriggerEnter(engine::Collider& other) override;
    void Struck(engine::Collider& ball);

    // The ball flew past: the backstop caught it, or the throw took too long.
    void CatchMissedBall();
    // The throw has begun; after kCatchSeconds it is caught if nothing else ended it.
    void StartCatchTimer();
    bool wasHit() const { return wasHit_; }
    // Whether the collider is the game's ball.
    virtual bool IsBall(const engine::Collider& collider) const = 0;

protected:
    // The hit, with its reward row. On the board the blot already shows where the ball struck;
    // a caught ball leaves none.
    virtual void OnHit(const TargetReward& reward, bool onBoard) = 0;
    // The face's colour, a frame after the target is made.
    virtual void ColorFace() {}

private:
    void Hit(float distance, bool onBoard);
    engine::Routine ColorFaceNextFrame();
    engine::Routine CatchAfter(float seconds);

    bool wasHit_ = false;
};

// The board's trigger on a child of the target (one that sways, for instance).
class TargetFace : public engine::Component {
public:
    engine::Handle<RoadTarget> target;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The catch volume behind the target: any ball that reaches it was not a hit.
class TargetBackstop : public engine::Component {
public:
    engine::Handle<RoadTarget> target;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace road_core
