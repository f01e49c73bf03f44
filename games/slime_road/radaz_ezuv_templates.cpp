// The object templates of Radaz Ezuv: the road's segment and ramp, the pad, the ring with its
// pieces, the target, the splat, the reward labels, the bursts and the trail's blob.
#include <cmath>

#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "games/common/blot.h"
#include "games/slime_road/radaz_ezuv_content_parts.h"
#include "games/slime_road/radaz_ezuv_effects.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_random_rotation.h"
#include "games/slime_road/radaz_ezuv_ring.h"
#include "games/slime_road/radaz_ezuv_target.h"

namespace slime_road {
namespace {

using engine::Object;

constexpr float kPi = 3.14159265f;
// A segment is crossed at four a second; the ramp and the pads at the same ground speed.
constexpr float kSegmentSpeed = 4.0f;
// Segments are 0.2 long, so four a second make 0.8 units a second.
constexpr float kGroundSpeed = kSegmentSpeed * 0.2f;
constexpr float kPadLength = 1.0f;
constexpr float kPadSpeed = 1.3f;
// The board's centre stands this high over the target's place and sways this far each way.
constexpr float kBoardHeight = 0.3f;
// The board therefore travels 0.6 from one end of its sway to the other.
constexpr float kSwayReach = 0.3f;
constexpr float kSwaySeconds = 1.7f;
// The smallest a ring or its pieces are drawn: a scale of zero would give their bodies no
// rotation the physics can take.
constexpr glm::vec3 kVanished{0.01f};

// Adds the filter and the renderer together. The material is shared, not copied, so recolouring it
// shows on each object that was given the same one.
engine::MeshRenderer* AddMesh(Object& object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// A one-off burst of `count` particles thrown out round the object.
engine::ParticleSystem* Burst(Object& object, const RadazEzuvArt& art, int count, float speed,
                              float size, float gravity) {
    // Plays as soon as the object wakes, so creating the template is enough to set the burst off.
    engine::ParticleSystem* burst = AddBurst(object, art, true);
    burst->main.duration = 1.0f;
    burst->main.startLifetime = engine::MinMaxCurve::Between(0.4f, 0.9f);
    // Speeds spread from half to full: a speed of 1.4 gives particles between 0.7 and 1.4. Sizes
    // follow the same rule.
    burst->main.startSpeed = engine::MinMaxCurve::Between(speed * 0.5f, speed);
    burst->main.startSize = engine::MinMaxCurve::Between(size * 0.5f, size);
    burst->main.gravityModifier = gravity;
    // AddBurst sets the steady emission rate to zero, so this entry is the only source of
    // particles.
    burst->emission.bursts = {engine::ParticleBurst{0.0f, count, count, 1, 0.01f}};
    burst->shape.shape = engine::ParticleShape::Sphere;
    burst->shape.radius = 0.1f;
    return burst;
}

// Call it after the mesh and collider have been added, since it picks up mf, mr and mc from what
// the root already holds. The rule distances are copied into the part, so a later change to the
// rules does not reach parts already built.
void BuildPart(Object& root, RadazEzuv_Part_Type type, float length, float speed,
               const RulesTable& rules) {
    auto* part = root.AddComponent<RadazEzuv_Part>();
    part->type = type;
    part->partLength = length;
    part->partSpeedProgress = speed;
    part->distanceTake = rules.distanceTake;
    part->maxDistanceLose = rules.maxDistanceLose;
    part->speedMoveRing = rules.speedMoveRing;
    part->mf = root.GetComponent<engine::MeshFilter>();
    part->mr = root.GetComponent<engine::MeshRenderer>();
    part->mc = root.GetComponent<engine::MeshCollider>();
}

// Builds both the plain segment and the ramp; the flag chooses the mesh, the materials and the
// part type together.
void BuildSegment(Object& root, const RadazEzuvContent& content, bool ramp) {
    const RadazEzuvArt& art = *content.art;
    root.SetLayer(kRoadLayer);
    auto* renderer = AddMesh(root, ramp ? art.ramp : art.segment, art.roadMats.front());
    // Replaces the single road material set by AddMesh with the ramp's two, in this order.
    if (ramp) renderer->SetSharedMaterials({art.jumper[0], art.jumper[1]});
    // The collider takes the same mesh that is drawn, so the surface the ball meets is the one the
    // player sees.
    root.AddComponent<engine::MeshCollider>()->SetMesh(ramp ? *art.ramp : *art.segment);
    if (ramp) {
        // Progress is counted in parts a second, so the ground speed is divided by the length: a
        // ramp twice as long would get half the progress and be crossed at the same 0.8 units a
        // second.
        BuildPart(root, RadazEzuv_Part_Type::JumpToFly, kRampLength, kGroundSpeed / kRampLength,
                  content.rules);
    } else {
        // Length 0.2 and four parts a second are the two figures kGroundSpeed is worked out from;
        // change them together.
        BuildPart(root, RadazEzuv_Part_Type::Basic, 0.2f, kSegmentSpeed, content.rules);
    }
}

// No collider is added here, so the part's mc finds none. As with the ramp, the speed is divided
// by the length to give progress a second.
void BuildPad(Object& root, const RadazEzuvContent& content) {
    root.SetLayer(kRoadLayer);
    AddMesh(root, content.art->padMesh, content.art->jumper[1]);
    BuildPart(root, RadazEzuv_Part_Type::Fly, kPadLength, kPadSpeed / kPadLength, content.rules);
}

// Builds a ring with its tweens ready but switched off, and hands pointers to them to the
// RadazEzuv_Ring, which needs them to play the reveal and the breaks.
void BuildRing(Object& root, const RadazEzuvArt& art) {
    auto* ring = root.AddComponent<RadazEzuv_Ring>();
    auto* reveal = root.AddComponent<engine::TweenScale>();
    reveal->from = kVanished;
    reveal->to = glm::vec3(1.0f);
    reveal->duration = 0.3f;
    // The ring's tweens follow the game's time scale, so they slow down when the game does.
    reveal->ignoreTimeScale = false;
    reveal->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Switched off so that the reveal does not play by itself as soon as the ring is built.
    reveal->SetEnabled(false);
    ring->reveal = reveal;

    // The pieces hang under a centre of their own, so the reveal scales the root and the break
    // scales the centre without both tweens writing to one transform.
    Object* centre = root.CreateChild("RingCenter");
    centre->transform().SetLocalPosition(glm::vec3(0.0f, kRingCenterHeight, 0.0f));
    ring->ringCenter = centre;
    auto* shrink = centre->AddComponent<engine::TweenScale>();
    shrink->from = glm::vec3(1.0f);
    shrink->to = kVanished;
    shrink->ignoreTimeScale = false;
    shrink->SetEnabled(false);
    ring->tweenScale_BreakRing2 = shrink;

    for (int i = 0; i < kRingPieces; ++i) {
        // The pieces are spread evenly over a full turn: with twelve of them, piece 3 would stand
        // at a quarter turn, straight above the centre.
        const float angle = 2 * kPi * static_cast<float>(i) / kRingPieces;
        Object* piece = centre->CreateChild("Piece" + std::to_string(i));
        piece->transform().SetLocalPosition(kRingRadius *
                                            glm::vec3(std::cos(angle), std::sin(angle), 0.0f));
        // Turns the piece's x axis outward and its y axis along the rim. AngleAxis takes degrees,
        // while the cosine and sine above use radians.
        piece->transform().SetLocalRotation(
            engine::AngleAxis(angle * 180.0f / kPi, glm::vec3(0.0f, 0.0f, 1.0f)));
        AddMesh(*piece, art.ringPieceMesh, art.ringPiece);
        auto* body = piece->AddComponent<engine::Rigidbody>();
        // A kinematic body is not moved by gravity or forces, so the pieces keep their circle
        // until this is switched off.
        body->SetIsKinematic(true);
        body->SetMass(0.1f);
        // The y side is one piece's share of the ring's circumference and the other two are the
        // tube's thickness, so the boxes together follow the rim.
        piece->AddComponent<engine::BoxCollider>()->SetSize(
            glm::vec3(2 * kRingTube, 2 * kPi * kRingRadius / kRingPieces, 2 * kRingTube));
        // This list and the two tween lists below are filled once per turn of the loop, so the
        // same index means the same piece in all three.
        ring->parts.emplace_back(body);
        auto* fly = piece->AddComponent<engine::TweenPosition>();
        fly->from = piece->transform().localPosition();
        // Start and end are the same place for now, so played as it stands this tween would not
        // move the piece.
        fly->to = fly->from;
        fly->duration = 0.6f;
        fly->ignoreTimeScale = false;
        fly->SetEnabled(false);
        ring->tweensPos_breakRing3.emplace_back(fly);
        auto* fade = piece->AddComponent<engine::TweenScale>();
        fade->from = glm::vec3(1.0f);
        fade->to = kVanished;
        fade->duration = 0.6f;
        fade->ignoreTimeScale = false;
        fade->SetEnabled(false);
        ring->tweensScale_breakRing3.emplace_back(fade);
    }
    // Has to come after the loop, when the lists hold the tweens of all the pieces.
    ring->BreakRing3_ChangeTweens();

    // Hangs under the centre, so whatever is to be taken shrinks along with the ring. The coin and
    // the gem are both built at the same spot; this builder does not choose between them.
    Object* take = centre->CreateChild("Take");
    ring->takeObjects = take;
    Object* coin = take->CreateChild("to_slime");
    AddMesh(*coin, art.coinMesh, art.coin);
    ring->to_slime = coin;
    Object* gem = take->CreateChild("to_crystal");
    AddMesh(*gem, art.gemMesh, art.gem);
    ring->to_crystal = gem;
}

// Serves the loose splat and the one on the target's board, so a change to the sprites, the size
// or the time reaches both.
void BuildSplat(Object& root, const RadazEzuvArt& art) {
    auto* blot = root.AddComponent<minigame::Blot>();
    blot->blotSprites = art.blots;
    blot->timeDestroy = 3.0f;
    // The picture is a child so that its turn and scale stay apart from the root's, which the user
    // of the splat sets. On the target the root is scaled to 0.16, so the picture ends up at 0.16
    // * 0.5 = 0.08.
    Object* picture = root.CreateChild("Sprite");
    // Flat on the surface: the sprite's own plane is x-y.
    picture->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(90.0f, 0.0f, 0.0f)));
    // About the ball's width at the splat's own scale.
    picture->transform().SetLocalScale(glm::vec3(0.5f));
    blot->spriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
}

// The root stays still and only the board sways. What must move with the target goes under the
// board; the backstop and the gems go under the root.
void BuildTarget(Object& root, const RadazEzuvContent& content) {
    const RadazEzuvArt& art = *content.art;
    Object* board = root.CreateChild("Board");
    // The same point as the sway's start, so the board does not jump when the tween begins.
    board->transform().SetLocalPosition(glm::vec3(-kSwayReach, kBoardHeight, 0.0f));
    auto* target = board->AddComponent<RadazEzuv_Target>();
    // Lets Awake of the next target destroy this whole object and not just the board.
    target->placement = &root;
    target->rewardInfos = content.rules.targetRewards;
    // The same material is drawn on the face below, so ColorFace recolours the visible board
    // through it.
    target->colorMaterial = art.targetFace;
    // Unlike the ring's tweens this one is left enabled, so nothing here has to start the sway.
    // PingPong sends it back the way it came, without a jump to the first side.
    auto* sway = board->AddComponent<engine::TweenPosition>();
    sway->from = glm::vec3(-kSwayReach, kBoardHeight, 0.0f);
    sway->to = glm::vec3(kSwayReach, kBoardHeight, 0.0f);
    sway->duration = kSwaySeconds;
    sway->style = engine::TweenStyle::PingPong;
    sway->ignoreTimeScale = false;
    sway->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    target->tweenPos = sway;

    AddMesh(*board->CreateChild("Face"), art.targetBoard, art.targetFace);
    AddMesh(*board->CreateChild("Rim"), art.targetRim, art.ringPiece);
    // Stops at the shorter of the two lists, so neither index can run past its end.
    for (size_t i = 0; i < art.targetZoneMeshes.size() && i < art.targetZones.size(); ++i) {
        AddMesh(*board->CreateChild("Zone" + std::to_string(i)), art.targetZoneMeshes[i],
                art.targetZones[i]);
    }
    // Left at the board's own origin, so it marks the middle of the face wherever the sway has
    // taken it.
    Object* centre = board->CreateChild("CenterPoint");
    target->centerPoint = centre;
    // A trigger reports the touch without pushing the ball back. The box is a square round a
    // circular face, so its corners reach about 1.41 radii from the centre.
    auto* face = board->CreateChild("Trigger")->AddComponent<engine::BoxCollider>();
    face->SetSize(glm::vec3(2 * kTargetRadius, 2 * kTargetRadius, 0.1f));
    face->SetIsTrigger(true);
    face->gameObject().AddComponent<road_core::TargetFace>()->target = target;

    // The splat, flat on the face toward the ball, hidden until the hit.
    Object* blot = board->CreateChild("Blot");
    blot->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -0.03f));
    // BuildSplat turns the picture 90 degrees about x to lie flat on a road. The turn of -90 here
    // cancels that, so the splat stands upright in the plane of the board.
    blot->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    blot->transform().SetLocalScale(glm::vec3(0.16f));
    BuildSplat(*blot, art);
    blot->SetActive(false);
    target->blot = blot;

    // Catches the ball that flew past. It is wide and does not sway, and its depth runs from 0.4
    // to 0.8 behind the root, clear of the face trigger, which ends at 0.05.
    Object* backstop = root.CreateChild("Backstop");
    backstop->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.6f));
    auto* catcher = backstop->AddComponent<engine::BoxCollider>();
    catcher->SetSize(glm::vec3(6.0f, 4.0f, 0.4f));
    catcher->SetIsTrigger(true);
    backstop->AddComponent<road_core::TargetBackstop>()->target = target;

    // Gems tumbling round the board while the ball flies at it.
    for (int side = -1; side <= 1; side += 2) {
        Object* gem = root.CreateChild(side < 0 ? "GemLeft" : "GemRight");
        gem->transform().SetLocalPosition(
            glm::vec3(0.75f * static_cast<float>(side), 0.55f, 0.15f));
        gem->transform().SetLocalScale(glm::vec3(1.3f));
        AddMesh(*gem, art.gemMesh, art.gem);
        auto* body = gem->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetAngularDrag(2.0f);
        // The gems may turn but not drift, so a spin given to the body leaves them in place beside
        // the board. The angular drag above lets each spin die down.
        body->SetConstraints(engine::RigidbodyConstraints::FreezePosition);
        gem->AddComponent<RadazEzuv_RandomRotation>()->rb = body;
    }
}

// Makes a streak line above a value line, sized from one font size: at 44 the streak is 30.8 high
// and sits 39.6 above the value. The root moves both lines together, while each label fades by
// itself.
void BuildReward(Object& root, float fontSize, glm::vec3 from, glm::vec3 to, glm::vec2 size) {
    auto* reward = root.AddComponent<RadazEzuv_Reward>();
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
    // The captured pointer stays good because the reward and this tween are on the same object and
    // go away together.
    move->onFinished.Add(reward, "EndTween", [reward] { reward->EndTween(); });
    reward->tweenPos = move;
    // The delay of 0.6 and the fade of 0.5 add up to the move's 1.1 seconds, so the text is gone
    // just as EndTween is called. Change the three together.
    for (engine::Label* label : {streak, value}) {
        auto* fade = label->gameObject().AddComponent<engine::TweenAlpha>();
        fade->from = 1.0f;
        fade->to = 0.0f;
        fade->delay = 0.6f;
        fade->duration = 0.5f;
    }
}

// A crystal gives more and faster sparks than a plain ring, 40 against 24, and tints the drops;
// their number and size stay the same.
void BuildRingBurst(Object& root, const RadazEzuvArt& art, bool crystal) {
    auto* take = root.AddComponent<RadazEzuv_ParticleRingTake>();
    take->particleSystems.emplace_back(Burst(*root.CreateChild("Sparks"), art, crystal ? 40 : 24,
                                             crystal ? 1.4f : 1.0f, 0.04f, 0.3f));
    // The drops are larger and slower than the sparks and feel full gravity instead of 0.3, so
    // they fall away while the sparks still hang.
    engine::ParticleSystem* drops = Burst(*root.CreateChild("Drops"), art, 10, 0.7f, 0.07f, 1.0f);
    if (crystal)
        drops->main.startColor = engine::MinMaxGradient(glm::vec4(0.45f, 0.9f, 1.0f, 1.0f));
    take->particleSystems.emplace_back(drops);
}

// Three bursts of 18 go off at once, each faster and coarser than the one before: the top speed
// goes 0.9, 1.2, 1.5 and the size 0.05, 0.07, 0.09.
void BuildLossBurst(Object& root, const RadazEzuvArt& art) {
    auto* take = root.AddComponent<RadazEzuv_ParticleRingTake>();
    for (int i = 0; i < 3; ++i) {
        take->particleSystems.emplace_back(Burst(*root.CreateChild("Splash" + std::to_string(i)),
                                                 art, 18, 0.9f + 0.3f * i, 0.05f + 0.02f * i,
                                                 1.2f));
    }
}

}  // namespace

// The common base of the bursts: a system that does not loop and has no steady emission, so it
// shows nothing until the caller adds a burst or emits particles itself.
engine::ParticleSystem* AddBurst(engine::Object& object, const RadazEzuvArt& art,
                                 bool playOnAwake) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    object.AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(art.particle);
    // Particles already thrown out stay where they are in the world when the object moves on.
    particles->main.simulationSpace = engine::ParticleSpace::World;
    particles->main.looping = false;
    particles->main.playOnAwake = playOnAwake;
    particles->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    return particles;
}

// Each builder that needs the content captures the shared pointer by value, which keeps the art
// and rules alive for as long as the template can be used. A reference would dangle once the
// caller let go of its own pointer.
void RegisterRadazEzuvTemplates(engine::World& world,
                                const std::shared_ptr<const RadazEzuvContent>& content) {
    engine::Resources& resources = world.resources();
    resources.RegisterTemplate(kSegmentTemplate,
                               [content](Object& root) { BuildSegment(root, *content, false); });
    resources.RegisterTemplate(kRampTemplate,
                               [content](Object& root) { BuildSegment(root, *content, true); });
    resources.RegisterTemplate(kPadTemplate, [content](Object& root) { BuildPad(root, *content); });
    resources.RegisterTemplate(kRingTemplate,
                               [content](Object& root) { BuildRing(root, *content->art); });
    resources.RegisterTemplate(kTargetTemplate,
                               [content](Object& root) { BuildTarget(root, *content); });
    resources.RegisterTemplate(kSplatTemplate,
                               [content](Object& root) { BuildSplat(root, *content->art); });
    // The two reward templates capture nothing, as their layout is all constants. This one rises
    // 90 units from its parent's origin; the target's rises 120, from -420 to -300.
    resources.RegisterTemplate(kRewardTemplate, [](Object& root) {
        BuildReward(root, 44.0f, glm::vec3(0.0f), glm::vec3(0.0f, 90.0f, 0.0f),
                    glm::vec2(320.0f, 60.0f));
    });
    resources.RegisterTemplate(kTargetRewardTemplate, [](Object& root) {
        // Under the win text, which takes the top of the screen.
        BuildReward(root, 72.0f, glm::vec3(0.0f, -420.0f, 0.0f), glm::vec3(0.0f, -300.0f, 0.0f),
                    glm::vec2(560.0f, 100.0f));
    });
    resources.RegisterTemplate(kRingBurstTemplate, [content](Object& root) {
        BuildRingBurst(root, *content->art, false);
    });
    resources.RegisterTemplate(kCrystalBurstTemplate, [content](Object& root) {
        BuildRingBurst(root, *content->art, true);
    });
    resources.RegisterTemplate(kLossBurstTemplate,
                               [content](Object& root) { BuildLossBurst(root, *content->art); });
    // The blob shares the ball's material, so recolouring that material changes the trail as well.
    resources.RegisterTemplate(kTrailBlobTemplate, [content](Object& root) {
        AddMesh(root, content->art->blob, content->art->ball);
    });
}

}  // namespace slime_road
