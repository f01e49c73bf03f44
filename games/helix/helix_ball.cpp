/*
 * Turns physics contacts into landings, and the length of a fall into colour and immortality. Each
 * physics step clears the landing flag and caps the speed; each frame adds up the drop since the
 * last landing and derives the looks from it. A contact goes through OnCollisionEnter to Bounce,
 * which throws the ball up, restarts the fall count, then loses, wins or smashes the ring. An
 * ended attempt freezes the body and is handed to HelixGame, which brings the ball back through
 * ResetBall or Revive.
 */
#include "games/helix/helix_ball.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/tweens.h"
#include "games/common/blot.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_outside.h"
#include "games/helix/helix_part.h"

namespace helix {
namespace {

const glm::vec4 kImmortalRed{1.0f, 0.0f, 0.0f, 1.0f};
// Splats sit a hair above the platform so they never flicker into it.
constexpr float kSplatLift = 0.005f;

}  // namespace

void HelixBall::Awake() {
    engine::Instance<HelixBall>::Set(this);
}

void HelixBall::Start() {
    maxVelocitySQRMagnitude = maxVelocityMagnitude * maxVelocityMagnitude;
}

void HelixBall::FixedUpdate() {
    isWasCollideInThisFrame = false;
    if (!rb || rb->isKinematic()) return;
    const glm::vec3 velocity = rb->velocity();
    // Squared lengths are compared, so a root is taken only when the ball is too fast. A limit of
    // 0 means no limit.
    if (maxVelocitySQRMagnitude > 0 && glm::dot(velocity, velocity) >= maxVelocitySQRMagnitude) {
        rb->SetVelocity(glm::normalize(velocity) * maxVelocityMagnitude);
    }
}

void HelixBall::Update() {
    if (particleFly && rb) particleFly->gameObject().SetActive(!rb->isKinematic());

    const float y = transform().position().y;
    // Zero stands for "no reference height yet", as ResetFall leaves it. From then on oldY is the
    // lowest point reached: heights 5.0, 4.6, 4.8, 4.5 add 0, 0.4, 0 and 0.1.
    if (oldY == 0) {
        oldY = y;
    } else if (y < oldY) {
        flyDistance += oldY - y;
        oldY = y;
    }

    float trailSize = pf_startSize;
    if (flyDistance >= flyDistanceStartRed) {
        isImmortal = true;
        // With red starting at 4 and ending at 8, a fall of 6 gives t = 0.5 and, at the default
        // sizes, a trail of 0.45. Testing the end first also avoids dividing by zero when both
        // distances are equal.
        const float t =
            flyDistance >= flyDistanceEndRed
                ? 1.0f
                : (flyDistance - flyDistanceStartRed) / (flyDistanceEndRed - flyDistanceStartRed);
        ChangeColor(grad.Evaluate(t));
        trailSize = t >= 1.0f ? pf_endSize : pf_startSize + (pf_endSize - pf_startSize) * t;
    } else {
        isImmortal = false;
        ChangeColor(basicColor);
    }
    if (particleFly) particleFly->main.startSize = engine::MinMaxCurve(trailSize);

    // Unscaled time keeps the gap between landings in real seconds, whatever the time scale.
    fromHitTimer += world().time().unscaledDeltaTime;
}

void HelixBall::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    // The sector's collider sits on a child of the sector; its ring's body carries them all.
    HelixPart* part = collision.collider->gameObject().GetComponentInParent<HelixPart>();
    const glm::vec3 point =
        collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    Bounce(part, point, collision.collider->bounds());
}

void HelixBall::Bounce(HelixPart* part, const glm::vec3& contactPoint,
                       const engine::Bounds& hitBounds) {
    HelixGame* game = engine::Instance<HelixGame>::Get();
    // One landing can touch several colliders. The flag rejects further contacts until the next
    // physics step, the timer those within 0.05 s; without them one landing could be handled
    // twice.
    if (!game || !game->isStarted() || isWasCollideInThisFrame ||
        fromHitTimer < kMinSecondsBetweenBounces) {
        return;
    }
    fromHitTimer = 0;
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    if (rb) {
        // The fall speed is cleared first, so forceUp gives the same bounce after a short drop and
        // a long one.
        rb->SetVelocity(glm::vec3(0.0f));
        rb->AddForce(glm::vec3(0.0f, forceUp, 0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
        rb->AddTorque(random.OnUnitSphere() * torqueMultiplier);
    }
    isWasCollideInThisFrame = true;
    // Clears only the distance. isImmortal and curColor keep their values until the next Update,
    // so the code below still judges this landing by the fall that led to it.
    ResetFall();

    if (particleHit) {
        particleHit->main.startColor = engine::MinMaxGradient(curColor);
        particleHit->transform().SetPosition(contactPoint);
        particleHit->Play();
    }
    if (tweenScale) tweenScale->Restart();

    if (part) {
        LeaveSplat(*part, hitBounds);
        HelixBlock* ring = part->parentBlock.get();
        // The order decides: a deadly sector loses even on the bottom ring unless the ball is
        // immortal, and an immortal ball on the bottom ring wins instead of smashing it. loseBlock
        // is set before the attempt ends because a second chance needs to know the ring.
        if (part->isDeath && !isImmortal) {
            game->loseBlock = ring;
            EndAttempt(false);
        } else if (ring && ring->isLast) {
            EndAttempt(true);
        } else if (ring && isImmortal) {
            ring->ChangeColor(basicColor);
            ring->ThrowBlock(true);
        }
    }

    if (soundHit) soundHit->Play();
    if (isNeedVibrateOnHit) outside::Vibrate(isImmortal ? immortalTimeVibrateMS : timeVibrateMS);
}

void HelixBall::LeaveSplat(HelixPart& part, const engine::Bounds& hitBounds) {
    if (splatTemplate.empty()) return;
    engine::Object* splat = world().Instantiate(splatTemplate);
    if (!splat) return;
    const glm::vec3 at = transform().position();
    // The height comes from the top of the hit collider, not from the ball's centre: a centre at
    // 2.0 with a half height of 0.1 puts the splat at 2.105.
    splat->transform().SetPosition(
        glm::vec3(at.x, hitBounds.center.y + hitBounds.extents.y + kSplatLift, at.z));
    // Parented keeping its world size: the sector's own scale stretches the ring, not the splat.
    splat->SetParent(&part.gameObject());
    if (auto* blot = splat->GetComponent<minigame::Blot>()) blot->ChangeColor(curColor);
}

void HelixBall::EndAttempt(bool isWin) {
    SetKinematic(true);
    if (HelixGame* game = engine::Instance<HelixGame>::Get()) game->GameOver(isWin);
}

void HelixBall::ChangeColor(const glm::vec4& color) {
    curColor = color;
    if (mr) {
        if (engine::Material* own = mr->material()) own->SetColor(engine::Material::kColor, color);
    }
    if (particleFly) particleFly->main.startColor = engine::MinMaxGradient(color);
}

void HelixBall::SetBasicColor(const glm::vec4& color) {
    basicColor = color;
    // Rebuilt with each base colour, so the fall always blends from the current one to red.
    grad = engine::Gradient(color, kImmortalRed);
    ChangeColor(color);
}

void HelixBall::SetModel(int index) {
    if (index < 0 || index >= static_cast<int>(modelsNames.size())) {
        engine::log::Error("HelixBall: there is no model " + std::to_string(index) +
                           "; the ball keeps its model");
        return;
    }
    models.resize(modelsNames.size());
    engine::Handle<engine::Object>& model = models[static_cast<size_t>(index)];
    // An empty slot is filled on first choice and reused later. After a failed load it stays
    // empty, so the next call tries again; the old model is hidden only once the new one exists.
    if (!model) {
        const std::string path = kModelsFolder + modelsNames[static_cast<size_t>(index)];
        model = world().Instantiate(path, modelRoot ? modelRoot.get() : &gameObject());
        if (!model) {
            engine::log::Error("HelixBall: the model \"" + path +
                               "\" is missing; the ball keeps its model");
            return;
        }
    }
    if (currentModel && currentModel != model) currentModel->SetActive(false);
    model->SetActive(true);
    currentModel = model;
    mr = model->GetComponentInChildren<engine::MeshRenderer>();
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (rb) {
        using engine::RigidbodyConstraints;
        // Leaves the body free to move up and down and to spin about Y only, so the random torque
        // of a bounce cannot tip the ball or push it off its line.
        rb->SetConstraints(
            RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
            RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    }
    // The new model's renderer has not had the current colour yet.
    ChangeColor(curColor);
}

void HelixBall::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    if (mr) mr->SetSharedMaterial(material);
}

void HelixBall::SetKinematic(bool kinematic) {
    if (rb) rb->SetIsKinematic(kinematic);
}

void HelixBall::ResetBall() {
    transform().SetLocalPosition(startPosition);
    if (rb) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (particleHit) particleHit->Clear();
    if (particleFly) particleFly->Clear();
    // The jump back to the start must not be measured against the old lowest point, or a new fall
    // from higher up would go uncounted until it passed that point.
    ResetFall();
}

void HelixBall::Revive() {
    // EndAttempt left the body kinematic, so it is released before it gets its upward speed.
    SetKinematic(false);
    if (rb) rb->SetVelocity(glm::vec3(0.0f, 1.0f, 0.0f));
    ResetFall();
}

void HelixBall::ResetFall() {
    oldY = 0;
    flyDistance = 0;
}

}  // namespace helix
