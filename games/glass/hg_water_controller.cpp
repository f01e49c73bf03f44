/*
 * Runs a fixed pool of water drops, from making and painting them to pouring, parking and testing
 * them against a glass. StartPour arms a timer, Update counts it down and NextDrop releases drops
 * in pool order until maxDrop is reached. The simulated flag separates drops in play from parked
 * ones, and ResetWater clears it to make the whole pool ready again.
 */
#include "games/glass/hg_water_controller.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/glass/glass_rules.h"
#include "games/glass/hg_tube.h"
#include "games/glass/hg_water_spawn.h"

namespace glass {

void HG_WaterController::Awake() {
    engine::Instance<HG_WaterController>::Set(this);
    // The pool comes first because SetColor paints the drops that already exist.
    InstantiateWater();
    SetColor(world().store().GetInt(kPaletteKey, 0));
}

void HG_WaterController::InstantiateWater() {
    drops.clear();
    for (int i = 0; i < poolSize; ++i) {
        engine::Object* drop = world().Instantiate(dropTemplate, dropsParent.get());
        if (!drop) return;
        drop->transform().SetLocalPosition(glm::vec3(0.0f));
        auto* body = drop->GetComponent<engine::Rigidbody2D>();
        if (!body) return;
        body->SetSimulated(false);
        drops.push_back(body);
    }
    // Lowers the default limit if the pool came out smaller than it.
    maxDrop = std::min(maxDrop, static_cast<int>(drops.size()));
}

void HG_WaterController::Update() {
    if (!isPour) return;
    timerPour -= world().time().deltaTime;
    if (timerPour <= 0) {
        // With timePour 0.1, a timer of 0.02 and a 0.05 second frame, the timer reaches -0.03, a
        // drop leaves and the next wait is 0.07. At most one drop leaves per frame: after a very
        // long frame the timer is held at 0 and the remaining lateness is forgotten.
        NextDrop();
        // What the frame overshot counts toward the next drop, so drops come every timePour
        // seconds at any frame rate.
        timerPour = std::max(timerPour + timePour, 0.0f);
    }
}

void HG_WaterController::StartPour() {
    if (isPour) return;
    isPour = true;
    indexDrop = 0;
    // A zero timer releases the first drop on the next Update rather than after a full interval.
    timerPour = 0;
    if (soundWater) soundWater->Play();
}

void HG_WaterController::StopPour() {
    isPour = false;
    if (soundWater) soundWater->Stop();
}

void HG_WaterController::NextDrop() {
    // The index is checked against the pool as well as maxDrop, since maxDrop is a public field
    // and could exceed the drops made.
    if (!waterSpawn || indexDrop >= maxDrop || indexDrop >= static_cast<int>(drops.size())) {
        StopPour();
        return;
    }
    engine::Rigidbody2D* drop = drops[static_cast<size_t>(indexDrop)].get();
    if (drop) {
        const glm::vec2 up = waterSpawn->up();
        const glm::vec2 at = waterSpawn->position() + up * 0.8f;
        // Only x and y move to the spout; the drop keeps its own depth.
        drop->transform().SetPosition(glm::vec3(at, drop->transform().position().z));
        drop->SetVelocity(glm::vec2(0.0f));
        drop->SetAngularVelocity(0.0f);
        drop->SetSimulated(true);
        glm::vec2 spread = world().random().Stream("glass_water").InsideUnitCircle();
        // The random offset is brought to length 1, with a fixed direction standing in for a zero
        // vector that cannot be normalised. Scaled by 0.03, it turns the push by at most about 1.7
        // degrees when up has length 1, enough to keep drops from following one identical path.
        spread = glm::length(spread) > 0 ? glm::normalize(spread) : glm::vec2(1, 0);
        drop->AddForce((up + spread * 0.03f) * pourForce);
    }
    // With maxDrop 40, releasing the drop at index 39 raises the index to 40 and stops the pour
    // and its sound at once, without waiting another interval.
    if (++indexDrop >= maxDrop) StopPour();
}

void HG_WaterController::ResetWater() {
    StopPour();
    for (int i = 0; i < static_cast<int>(drops.size()); ++i) {
        engine::Rigidbody2D* drop = drops[static_cast<size_t>(i)].get();
        if (!drop) continue;
        // Parked drops no longer count in DropsInPlay. Zero local position returns them to the
        // origin of dropsParent.
        drop->SetSimulated(false);
        drop->SetVelocity(glm::vec2(0.0f));
        drop->SetAngularVelocity(0.0f);
        drop->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    indexDrop = 0;
}

void HG_WaterController::SetWaterSpawn(HG_WaterSpawn* spawn) {
    waterSpawn = spawn;
}

void HG_WaterController::SetWaterCountDrops(int count) {
    const int pool = static_cast<int>(drops.size());
    const int clamped = ClampCountDrops(count, pool);
    if (clamped != count) {
        engine::log::Warning("HG_WaterController: " + std::to_string(count) +
                             " drops asked for, the pool holds " + std::to_string(pool) +
                             "; pouring " + std::to_string(clamped));
    }
    maxDrop = clamped;
}

void HG_WaterController::SetColor(int index) {
    if (colorsPresets.empty()) return;
    const int valid = ValidIndexOr0(index, static_cast<int>(colorsPresets.size()));
    if (valid != index) {
        engine::log::Error("HG_WaterController: there is no drop palette " + std::to_string(index) +
                           "; using palette 0");
    }
    // An empty palette leaves the previous colours in place, so curColors is not replaced by a
    // list ApplyColors could not draw from.
    if (colorsPresets[static_cast<size_t>(valid)].colors.empty()) return;
    curColors = colorsPresets[static_cast<size_t>(valid)].colors;
    ApplyColors();
}

void HG_WaterController::ApplyColors() {
    if (curColors.empty()) return;
    engine::RandomStream& random = world().random().Stream("effects");
    for (engine::Handle<engine::Rigidbody2D>& drop : drops) {
        if (!drop) continue;
        auto* sprite = drop->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
        if (!sprite) continue;
        // Each drop draws its own colour, so repeats are normal and a small pool may miss some
        // palette entries. The tube below receives the full palette instead.
        sprite->color =
            curColors[static_cast<size_t>(random.Range(0, static_cast<int>(curColors.size())))];
    }
    if (tube) tube->SetColors(curColors);
}

bool HG_WaterController::CheckGlassFill(std::span<const glm::vec2> points) const {
    std::vector<DropState> states;
    states.reserve(drops.size());
    for (const engine::Handle<engine::Rigidbody2D>& drop : drops) {
        if (!drop) continue;
        const glm::vec3 p = drop->transform().position();
        // Parked drops are passed too, with their simulated flag, so that IsGlassFilled can tell
        // them from poured ones.
        states.push_back({glm::vec2(p.x, p.y), drop->simulated()});
    }
    return IsGlassFilled(points, states, checkFillSqrMagn);
}

int HG_WaterController::DropsInPlay() const {
    int count = 0;
    for (const engine::Handle<engine::Rigidbody2D>& drop : drops) {
        if (drop && drop->simulated()) ++count;
    }
    return count;
}

}  // namespace glass
