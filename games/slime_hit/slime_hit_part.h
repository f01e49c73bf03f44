#pragma once
// One piece of the ring: free until a blob sticks to it, then occupied in the blob's colour, and
// at a win thrown off with the rest of the ring.
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Collider;
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace slime_hit {

class SlimeHit_Bullet;

enum class SlimeHit_Part_State { basic = 0, hited = 1, destroy = 2 };

class SlimeHit_Part : public engine::Component {
public:
    SlimeHit_Part_State state = SlimeHit_Part_State::basic;
    engine::Handle<engine::MeshRenderer> mr;
    std::shared_ptr<engine::Material> material_basic;
    std::shared_ptr<engine::Material> material_hited;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::Collider> coll;
    // The half blob an occupied piece wears on its outer face.
    engine::Handle<engine::MeshRenderer> stuckBlob;
    float destroyTimer = 5.0f;
    float deathForce = 100.0f;

    // A blob landed on this piece.
    void Hit(SlimeHit_Bullet& bullet);
    // basic and hited swap the material; destroy throws the piece off the ring.
    void ChangeState(SlimeHit_Part_State newState);
    // The colour of this piece's own material.
    void ChangeColor(const glm::vec4& clr);

private:
    void FlyOff();
};

}  // namespace slime_hit
