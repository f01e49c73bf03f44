// The object templates of the helix game: rings and sectors, the splat, the "+ N" label, the
// pick-ups, the ball models and the chooser's items.
#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/common/blot.h"
#include "games/common/mini_game_outside.h"
#include "games/common/mini_game_reward.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_content_parts.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_part.h"
#include "games/helix/helix_pickup.h"
#include "games/helix/helix_select_ball.h"

namespace helix {
namespace {

using engine::Object;

// The rings reach 2.3 units out from the axis (the wedge mesh has radius 1).
constexpr glm::vec3 kSectorScale{2.3f, 1.0f, 2.3f};
// Well beyond the shards' longest life of 0.8 seconds, so the burst can finish within it.
constexpr float kRingDestroySeconds = 2.5f;

// The mesh and material are shared, not copied: a change made to either one shows on every object
// that uses it.
void AddMesh(Object& object, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// Adds the system together with its renderer and leaves all tuning to the caller through the
// returned pointer.
engine::ParticleSystem* AddParticles(Object& object, const HelixArt& art) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    object.AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(art.particle);
    return particles;
}

// Makes an empty ring: the body, the timing and the burst. Sectors come from their own template,
// which has no body, because they rely on the one placed here.
void BuildBlock(Object& root, const HelixArt& art) {
    auto* block = root.AddComponent<HelixBlock>();
    block->timeDestroy = kRingDestroySeconds;
    // One kinematic body carries every sector of the ring round with the tower: a body per sector
    // would make the tallest tower's physics step eight times the work.
    root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    // A burst of shards around the ring when an immortal ball smashes it.
    Object* effect = root.CreateChild("ThrowEffect");
    // The continuous rate is zero, so all 40 shards come from the single burst at time 0. They are
    // simulated in world space, so once thrown they no longer follow the ring as it turns. The
    // circle's radius of 1.8 starts them inside the ring's outer edge at 2.3.
    engine::ParticleSystem* burst = AddParticles(*effect, art);
    burst->main.looping = false;
    burst->main.duration = 0.8f;
    burst->main.startLifetime = engine::MinMaxCurve::Between(0.4f, 0.8f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(2.5f, 5.0f);
    burst->main.startSize = engine::MinMaxCurve::Between(0.12f, 0.28f);
    burst->main.gravityModifier = 0.6f;
    burst->main.simulationSpace = engine::ParticleSpace::World;
    burst->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    burst->emission.bursts = {engine::ParticleBurst{0.0f, 40, 40, 1, 0.01f}};
    burst->shape.shape = engine::ParticleShape::Circle;
    burst->shape.radius = 1.8f;
    // Lays the circle, which stands in the x-y plane, flat into the plane of the ring.
    effect->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(90.0f, 0.0f, 0.0f)));
    // Kept inactive so that the burst does not play when the ring is made; activating the object
    // through throwEffect starts it.
    effect->SetActive(false);
    block->throwEffect = effect;
}

// Prepares a sector without a shape: the mesh filter, the material and the collider's mesh are all
// left unset, since the wedge depends on how wide the sector is. The part keeps pointers to its
// renderer and collider so they can be filled in afterwards.
void BuildSector(Object& root) {
    root.transform().SetLocalScale(kSectorScale);
    auto* part = root.AddComponent<HelixPart>();
    part->mr = root.AddComponent<engine::MeshRenderer>();
    root.AddComponent<engine::MeshFilter>();
    // Knocked-off sectors fly outward and up, each a little differently.
    part->vecForceMin = glm::vec3(120.0f, 120.0f, -60.0f);
    part->vecForceMax = glm::vec3(320.0f, 260.0f, 60.0f);
    part->destroyAlpha = 0.35f;
    // The collider sits on a child with no scale of its own, so it inherits the sector's scale and
    // a wedge of radius 1 reaches 2.3, just like the drawn mesh.
    part->mc = root.CreateChild("Collider")->AddComponent<engine::MeshCollider>();
}

// The blot gets the whole set of pictures and a renderer with no sprite chosen yet. Rotation and
// scale are put on the child, which leaves the root's own transform free for placing the splat.
void BuildSplat(Object& root, const HelixArt& art) {
    auto* blot = root.AddComponent<minigame::Blot>();
    blot->blotSprites = art.blots;
    blot->timeDestroy = 10.0f;
    Object* picture = root.CreateChild("Sprite");
    // Flat on the platform: the sprite's own plane is x-y.
    picture->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(90.0f, 0.0f, 0.0f)));
    picture->transform().SetLocalScale(glm::vec3(0.55f));
    blot->spriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
}

// Both kinds share the body and the trigger and differ only in their meshes. The collider is a
// trigger, so the ball passes through and is noticed instead of bouncing off. The body is
// kinematic, so gravity does not pull the pick-up down.
void BuildPickup(Object& root, const HelixArt& art, PickupKind kind) {
    root.AddComponent<HelixPickup>()->kind = kind;
    root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.3f);
    trigger->SetIsTrigger(true);
    // A crystal is a single mesh and is finished here; the immortal bonus goes on to get a core
    // and a tilted ring around it.
    if (kind == PickupKind::Crystal) {
        AddMesh(*root.CreateChild("Crystal"), art.crystalMesh, art.crystal);
        return;
    }
    AddMesh(*root.CreateChild("Core"), art.bonusMesh, art.bonus);
    Object* ring = root.CreateChild("Ring");
    ring->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(70.0f, 0.0f, 0.0f)));
    AddMesh(*ring, art.bonusRingMesh, art.bonus);
}

// The index is the choice's place in the ball table, not a number for its shape, so two choices
// that share a model can still be told apart when one is selected.
void BuildChooserItem(Object& root, const BallChoice& choice, int modelIndex, const HelixArt& art) {
    const auto picture = art.ballPictures.find(choice.model);
    auto* sprite = root.AddComponent<engine::SpriteWidget>();
    // A model without a picture of its own is shown as the plain disc, so the item can still be
    // seen and pressed.
    sprite->sprite = picture != art.ballPictures.end() ? picture->second : art.disc;
    sprite->size = glm::vec2(140.0f);
    sprite->depth = 62;
    root.AddComponent<engine::HitArea>();
    auto* button = root.AddComponent<engine::Button>();

    auto* item = root.AddComponent<HelixSelectBall>();
    item->ballModel = modelIndex;
    item->isNeedUseBasicColor = choice.isNeedUseBasicColor;
    // This colour goes to the game when the ball is chosen. The two set below only tint the
    // picture in the chooser, so the neutral pink never reaches the ball in play.
    item->color = choice.color;
    // Theme-coloured balls show in a neutral pink; the others in their own colour.
    item->colorUnlocked =
        choice.isNeedUseBasicColor ? glm::vec4(1.0f, 0.55f, 0.65f, 1.0f) : choice.color;
    item->colorLocked = glm::vec4(0.32f, 0.32f, 0.38f, 1.0f);
    item->spriteBall = sprite;
    // A level of 0 means no lock at all. A choice with level 5 gets the LevelReached type and the
    // value 5, which is measured against the level being played in the tower.
    item->type = choice.unlockLevel > 0 ? HelixBallLockType::LevelReached : HelixBallLockType::None;
    item->unlockValue = static_cast<float>(choice.unlockLevel);
    // The handler keeps a plain pointer to the item. Button and item are components of the same
    // object, so they go away together.
    button->onClick.Add(item, "SelectThisBall", [item] { item->SelectThisBall(); });

    // Larger than the picture (176 against 140) and one depth below it, so only a rim of 18 shows
    // around the ball. It starts hidden, as a new item is not selected.
    engine::SpriteWidget* selected =
        core::AddPicture(root, "Selected", art.ring, {0, 0}, glm::vec2(176.0f), 61,
                         glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
    selected->gameObject().SetActive(false);
    item->selectedObj = &selected->gameObject();
    // Under the picture, so the locked ball still shows its shape.
    item->unlockLabel = core::AddText(
        root, "Lock",
        minigame::outside::Text("Helix_Level", "Level") + " " + std::to_string(choice.unlockLevel),
        {0, -86}, glm::vec2(170.0f, 36.0f), 26.0f, 63, glm::vec4(0.16f, 0.17f, 0.24f, 0.8f));
}

}  // namespace

// Registers builders that run later, each time an object is made from a template. Those that need
// the content hold their own shared pointer to it, so the art stays alive for as long as the
// templates do, even if the caller lets go of it.
void RegisterHelixTemplates(engine::World& world,
                            const std::shared_ptr<const HelixContent>& content) {
    engine::Resources& resources = world.resources();
    resources.RegisterTemplate(kBlockTemplate,
                               [content](Object& root) { BuildBlock(root, *content->art); });
    resources.RegisterTemplate(kSectorTemplate, [](Object& root) { BuildSector(root); });
    resources.RegisterTemplate(kSplatTemplate,
                               [content](Object& root) { BuildSplat(root, *content->art); });
    resources.RegisterTemplate(kRewardTemplate, [](Object& root) {
        minigame::BuildRewardLabel(root, glm::vec4(1.0f, 0.86f, 0.3f, 1.0f));
    });
    resources.RegisterTemplate(kCrystalTemplate, [content](Object& root) {
        BuildPickup(root, *content->art, PickupKind::Crystal);
    });
    resources.RegisterTemplate(kImmortalBonusTemplate, [content](Object& root) {
        BuildPickup(root, *content->art, PickupKind::ImmortalBonus);
    });
    // One template for each shape. The mesh is looked up only when a ball is made, and at() throws
    // if the name is not there, so a name added to BallModelNames needs a mesh in the art as well.
    for (const std::string& name : BallModelNames()) {
        resources.RegisterTemplate(HelixBall::kModelsFolder + name, [content, name](Object& root) {
            AddMesh(root, content->art->ballMeshes.at(name), content->art->ball);
        });
    }
    const std::vector<BallChoice>& items = content->balls.items;
    // One template for each choice, found by the choice's name under the shop folder. The choice
    // and its index are copied into the builder, so it does not depend on the loop's variables,
    // and the index follows the order of the loaded table.
    for (size_t i = 0; i < items.size(); ++i) {
        resources.RegisterTemplate(
            std::string(HelixGame::kShopBallsFolder) + items[i].name,
            [content, choice = items[i], index = static_cast<int>(i)](Object& root) {
                BuildChooserItem(root, choice, index, *content->art);
            });
    }
}

}  // namespace helix
