#pragma once
// One sector of a ring: its ring's kinematic body carries it round with the tower; when the ring
// is knocked off it gets a body of its own and falls away spinning.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace helix {

class HelixBlock;

class HelixPart : public engine::Component {
public:
    engine::Handle<engine::Rigidbody> rb;  // its own body, from the throw on
    glm::vec3 vecForceMin{0.0f};
    glm::vec3 vecForceMax{0.0f};
    engine::Handle<HelixBlock> parentBlock;
    bool isDeath = false;
    engine::Handle<engine::MeshRenderer> mr;
    engine::Handle<engine::MeshCollider> mc;
    float destroyAlpha = 0.4f;  // how much of a smashed sector still shows as it falls

    void ThrowPart(bool isImmortalDestroy);
    // Colours this sector alone, not the kind's shared material.
    void ChangeColor(const glm::vec4& color);
    // The second chance makes the sector safe.
    void SecondChanceWasActivated();
};

}  // namespace helix
