/*
 * Lays a trail of pooled blobs behind the ball while switched on. Start builds the pool,
 * LateUpdate places blobs along the stretch covered since the last frame, and Update shrinks and
 * drifts them until they are parked. The three lists share one index, so they must keep the same
 * length. Switching off stops new blobs, while those already laid go on shrinking at the slow
 * rate.
 */
#include "games/slime_road/radaz_ezuv_particle_fly.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "games/slime_road/radaz_ezuv_ball.h"

namespace slime_road {

RadazEzuv_ParticleFly* RadazEzuv_ParticleFly::Instance() {
    return engine::Instance<RadazEzuv_ParticleFly>::Get();
}

void RadazEzuv_ParticleFly::Awake() {
    engine::Instance<RadazEzuv_ParticleFly>::Set(this);
}

void RadazEzuv_ParticleFly::Start() {
    for (int i = 0; i < max; ++i) {
        engine::Object* blob = world().Instantiate(blobTemplate, &gameObject());
        // A failed spawn ends the filling, so the pool may be smaller than max; the other lists
        // are therefore sized from objs.
        if (!blob) break;
        blob->transform().SetLocalPosition(spawnPos);
        blob->transform().SetLocalScale(startSize);
        blob->SetActive(false);
        objs.emplace_back(blob);
    }
    enabledObjs.assign(objs.size(), false);
    scalesObjs.assign(objs.size(), startSize);
    ball = RadazEzuv_Ball::Instance();
}

void RadazEzuv_ParticleFly::ParticleFlySetActive(bool active, bool slow) {
    const bool switchedOn = active && !isActive;
    isActive = active;
    isSlow = slow;
    // Starting from the ball's present place keeps the first stretch from being drawn all the way
    // from where the last flight ended.
    if (switchedOn && ball) oldPos = curPos = ball->transform().position();
}

int RadazEzuv_ParticleFly::enabledCount() const {
    int count = 0;
    for (bool on : enabledObjs) count += on ? 1 : 0;
    return count;
}

void RadazEzuv_ParticleFly::Park(size_t i) {
    enabledObjs[i] = false;
    if (engine::Object* blob = objs[i].get()) {
        blob->transform().SetLocalPosition(spawnPos);
        blob->SetActive(false);
    }
}

void RadazEzuv_ParticleFly::Update() {
    const float dt = world().time().deltaTime;
    // From 0.16 down to 0.02 a blob lasts about 0.28 seconds at the default fast rate and 0.7 at
    // the slow one.
    const float rate = isActive && !isSlow ? speedResize : speedResizeSlow;
    const float drift = !isActive ? 0.01f : (isSlow ? 0.2f : 0.4f);
    for (size_t i = 0; i < objs.size(); ++i) {
        if (!enabledObjs[i]) continue;
        engine::Object* blob = objs[i].get();
        if (!blob) continue;
        glm::vec3& scale = scalesObjs[i];
        scale -= glm::vec3(rate * dt);
        if (scale.x <= kGoneSize) {
            Park(i);
            continue;
        }
        engine::Transform& t = blob->transform();
        t.SetLocalScale(scale);
        glm::vec3 p = t.localPosition();
        const float w = std::fmod(p.z * 0.4f, 2.0f);
        // For z from zero up, f rises and falls over every 5 units, giving a wavy trail: z of 1
        // gives 0.4 and a slight push to negative x, z of 2 gives 0.8 and a push the other way.
        const float f = w <= 1.0f ? std::fmod(w, 1.0f) : 1.0f - std::fmod(w, 1.0f);
        p.x += dt * drift * (f - 0.5f);
        t.SetLocalPosition(p);
    }
}

void RadazEzuv_ParticleFly::LateUpdate() {
    // The empty check also protects the remainder by the pool's size below.
    if (!isActive || !ball || objs.empty()) return;
    curPos = ball->transform().position();
    const float d = glm::length(curPos - oldPos);
    // A move of 0.25 at 200 a unit gives 50 steps of 0.005 and 51 blobs, both ends included. A
    // move too short for one step still lays a blob at oldPos, with the step set to zero to avoid
    // dividing by n.
    const int n = static_cast<int>(std::trunc(d * countPerDistane));
    const glm::vec3 step = n == 0 ? glm::vec3(0.0f) : (curPos - oldPos) / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        const size_t k = static_cast<size_t>(current);
        if (engine::Object* blob = objs[k].get()) {
            blob->SetActive(true);
            blob->transform().SetPosition(oldPos + static_cast<float>(i) * step);
            blob->transform().SetLocalScale(startSize);
            scalesObjs[k] = startSize;
            enabledObjs[k] = true;
        }
        current = (current + 1) % static_cast<int>(objs.size());
    }
    oldPos = curPos;
}

}  // namespace slime_road
