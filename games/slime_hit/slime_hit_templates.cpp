// The object templates of Slime Hit: a piece of the ring, a blob and the "+ N" label.
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_reward.h"
#include "games/slime_hit/slime_hit_art.h"
#include "games/slime_hit/slime_hit_bullet.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_part.h"
#include "games/slime_hit/slime_hit_scene_parts.h"
#include "games/slime_hit/slime_hit_tables.h"

namespace slime_hit {
namespace {

using engine::Object;

engine::MeshRenderer* AddMesh(Object& object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

void BuildPart(Object& root, const SlimeHitContent& content) {
    const SlimeHitArt& art = *content.art;
    root.SetLayer(kPieceLayer);
    auto* part = root.AddComponent<SlimeHit_Part>();
    part->mr = AddMesh(root, art.pieceMesh, art.pieceBasic);
    part->material_basic = art.pieceBasic;
    part->material_hited = art.pieceHitted;
    part->rb = root.AddComponent<engine::Rigidbody>();
    part->rb->SetIsKinematic(true);

    // The collider reaches out to the top of a stuck blob, so a blob meets an occupied piece
    // where it shows, and sticks to a free one right where its half blob then appears. Its
    // outer faces make a polygon round the ring with no gap between two pieces.
    const int count = content.table->countParts;
    const float reach = kPieceOuter + kStuckBlobHeight;
    const float halfWidth =
        (content.table->distance + reach) * std::tan(kPi / static_cast<float>(count)) * 1.03f;
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetCenter(glm::vec3(0.0f, 0.0f, (kPieceInner - reach) * 0.5f));
    box->SetSize(glm::vec3(halfWidth * 2.0f, kPieceThickness * 2.0f, kPieceInner + reach));
    part->coll = box;

    Object* stuck = root.CreateChild("StuckBlob");
    stuck->transform().SetLocalPosition(glm::vec3(0.0f, -0.02f, -kPieceOuter + 0.03f));
    part->stuckBlob = AddMesh(*stuck, art.stuckBlobMesh, art.pieceHitted);
    stuck->SetActive(false);
}

void BuildBullet(Object& root, const SlimeHitContent& content, float startForce,
                 float reboundForce) {
    const SlimeHitArt& art = *content.art;
    root.SetLayer(kBlobLayer);
    auto* bullet = root.AddComponent<SlimeHit_Bullet>();
    bullet->startForce = startForce;
    bullet->reboundForce = reboundForce;
    bullet->rb = root.AddComponent<engine::Rigidbody>();
    bullet->rb->SetIsKinematic(true);
    bullet->rb->SetUseGravity(false);
    // Small and fast against moving pieces: swept, so no step jumps a piece.
    bullet->rb->SetCollisionDetection(engine::CollisionDetection::Continuous);
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kBlobRadius);
    bullet->coll = sphere;
    bullet->mr = AddMesh(*root.CreateChild("Mesh"), art.blobMesh, art.blob);

    // The next blob slides up into place from under the screen's edge.
    auto* slide = root.AddComponent<engine::TweenPosition>();
    slide->from = glm::vec3(0.0f, 0.0f, -kBulletSlideIn);
    slide->to = glm::vec3(0.0f);
    slide->duration = kBulletSlideSeconds;
    slide->ignoreTimeScale = false;
    slide->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bullet->startTweenPos = slide;
}

}  // namespace

void RegisterSlimeHitTemplates(engine::World& world,
                               const std::shared_ptr<const SlimeHitContent>& content) {
    engine::Resources& resources = world.resources();
    resources.RegisterTemplate(kPartTemplate,
                               [content](Object& root) { BuildPart(root, *content); });
    const float startForce = StartForce(*content->table);
    resources.RegisterTemplate(kBulletTemplate, [content, startForce](Object& root) {
        BuildBullet(root, *content, startForce, kReboundForce);
    });
    resources.RegisterTemplate(kRewardTemplate, [](Object& root) {
        minigame::BuildRewardLabel(root, glm::vec4(1.0f, 0.86f, 0.3f, 1.0f));
    });
}

}  // namespace slime_hit
