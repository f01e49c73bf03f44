/*
 * Ends each throw once, by whichever comes first: a strike on the board, the backstop or the time
 * limit. All three lead to Hit, which sets wasHit_; Struck and CatchMissedBall test that flag
 * first, so a later trigger or a timer still running changes nothing.
 */
#include "games/road_core/road_target.h"

#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/ui/tweens.h"

namespace road_core {

float HitDistance(float ballX, float centreX) {
    return std::abs(ballX - centreX) * 1000.0f;
}

const TargetReward* TargetRewardFor(std::span<const TargetReward> rewards, float distance) {
    for (const TargetReward& reward : rewards) {
        // Bounds must ascend and are exclusive: with 50, 100 and 200, a distance of 50 takes the
        // second row and 500 the last.
        if (distance < static_cast<float>(reward.distanceToResult)) return &reward;
    }
    return rewards.empty() ? nullptr : &rewards.back();
}

void RoadTarget::Start() {
    if (tweenPos) {
        engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
        tweenPos->duration *= 1.0f + random.Range(-kSwaySpread, kSwaySpread);
        tweenPos->Restart();
    }
    StartRoutine(ColorFaceNextFrame());
}

engine::Routine RoadTarget::ColorFaceNextFrame() {
    co_await engine::WaitNextFrame{};
    ColorFace();
}

void RoadTarget::OnTriggerEnter(engine::Collider& other) {
    Struck(other);
}

void RoadTarget::Struck(engine::Collider& other) {
    // Without a centre there is no distance to measure, so the throw stays open for the backstop
    // or the timer.
    if (wasHit_ || !IsBall(other) || !centerPoint) return;
    const glm::vec3 at = other.transform().position();
    if (blot) {
        // On the face where the ball struck, at the blot's own depth in front of it.
        const float depth = blot->transform().localPosition().z;
        // Moving the blot in the world also changes its local z, which is why the depth was read
        // beforehand and is put back below.
        blot->transform().SetPosition(at);
        glm::vec3 local = blot->transform().localPosition();
        local.z = depth;
        blot->transform().SetLocalPosition(local);
        blot->SetActive(true);
    }
    Hit(HitDistance(at.x, centerPoint->transform().position().x), true);
}

void RoadTarget::CatchMissedBall() {
    if (wasHit_) return;
    // Infinity is under no bound, so this picks the last row.
    Hit(std::numeric_limits<float>::infinity(), false);
}

void RoadTarget::StartCatchTimer() {
    StartRoutine(CatchAfter(kCatchSeconds));
}

engine::Routine RoadTarget::CatchAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    CatchMissedBall();
}

void RoadTarget::Hit(float distance, bool onBoard) {
    // Set before OnHit runs, so nothing OnHit sets off can score the same throw twice.
    wasHit_ = true;
    if (tweenPos) tweenPos->SetEnabled(false);
    const TargetReward* reward = TargetRewardFor(rewardInfos, distance);
    SetEnabled(false);
    // With an empty table the target still counts as hit, but OnHit is not called.
    if (reward) OnHit(*reward, onBoard);
}

void TargetFace::OnTriggerEnter(engine::Collider& other) {
    if (target) target->Struck(other);
}

void TargetBackstop::OnTriggerEnter(engine::Collider& other) {
    // CatchMissedBall is not told what arrived, so the ball is checked here; TargetFace leaves
    // that to Struck.
    if (target && target->IsBall(other)) target->CatchMissedBall();
}

}  // namespace road_core
