// The object templates of Zezev Ovo: a station with its turning wall rings, and a paint blob.
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/world.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/tweens.h"
#include "games/paint_pop/paint_pop_bullet.h"
#include "games/paint_pop/paint_pop_content_parts.h"
#include "games/paint_pop/paint_pop_empty_disk.h"

namespace paint_pop {
namespace {

using engine::Object;

// The blob's flight to the disk, as long as the probe waits, so the paint lands as the probe
// looks.
constexpr float kFlightSeconds = 0.12f;
constexpr float kRingMass = 0.25f;

void AddMesh(Object& object, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// One ring: its holder, the turned object with the rotator, the body that flies off and its
// block positions, all hidden until a level places blocks on them.
PaintPop_LevelController_WallSettings BuildRing(Object& station, size_t index,
                                                const RingTable& ring, const PaintPopArt& art) {
    PaintPop_LevelController_WallSettings wall;
    Object* holder = station.CreateChild("Ring" + std::to_string(index));
    wall.wallParent = holder;
    // The rail the blocks run on shows with the ring, so the way they turn reads at a glance.
    AddMesh(*holder->CreateChild("Rail"), art.rails[index], art.railMaterial);
    Object* turned = holder->CreateChild("Turn");
    auto* rotation = turned->AddComponent<PaintPop_WallRotation>();
    rotation->rotateObject = turned;
    rotation->rotateAxis = glm::vec3(0.0f, 1.0f, 0.0f);
    wall.wallRotation = rotation;
    Object* body = turned->CreateChild("Body");
    wall.justMesh = body;
    wall.rb = body->AddComponent<engine::Rigidbody>();
    wall.rb->SetIsKinematic(true);
    // Light, so the rainbow attack's push throws the ring well clear of the disk.
    wall.rb->SetMass(kRingMass);

    const float step = 360.0f / static_cast<float>(ring.positions);
    const float chord = 2.0f * ring.radius * std::sin(glm::radians(step * 0.5f));
    for (int k = 0; k < ring.positions; ++k) {
        Object* part = body->CreateChild("Part" + std::to_string(k));
        part->SetLayer(kWallLayer);
        part->transform().SetLocalRotation(Yaw(step * static_cast<float>(k)));
        AddMesh(*part, art.ringBlocks[index], art.wall);
        auto* box = part->AddComponent<engine::BoxCollider>();
        box->SetCenter({0.0f, (kBlockBottom + kBlockTop) * 0.5f, ring.radius});
        box->SetSize({chord, kBlockTop - kBlockBottom, 2.0f * kBlockHalfDepth});
        part->SetActive(false);
        wall.wallParts.emplace_back(part);
    }
    return wall;
}

void BuildStation(Object& root, const PaintPopContent& content) {
    auto* station = root.AddComponent<PaintPop_EmptyDisk>();
    AddMesh(*root.CreateChild("Pedestal"), content.art->pedestal, content.art->pedestalMaterial);
    for (size_t i = 0; i < content.level.rings.size(); ++i) {
        station->walls.push_back(BuildRing(root, i, content.level.rings[i], *content.art));
    }
}

void BuildBullet(Object& root, const PaintPopContent& content) {
    auto* bullet = root.AddComponent<PaintPop_Bullet>();
    AddMesh(root, content.art->blob,
            content.art->paints.empty() ? content.art->wall : content.art->paints.front());
    bullet->mr = root.GetComponent<engine::MeshRenderer>();
    auto* flight = root.AddComponent<engine::TweenPosition>();
    flight->from = glm::vec3(0.0f);
    // From the muzzle down onto the front of the disk, along the middle probe.
    flight->to = content.level.raycastVectorsLose.front();
    flight->duration = kFlightSeconds;
    flight->ignoreTimeScale = false;
    flight->SetEnabled(false);
    flight->onFinished.Add(bullet, "EndTween", [bullet] { bullet->EndTween(); });
    bullet->tweenPos = flight;
}

}  // namespace

void RegisterPaintPopTemplates(engine::World& world,
                               const std::shared_ptr<const PaintPopContent>& content) {
    engine::Resources& resources = world.resources();
    resources.RegisterTemplate(kStationTemplate,
                               [content](Object& root) { BuildStation(root, *content); });
    resources.RegisterTemplate(kBulletTemplate,
                               [content](Object& root) { BuildBullet(root, *content); });
}

}  // namespace paint_pop
