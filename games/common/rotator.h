#pragma once
// Turns an object by a program of speeds: each step holds its target speed for its time, and
// every change of speed is a one-second ramp from the speed the object turns at now, so a new
// program takes over without a jerk. A step whose time is 0 or less holds for ever. The wall
// rings of Zezev Ovo and the ring of Slime Hit turn this way.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace minigame {

// One step of a program: `speed` degrees per second, reached over a second and held until `time`
// seconds have passed since the step began.
struct RotationStep {
    float time = 0;
    float speed = 0;
};

// Whether the axis is the world's or the turned object's own.
enum class RotationSpace { World, Local };

class Rotator : public engine::Component {
public:
    static constexpr float kRampSeconds = 1.0f;

    std::vector<RotationStep> curProgram;
    bool isRotate = false;
    int curIndex = 0;
    float curTimer = 0;
    float curSpeed = 0;
    float startSpeed = 0;
    float targetSpeed = 0;
    float progressChangeSpeed = 1;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::Object> rotateObject;
    glm::vec3 rotateAxis{0.0f, 1.0f, 0.0f};
    RotationSpace rotateSpace = RotationSpace::World;

    // Takes the turned object's start rotation (its world rotation for world axes, its local one
    // for its own).
    void Awake() override;
    void Update() override;

    // Advances the program by dt seconds and returns the degrees to turn for them. Touches no
    // object, so the program can be run on its own.
    float Advance(float dt);

    // The current step from its start, ramping from the speed there is now.
    void StartRotate();
    // Back to the first step, the object left where it is.
    void ResetProgram();
    // Back to the start rotation and the first step.
    void FullResetRotation();

private:
    void Next();
    void TakeStartRotation();
    bool hasStartRotation_ = false;
};

}  // namespace minigame
