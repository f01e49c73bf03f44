#pragma once
// One blob: it slides into place under the ring, flies up when thrown, and either sticks to the
// first piece it meets or bounces off an occupied one. A thrown blob that meets no piece within
// its life is lost.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
class TweenPosition;
}  // namespace engine

namespace slime_hit {

class SlimeHit_Bullet : public engine::Component {
public:
    static constexpr float kLifeSeconds = 5.0f;
    static constexpr float kReboundSeconds = 3.0f;

    engine::Handle<engine::Rigidbody> rb;
    float startForce = 0;
    float reboundForce = 0;
    bool isWasHit = false;
    engine::Handle<engine::TweenPosition> startTweenPos;
    glm::vec4 color{1.0f};
    engine::Handle<engine::MeshRenderer> mr;
    engine::Handle<engine::Collider> coll;

    bool isShot() const { return isShot_; }

    void ChangeColor(const glm::vec4& clr);
    // Along its own forward axis, with startForce for one physics step.
    void Shoot();
    // Off the ring towards `position`, falling, gone in a while.
    void Rebound(const glm::vec3& position);
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine Life();
    bool isShot_ = false;
};

}  // namespace slime_hit
