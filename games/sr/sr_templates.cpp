// The object templates of SR: the road's segment and ramp, the three rings, the cube, the target,
// the reward labels and the bursts.
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "games/common/blot.h"
#include "games/sr/sr_content_parts.h"
#include "games/sr/sr_part.h"
#include "games/sr/sr_particle_ring_take.h"
#include "games/sr/sr_random_rotation.h"
#include "games/sr/sr_reward.h"
#include "games/sr/sr_ring.h"
#include "games/sr/sr_target.h"

namespace sr {
namespace {

using engine::Object;

// The board's centre stands this high over the target's place.
constexpr float kBoardHeight = 0.22f;

// Sets a single material. Callers whose mesh needs two use the returned renderer to replace it
// with a list.
engine::MeshRenderer* AddMesh(Object& object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// A one-off burst of `count` particles thrown out round the object.
engine::ParticleSystem* Burst(Object& object, const SRArt& art, int count, float speed, float size,
                              float gravity) {
    // Starts playing on awake, so whoever creates the object need not start it. Speed and size are
    // upper bounds: a speed of 0.6 throws particles at 0.3 to 0.6.
    engine::ParticleSystem* burst = AddBurst(object, art, true);
    burst->main.duration = 1.0f;
    burst->main.startLifetime = engine::MinMaxCurve::Between(0.4f, 0.9f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(speed * 0.5f, speed);
    burst->main.startSize = engine::MinMaxCurve::Between(size * 0.5f, size);
    burst->main.gravityModifier = gravity;
    // AddBurst sets the steady rate to zero, so this entry is the only source of particles.
    // Minimum and maximum are both count, which makes the number fixed.
    burst->emission.bursts = {engine::ParticleBurst{0.0f, count, count, 1, 0.01f}};
    burst->shape.shape = engine::ParticleShape::Sphere;
    burst->shape.radius = 0.08f;
    return burst;
}

// Builds both the plain segment and the ramp, which differ in mesh, materials and part type. The
// lane offsets and take distance come from the same rules table, so the two agree on where rings
// may stand. The list roadMats must not be empty, even for a ramp, because its front is read
// before the ramp's materials replace it.
void BuildSegment(Object& root, const SRContent& content, bool ramp) {
    const SRArt& art = *content.art;
    auto* renderer = AddMesh(root, ramp ? art.ramp : art.segment, art.roadMats.front());
    if (ramp) renderer->SetSharedMaterials({art.jumper[0], art.jumper[1]});
    auto* part = root.AddComponent<SR_Part>();
    part->type = ramp ? SR_Part_Type::JumpToNext : SR_Part_Type::Basic;
    part->partLength = road_core::kStepLength;
    part->partSpeedProgress = content.rules.speedEarth;
    part->distanceTake = content.rules.distanceTake;
    part->offsets_X_For3Colors = content.rules.offsets_X_For3Colors;
    part->offsets_X_For4Colors = content.rules.offsets_X_For4Colors;
    part->mf = root.GetComponent<engine::MeshFilter>();
    part->mr = renderer;
    // Comes last, once the mesh filter, the renderer and the rule values are in place on the part.
    part->CalculateVertexInfo();
}

// Makes what the three rings share and leaves mr unset, so each caller has to fill it. Visible
// meshes go under Take rather than on the root, which keeps them apart from RingCenter.
SR_Ring* BuildRingBase(Object& root, SR_Ring_Type type) {
    auto* ring = root.AddComponent<SR_Ring>();
    ring->ringType = type;
    Object* centre = root.CreateChild("RingCenter");
    centre->transform().SetLocalPosition(glm::vec3(0.0f, kRingCenterHeight, 0.0f));
    ring->ringCenter = centre;
    ring->takeObjects = root.CreateChild("Take");
    return ring;
}

void BuildRingBall(Object& root, const SRArt& art) {
    SR_Ring* ring = BuildRingBase(root, SR_Ring_Type::Ball);
    // The template knows no ball colour, so the hoop is built with the first colour material.
    ring->mr = AddMesh(*ring->takeObjects, art.hoop, art.colorMaterials[0]);
}

void BuildRingSelector(Object& root, const SRArt& art) {
    SR_Ring* ring = BuildRingBase(root, SR_Ring_Type::Selector);
    ring->mr = AddMesh(*ring->takeObjects, art.gate, art.selectorFrame);
    // Replaces the single material set by AddMesh. The frame keeps the first slot and the pane
    // takes the second, an order that has to match the parts of the gate mesh.
    ring->mr->SetSharedMaterials({art.selectorFrame, art.selectorPane});
}

void BuildRingCoin(Object& root, const SRArt& art) {
    SR_Ring* ring = BuildRingBase(root, SR_Ring_Type::Coin);
    ring->mr = AddMesh(*ring->takeObjects, art.hoop, art.coin);
    Object* coin = ring->takeObjects->CreateChild("Coin");
    // Take itself is not raised, so the coin gets the same height as RingCenter to hang in the
    // middle of the hoop.
    coin->transform().SetLocalPosition(glm::vec3(0.0f, kRingCenterHeight, 0.0f));
    AddMesh(*coin, art.coinMesh, art.coin);
    coin->AddComponent<SR_RandomRotation>()->customAxis = glm::vec3(0.0f, 200.0f, 0.0f);
}

void BuildSplat(Object& root, const SRArt& art) {
    auto* blot = root.AddComponent<minigame::Blot>();
    blot->blotSprites = art.blots;
    blot->timeDestroy = 30.0f;
    Object* picture = root.CreateChild("Sprite");
    // Tips the sprite a quarter turn about x, so it lies flat when the root is upright.
    // BuildTarget turns the root the other way to stand it against the board.
    picture->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(90.0f, 0.0f, 0.0f)));
    picture->transform().SetLocalScale(glm::vec3(0.5f));
    blot->spriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
}

// Everything hangs from the root, but the SR_Target component sits on the Board child. It
// therefore needs the placement pointer to reach the root, which SR_Target::Awake uses to remove a
// previous target whole.
void BuildTarget(Object& root, const SRContent& content) {
    const SRArt& art = *content.art;
    Object* board = root.CreateChild("Board");
    board->transform().SetLocalPosition(glm::vec3(0.0f, kBoardHeight, 0.0f));
    auto* target = board->AddComponent<SR_Target>();
    target->placement = &root;
    target->rewardInfos = content.rules.targetRewards;
    target->colorMaterial = art.targetFace;
    AddMesh(*board->CreateChild("Face"), art.targetBoard, art.targetFace);
    AddMesh(*board->CreateChild("Rim"), art.targetRim, art.selectorFrame);
    // Stops at the shorter list, so a zone is made only when it has both a mesh and a material.
    // Four meshes with three materials give Zone0 to Zone2.
    for (size_t i = 0; i < art.targetZoneMeshes.size() && i < art.targetZones.size(); ++i) {
        AddMesh(*board->CreateChild("Zone" + std::to_string(i)), art.targetZoneMeshes[i],
                art.targetZones[i]);
    }
    // Stays at the board's own origin, kBoardHeight above the root.
    target->centerPoint = board->CreateChild("CenterPoint");
    auto* face = board->CreateChild("Trigger")->AddComponent<engine::BoxCollider>();
    // The box is square, so its corners lie about 1.41 radii from the centre and a contact there
    // can be farther out than kTargetRadius.
    face->SetSize(glm::vec3(2 * kTargetRadius, 2 * kTargetRadius, 0.1f));
    face->SetIsTrigger(true);
    // The collider is on a child of the board, so this component carries the link back to the
    // target.
    face->gameObject().AddComponent<road_core::TargetFace>()->target = target;

    // The splat, flat on the face toward the ball, hidden until the hit.
    Object* blot = board->CreateChild("Blot");
    blot->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -0.03f));
    // Cancels the quarter turn BuildSplat gives its sprite: -90 and +90 about x leave the picture
    // parallel to the face. Changing one without the other would set the splat edge-on. The scales
    // multiply as well, 0.16 by 0.5, giving 0.08.
    blot->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    blot->transform().SetLocalScale(glm::vec3(0.16f));
    BuildSplat(*blot, art);
    blot->SetActive(false);
    target->blot = blot;

    Object* backstop = root.CreateChild("Backstop");
    // Stands behind the board: with a depth of 0.4 it spans z from 0.4 to 0.8, while the face
    // trigger ends at 0.05. A ball coming from the negative side meets the face first and gets
    // here only by missing it.
    backstop->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.6f));
    auto* catcher = backstop->AddComponent<engine::BoxCollider>();
    catcher->SetSize(glm::vec3(6.0f, 4.0f, 0.4f));
    catcher->SetIsTrigger(true);
    backstop->AddComponent<road_core::TargetBackstop>()->target = target;

    // Coins spinning at both sides of the board while the ball flies at it.
    for (int side = -1; side <= 1; side += 2) {
        // The loop runs for -1 and 1 only, placing the coins at x -0.62 and 0.62.
        Object* coin = root.CreateChild(side < 0 ? "CoinLeft" : "CoinRight");
        coin->transform().SetLocalPosition(
            glm::vec3(0.62f * static_cast<float>(side), kBoardHeight + 0.3f, 0.1f));
        coin->transform().SetLocalScale(glm::vec3(1.6f));
        AddMesh(*coin, art.coinMesh, art.coin);
        coin->AddComponent<SR_RandomRotation>()->customAxis = glm::vec3(0.0f, 150.0f, 0.0f);
    }
}

// Builds a label pair that rises and fades as one. The tween moves the root, so both labels travel
// together, and the streak line sits above the value in proportion to the font: at size 44 it is
// 30.8 high and 39.6 up.
void BuildReward(Object& root, float fontSize, glm::vec3 from, glm::vec3 to, glm::vec2 size) {
    auto* reward = root.AddComponent<SR_Reward>();
    auto* streak = root.CreateChild("Streak")->AddComponent<engine::Label>();
    streak->fontSize = fontSize * 0.7f;
    streak->size = size;
    streak->alignment = engine::TextAlignment::Center;
    streak->depth = 40;
    streak->transform().SetLocalPosition(glm::vec3(0.0f, fontSize * 0.9f, 0.0f));
    auto* value = root.CreateChild("Value")->AddComponent<engine::Label>();
    value->fontSize = fontSize;
    value->size = size;
    value->alignment = engine::TextAlignment::Center;
    value->depth = 40;
    reward->rewardLabel_streak = streak;
    reward->rewardLabel_value = value;
    auto* move = root.AddComponent<engine::TweenPosition>();
    move->from = from;
    move->to = to;
    move->duration = 1.1f;
    move->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The callback holds a bare pointer to the reward, which sits on the same object as the tween
    // that calls it.
    move->onFinished.Add(reward, "EndTween", [reward] { reward->EndTween(); });
    reward->tweenPos = move;
    for (engine::Label* label : {streak, value}) {
        auto* fade = label->gameObject().AddComponent<engine::TweenAlpha>();
        fade->from = 1.0f;
        fade->to = 0.0f;
        // The delay of 0.6 plus the fade of 0.5 equals the move's 1.1, so the text is fully clear
        // just as EndTween runs. Change these times together, or the labels end while still
        // visible or linger unseen.
        fade->delay = 0.6f;
        fade->duration = 0.5f;
    }
}

// Four systems: the ball's colour, darker, lighter, and again.
void BuildRingBurst(Object& root, const SRArt& art) {
    // The systems are added in the order of the shades named above, so the loop order matters.
    // Speed grows by 0.2 a step, from 0.6 to 1.2, while the sizes come from the table.
    auto* take = root.AddComponent<SR_ParticleRingTake>();
    const float sizes[] = {0.035f, 0.05f, 0.03f, 0.06f};
    for (int i = 0; i < 4; ++i) {
        take->particleSystems.emplace_back(Burst(*root.CreateChild("Sparks" + std::to_string(i)),
                                                 art, 10, 0.6f + 0.2f * static_cast<float>(i),
                                                 sizes[i], 0.5f));
    }
}

// Heavier than the ring burst: three systems of 18 particles, 54 in all, with more than twice the
// gravity. Top speeds are 0.9, 1.2 and 1.5, and largest sizes 0.05, 0.07 and 0.09.
void BuildLossBurst(Object& root, const SRArt& art) {
    auto* take = root.AddComponent<SR_ParticleRingTake>();
    for (int i = 0; i < 3; ++i) {
        take->particleSystems.emplace_back(Burst(*root.CreateChild("Splash" + std::to_string(i)),
                                                 art, 18, 0.9f + 0.3f * static_cast<float>(i),
                                                 0.05f + 0.02f * static_cast<float>(i), 1.2f));
    }
}

}  // namespace

// Sets up a silent one-shot system: with the steady rate at zero it emits nothing until the caller
// adds bursts or emits by itself. Simulating in world space lets particles already thrown stay
// behind when the object moves.
engine::ParticleSystem* AddBurst(engine::Object& object, const SRArt& art, bool playOnAwake) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    object.AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(art.particle);
    particles->main.simulationSpace = engine::ParticleSpace::World;
    particles->main.looping = false;
    particles->main.playOnAwake = playOnAwake;
    particles->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    return particles;
}

// Only stores the builders under their names. Each one that needs content captures the shared
// pointer by value, so the art and rules stay alive as long as the registered builder does. Both
// content and its art must be set, since the builders dereference them unchecked.
void RegisterSRTemplates(engine::World& world, const std::shared_ptr<const SRContent>& content) {
    engine::Resources& resources = world.resources();
    resources.RegisterTemplate(kSegmentTemplate,
                               [content](Object& root) { BuildSegment(root, *content, false); });
    resources.RegisterTemplate(kRampTemplate,
                               [content](Object& root) { BuildSegment(root, *content, true); });
    resources.RegisterTemplate(kRingBallTemplate,
                               [content](Object& root) { BuildRingBall(root, *content->art); });
    resources.RegisterTemplate(kRingSelectorTemplate,
                               [content](Object& root) { BuildRingSelector(root, *content->art); });
    resources.RegisterTemplate(kRingCoinTemplate,
                               [content](Object& root) { BuildRingCoin(root, *content->art); });
    resources.RegisterTemplate(kCubeTemplate, [content](Object& root) {
        AddMesh(root, content->art->cube, content->art->cubes);
    });
    resources.RegisterTemplate(kTargetTemplate,
                               [content](Object& root) { BuildTarget(root, *content); });
    // Needs no content, as the labels use no art. It drifts 90 units up from where it is placed.
    resources.RegisterTemplate(kRewardTemplate, [](Object& root) {
        BuildReward(root, 44.0f, glm::vec3(0.0f), glm::vec3(0.0f, 90.0f, 0.0f),
                    glm::vec2(320.0f, 60.0f));
    });
    resources.RegisterTemplate(kTargetRewardTemplate, [](Object& root) {
        // Under the win text, which takes the top of the screen.
        BuildReward(root, 72.0f, glm::vec3(0.0f, -420.0f, 0.0f), glm::vec3(0.0f, -300.0f, 0.0f),
                    glm::vec2(560.0f, 100.0f));
    });
    resources.RegisterTemplate(kRingBurstTemplate,
                               [content](Object& root) { BuildRingBurst(root, *content->art); });
    resources.RegisterTemplate(kLossBurstTemplate,
                               [content](Object& root) { BuildLossBurst(root, *content->art); });
}

}  // namespace sr
