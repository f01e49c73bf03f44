/*
 * Prepares a level's scene objects for play and puts them back for another attempt. Waking
 * collects the rigid bodies under the level, records their poses in rbItems, adds the shadow
 * sprites and hides the hint, the glasses and the spout. SetEnablePhysics and ResetLevel work from
 * rbItems, not from rigidbodyes, so a body that was found but not saved is neither switched nor
 * moved.
 */
#include "games/glass/hg_level.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/glass/hg_water_spawn.h"

namespace glass {
namespace {

// The choice goes by a case-sensitive prefix: "Circle (2)" takes shadow_Circle, while "Cub" fails
// the length test. Null means no shadow, and it also comes back when the level has no sprite set
// for the matching shape.
std::shared_ptr<engine::Sprite> ShadowFor(const std::string& name, const HG_Level& level) {
    if (name.size() <= 4) return nullptr;
    if (name.starts_with("Circl")) return level.shadow_Circle;
    if (name.starts_with("Trian")) return level.shadow_Triangle;
    if (name.starts_with("Cube") || name.starts_with("Plat")) return level.shadow_Cube;
    return nullptr;
}

}  // namespace

void HG_Level::Awake() {
    // Save reads the list this call fills, and SetEnablePhysics below reads the items Save writes,
    // so the three must keep this order.
    FindAllRigidbody();
    Save();
    CreateShadow();
    if (hintObject) hintObject->SetActive(false);
    if (glass) glass->SetActive(false);
    if (glass2) glass2->SetActive(false);
    if (waterSpawn) waterSpawn->gameObject().SetActive(false);
    SetEnablePhysics(false);
}

void HG_Level::FindAllRigidbody() {
    rigidbodyes.clear();
    for (engine::Rigidbody2D* body :
         gameObject().GetComponentsInChildren<engine::Rigidbody2D>(true)) {
        rigidbodyes.push_back(body);
    }
}

void HG_Level::Save() {
    rbItems.clear();
    for (const engine::Handle<engine::Rigidbody2D>& body : rigidbodyes) {
        if (!body) continue;
        rbItems.push_back({body, body->transform().position(), body->transform().rotation()});
    }
}

void HG_Level::CreateShadow() {
    for (engine::SpriteRenderer* sprite :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Object& owner = sprite->gameObject();
        std::shared_ptr<engine::Sprite> shadow = ShadowFor(owner.name(), *this);
        if (!shadow) continue;
        // Each call adds a new child to every matching owner, so CreateShadow should run once per
        // level.
        engine::Object* object = owner.CreateChild("Shadow");
        object->SetLayer(owner.layer());
        object->transform().SetPosition(owner.transform().position() + shadowVec);
        auto* picture = object->AddComponent<engine::SpriteRenderer>();
        picture->sprite = std::move(shadow);
        picture->color = shadowColor;
        // One step below the owner: an obstacle at order 3 gets its shadow at order 2.
        picture->sortingOrder = sprite->sortingOrder - 1;
    }
}

void HG_Level::SetEnablePhysics(bool enable) {
    for (RigidBodyItem& item : rbItems) {
        if (!item.rb) continue;
        item.rb->SetBodyType(enable ? engine::RigidbodyType2D::Dynamic
                                    : engine::RigidbodyType2D::Kinematic);
    }
}

void HG_Level::ResetLevel() {
    for (RigidBodyItem& item : rbItems) {
        if (!item.rb) continue;
        // Speeds are cleared along with the pose; otherwise a body could carry motion from the
        // last attempt into the next.
        item.rb->SetVelocity(glm::vec2(0.0f));
        item.rb->SetAngularVelocity(0.0f);
        item.rb->transform().SetPosition(item.position);
        item.rb->transform().SetRotation(item.rotation);
    }
    SetEnablePhysics(false);
}

void HG_Level::ShowHint() {
    if (!hintObject) {
        engine::log::Error("hintObject == null");
        return;
    }
    hintObject->SetActive(true);
}

std::vector<std::string> HG_Level::Check() const {
    std::vector<std::string> problems;
    if (!hintObject) problems.push_back("Hint==null, " + gameObject().name());
    if (!waterSpawn) problems.push_back("no spout, " + gameObject().name());
    if (!glass) problems.push_back("no glass, " + gameObject().name());
    for (const std::string& problem : problems) engine::log::Error(problem);
    return problems;
}

}  // namespace glass
