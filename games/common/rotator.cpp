/*
 * Turns rotateObject each frame by the degrees Advance works out from curProgram. StartRotate sets
 * up a step and its ramp, Advance moves the ramp and the timer on, and Next goes round to the
 * first step after the last. Update does nothing while isRotate is false, and a program takes
 * effect through StartRotate, ResetProgram or FullResetRotation.
 */
#include "games/common/rotator.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace minigame {

void Rotator::Awake() {
    TakeStartRotation();
}

void Rotator::TakeStartRotation() {
    if (!rotateObject) return;
    const engine::Transform& turned = rotateObject->transform();
    startRotation =
        rotateSpace == RotationSpace::World ? turned.rotation() : turned.localRotation();
    hasStartRotation_ = true;
}

void Rotator::Update() {
    if (!isRotate) return;
    const float degrees = Advance(world().time().deltaTime);
    if (!rotateObject || degrees == 0) return;
    rotateObject->transform().Rotate(
        rotateAxis, degrees,
        rotateSpace == RotationSpace::World ? engine::Space::World : engine::Space::Self);
}

float Rotator::Advance(float dt) {
    // One frame's share of the ramp each frame, until the ramp is done.
    if (progressChangeSpeed < 1) {
        // From speed 0 to 90 with dt 0.5, the first call gives speed 45 and 22.5 degrees, the
        // second 90 and 45.
        progressChangeSpeed += dt / kRampSeconds;
        const float t = std::clamp(progressChangeSpeed, 0.0f, 1.0f);
        curSpeed = startSpeed + (targetSpeed - startSpeed) * t;
    }
    if (curTimer > 0) {
        curTimer -= dt;
        // Next only sets up the new ramp, so this frame still turns at curSpeed; time past the
        // step's end is dropped.
        if (curTimer <= 0) Next();
    }
    return curSpeed * dt;
}

void Rotator::StartRotate() {
    if (curProgram.empty()) {
        // An empty program ramps to a stop, and the zero timer keeps Advance from calling Next.
        curTimer = 0;
        startSpeed = curSpeed;
        targetSpeed = 0;
        progressChangeSpeed = 0;
        return;
    }
    curIndex = std::clamp(curIndex, 0, static_cast<int>(curProgram.size()) - 1);
    const RotationStep& step = curProgram[static_cast<size_t>(curIndex)];
    curTimer = step.time;
    startSpeed = curSpeed;
    targetSpeed = step.speed;
    progressChangeSpeed = 0;
}

void Rotator::Next() {
    ++curIndex;
    if (curIndex >= static_cast<int>(curProgram.size())) curIndex = 0;
    StartRotate();
}

void Rotator::ResetProgram() {
    curIndex = 0;
    StartRotate();
}

void Rotator::FullResetRotation() {
    if (rotateObject) {
        // Without a rotation taken in Awake, the present one becomes the start.
        if (!hasStartRotation_) TakeStartRotation();
        engine::Transform& turned = rotateObject->transform();
        if (rotateSpace == RotationSpace::World) {
            turned.SetRotation(startRotation);
        } else {
            turned.SetLocalRotation(startRotation);
        }
    }
    curIndex = 0;
    StartRotate();
}

}  // namespace minigame
