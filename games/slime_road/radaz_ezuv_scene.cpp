// Radaz Ezuv in a scene: the road's parent, the ball with its chase point, camera and effects, the
// controllers with their tuning, the screen, and the games-menu button of the main scene.
#include <cmath>
#include <glm/trigonometric.hpp>

#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_root.h"
#include "games/common/mini_game_button.h"
#include "games/common/mini_game_content.h"
#include "games/common/mini_game_outside.h"
#include "games/road_core/road_part.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_color_settings.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/slime_road/radaz_ezuv_content_parts.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_particle_fly.h"
#include "games/slime_road/radaz_ezuv_road_generator.h"
#include "games/slime_road/radaz_ezuv_second_chance_tbi.h"
#include "games/slime_road/radaz_ezuv_tween_time_scale.h"

namespace slime_road {
namespace {

using engine::Object;

// The game's world sits well away from the main scene's, beyond the far plane of its camera, so
// neither camera sees the other's objects.
constexpr glm::vec3 kWorldPlace{-400.0f, 0.0f, 0.0f};
constexpr float kFarPlane = 120.0f;
// Must stay below kFarPlane, 100 against 120 here, or the sky would be clipped away.
constexpr float kBackgroundDistance = 100.0f;
constexpr int kSecondChanceItem = 702;
constexpr float kSecondChanceCooldown = 600.0f;

// The tween is created switched off, so nothing moves until someone enables it. It runs on scaled
// time and therefore slows down together with the game.
engine::TweenScale* AddSquash(Object& object, glm::vec3 from, glm::vec3 to, float seconds) {
    auto* tween = object.AddComponent<engine::TweenScale>();
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->ignoreTimeScale = false;
    tween->SetEnabled(false);
    return tween;
}

// The bounce: up from the road and back, a little faster at the ends.
engine::AnimationCurve JumpCurve() {
    // The halves mirror each other: the curve leaves zero and returns to it with the same
    // steepness, 3.6, and is flat at the peak halfway through.
    return engine::AnimationCurve(
        {{0.0f, 0.0f, 3.6f, 3.6f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -3.6f, -3.6f}});
}

// ---- the ball and what follows it ------------------------------------------------------------

RadazEzuv_Ball* BuildBall(engine::World& world, Object& root, const RadazEzuvContent& content) {
    const RadazEzuvArt& art = *content.art;
    Object* object = root.CreateChild("Ball");
    auto* ball = object->AddComponent<RadazEzuv_Ball>();
    ball->home = &root;
    ball->maxMoveX = content.rules.maxMoveX;
    ball->followSpeed = 14.0f;
    ball->jumpCurve = JumpCurve();
    ball->jumpHeight = 0.2f;
    ball->timeVibrationMS = 15;
    ball->cameraPos = glm::vec3(0.0f, 0.8f, 0.0f);
    ball->cameraFollowSpeeds = glm::vec3(5.0f, 3.0f, 1.6f);
    ball->jit_vec = glm::vec3(0.0f, 0.8f, 1.5f);
    // A mask with a single bit set, so the ball's ray tests the road layer and no other.
    ball->raycastLayerMask = 1u << kRoadLayer;
    ball->splatTemplate = kSplatTemplate;
    // A kinematic body, so the target's triggers see the ball.
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);

    Object* models = object->CreateChild("Models");
    // Raised by one radius, so that a model centred on its own origin rests on the ball object's
    // origin instead of sinking half into the road.
    models->transform().SetLocalPosition(glm::vec3(0.0f, kBallRadius, 0.0f));
    ball->modelsParent = models;
    // The bounce squash and the jump charge scale two nested objects, so they multiply instead of
    // overwriting each other. A height of 0.65 from the bounce and 0.55 from a full charge give
    // about 0.36 together.
    Object* squash = models->CreateChild("Squash");
    ball->tweenScale = AddSquash(*squash, glm::vec3(1.35f, 0.65f, 1.35f), glm::vec3(1.0f), 0.22f);
    Object* charge = squash->CreateChild("Charge");
    ball->tweenScaleSuperJump =
        AddSquash(*charge, glm::vec3(1.0f), glm::vec3(1.3f, 0.55f, 1.3f), 0.35f);
    // Undoes the charge over the same two scales, in 0.15 seconds against 0.35. Both tweens act on
    // the Charge object, and the separate group number tells them apart.
    ball->tweenScaleSuperJump_Reverse =
        AddSquash(*charge, glm::vec3(1.3f, 0.55f, 1.3f), glm::vec3(1.0f), 0.15f);
    ball->tweenScaleSuperJump_Reverse->tweenGroup = 1;
    // Only the charge reports its end to the ball here; the reverse tween has no callback.
    ball->tweenScaleSuperJump->onFinished.Add(ball, "TweenSuperJumpEnd",
                                              [ball] { ball->TweenSuperJumpEnd(); });
    // One hidden model is made for each look, in table order, so an index into ball->models is
    // also an index into content.looks.balls. Sorting or skipping entries here would break that
    // match.
    for (const BallLook& look : content.looks.balls) {
        Object* model = charge->CreateChild(look.model);
        // Each model name in the looks table needs a mesh stored under the same key, since the
        // result is used directly.
        const auto mesh = art.ballMeshes.find(look.model);
        model->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh->second);
        model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(art.ball);
        model->SetActive(false);
        ball->models.emplace_back(model);
    }

    // The chase point and the anchor are siblings of the ball, not children, so they do not
    // inherit its movement and can lag behind it or stay put.
    Object* chase = root.CreateChild("TargetPosition");
    chase->AddComponent<road_core::Passenger>()->home = &root;
    ball->targetPosition = chase;
    Object* anchor = root.CreateChild("TargetPosition2");
    anchor->AddComponent<road_core::Passenger>()->home = &root;
    ball->targetPosition2 = anchor;

    Object* puff = root.CreateChild("HitParticles");
    engine::ParticleSystem* hit = AddBurst(*puff, art, false);
    // A turn of -90 degrees about x points the local z axis up, so the hemisphere throws its
    // particles away from the road.
    puff->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    hit->main.duration = 0.4f;
    hit->main.startLifetime = engine::MinMaxCurve::Between(0.2f, 0.4f);
    hit->main.startSpeed = engine::MinMaxCurve::Between(0.3f, 0.7f);
    hit->main.startSize = engine::MinMaxCurve::Between(0.015f, 0.035f);
    hit->main.gravityModifier = 0.6f;
    // A single burst of exactly ten particles at the very start.
    hit->emission.bursts = {engine::ParticleBurst{0.0f, 10, 10, 1, 0.01f}};
    hit->shape.shape = engine::ParticleShape::Hemisphere;
    hit->shape.radius = 0.04f;
    ball->particleHit = hit;

    Object* trail = root.CreateChild("ParticleFly");
    auto* fly = trail->AddComponent<RadazEzuv_ParticleFly>();
    fly->blobTemplate = kTrailBlobTemplate;
    fly->startSize = glm::vec3(0.05f);
    fly->speedResize = 0.3f;
    fly->speedResizeSlow = 0.15f;
    root.CreateChild("TimeScale")->AddComponent<RadazEzuv_TweenTimeScale>();
    (void)world;
    return ball;
}

// Needs the finished ball, since it stores the camera and its target point there. Both are created
// under the root and not under the ball, so the camera does not copy each hop.
void BuildCamera(Object& root, RadazEzuv_Ball& ball, RadazEzuv_ColorSettings& colors,
                 RadazEzuv_Controller& game, const RadazEzuvArt& art) {
    ball.ballCameraTargetPosition = root.CreateChild("BallCameraTargetPosition");
    Object* object = root.CreateChild("BallCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Cameras with a greater depth draw later, so this one draws over any camera with a depth
    // below 10.
    camera->depth = 10.0f;
    camera->fieldOfView = 66.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = kFarPlane;
    ball.ballCamera = camera;

    // The sky fills the view behind everything, wide enough for a landscape window.
    Object* sky = object->CreateChild("Sky");
    // At a field of view of 66 degrees the view reaches 100 * tan(33°), about 64.9, above its
    // centre at this distance. The extra tenth makes it 71.4, and the width below follows as about
    // 178.6. Both adjust themselves if the field of view or the distance changes.
    const float halfHeight =
        kBackgroundDistance * std::tan(glm::radians(camera->fieldOfView / 2)) * 1.1f;
    sky->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, kBackgroundDistance));
    sky->transform().SetLocalScale(glm::vec3(halfHeight * 2.5f, halfHeight, 1.0f));
    // The quad is copied because the art is shared and const. The colour settings receive this
    // same copy, so changing its vertices recolours this scene's sky and leaves the art as it was.
    auto skyMesh = std::make_shared<engine::Mesh>(*art.backgroundQuad);
    sky->AddComponent<engine::MeshFilter>()->SetSharedMesh(skyMesh);
    sky->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(art.background);
    colors.sky = skyMesh;

    Object* confetti = object->CreateChild("Fireworks");
    // As a child of the camera the confetti stays in view wherever the ball is: it starts below
    // the middle of the picture, four units ahead, and the rotation below aims the cone upwards.
    confetti->transform().SetLocalPosition(glm::vec3(0.0f, -1.6f, 4.0f));
    confetti->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    engine::ParticleSystem* burst = AddBurst(*confetti, art, false);
    burst->main.duration = 2.0f;
    burst->main.startLifetime = engine::MinMaxCurve::Between(1.2f, 1.9f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(3.0f, 5.5f);
    burst->main.startSize = engine::MinMaxCurve::Between(0.06f, 0.14f);
    burst->main.startColor = engine::MinMaxGradient::Between(glm::vec4(1.0f, 0.35f, 0.55f, 1.0f),
                                                             glm::vec4(1.0f, 0.9f, 0.3f, 1.0f));
    burst->main.gravityModifier = 0.6f;
    burst->emission.bursts = {engine::ParticleBurst{0.0f, 90, 90, 1, 0.01f}};
    burst->shape.shape = engine::ParticleShape::Cone;
    burst->shape.angle = 35.0f;
    burst->shape.radius = 1.0f;
    game.fireworksParticles.emplace_back(burst);
}

// ---- the controllers ---------------------------------------------------------------------------

RadazEzuv_Controller* BuildGame(engine::World& world, const RadazEzuvContent& content) {
    const RadazEzuvArt& art = *content.art;
    Object* controller = world.CreateObject("RadazEzuv_Controller");
    auto* generator = controller->AddComponent<RadazEzuv_RoadGenerator>();
    generator->segmentTemplate = kSegmentTemplate;
    generator->rampTemplate = kRampTemplate;
    generator->padTemplate = kPadTemplate;
    generator->ringTemplate = kRingTemplate;
    generator->targetTemplate = kTargetTemplate;
    // Worked out once from the segment mesh; the generator passes it along with every segment it
    // stitches.
    generator->verticesInfo = road_core::CalculateVertexInfo(art.segment->vertices());
    generator->mats = art.roadMats;

    auto* colors = controller->AddComponent<RadazEzuv_ColorSettings>();
    colors->colorSettings = content.looks.themes;
    colors->roadMaterials = art.roadLooks;
    colors->jumper = art.jumper;

    auto* game = controller->AddComponent<RadazEzuv_Controller>();
    // A drag across the whole screen steers from one edge of the road to the other and more.
    game->rotateSpeed = 2.6f / RadazEzuv_Controller::kReferenceFrameTime;
    game->maxRotateSpeed = 14.0f;
    game->streakInfo = content.rules.streaks;
    game->ringBurstTemplate = kRingBurstTemplate;
    game->crystalRingBurstTemplate = kCrystalBurstTemplate;
    game->lossBurstTemplate = kLossBurstTemplate;
    game->ringRewardTemplate = kRewardTemplate;
    game->targetRewardTemplate = kTargetRewardTemplate;
    // On the controller, which is always there, so its cooldown is known before the offer shows.
    auto* secondChance = controller->AddComponent<RadazEzuvSecondChanceTBI>();
    secondChance->itemIndex = kSecondChanceItem;
    secondChance->timeBetweenOperations = kSecondChanceCooldown;
    secondChance->available = true;
    // The offer and the controller point at each other, so both links have to be set.
    secondChance->game = game;
    game->radazEzuvSecondChanceTBI = secondChance;

    Object* root = world.CreateObject("RadazEzuv3D");
    Object* light = root->CreateChild("Light");
    light->AddComponent<engine::Light>()->intensity = 1.05f;
    light->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(50.0f, -30.0f, 0.0f)));
    // Keep this object free of rotation and scale. The generator converts only the start into its
    // frame and then adds the planned steps as they are, so a turned parent would turn the whole
    // road.
    Object* parts = root->CreateChild("PartsParent");
    generator->partsParent = parts;
    RadazEzuv_Ball* ball = BuildBall(world, *root, content);
    BuildCamera(*root, *ball, *colors, *game, art);
    Object* sounds = root->CreateChild("Sounds");
    game->soundTake = minigame::AddSound(*sounds, "Take", "coin");
    game->soundWin = minigame::AddSound(*sounds, "Win", "win");
    game->soundLose = minigame::AddSound(*sounds, "Lose", "fail");
    // Moves everything under the root at once. The children were placed in local coordinates, so
    // their offsets to each other survive the move.
    root->transform().SetLocalPosition(kWorldPlace);
    return game;
}

// Stops before creating anything when the content was not registered. Otherwise services and texts
// are set up before the game and the screen, which may need them.
void BuildScene(engine::World& world,
                const std::function<void(engine::World&)>& servicesWhenAlone) {
    const std::shared_ptr<const RadazEzuvContent> content = ContentOf(world);
    if (!content) return;
    // A count of at most one means that no main scene is loaded beside this one, so nobody else
    // has set up the services.
    const bool alone = world.scenes().sceneCount() <= 1;
    if (alone && servicesWhenAlone) servicesWhenAlone(world);
    // Texts that already exist are kept, so a second set is not built when the main scene brought
    // its own.
    if (!core::LanguageTexts::Instance()) core::BuildLanguageTexts(world);
    RadazEzuv_Controller* game = BuildGame(world, *content);
    Object* ui = world.CreateObject("RadazEzuv UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    BuildRadazEzuvScreen(world, *ui, *game, *content);
    // Alone there is nothing to go back to.
    if (alone && game->closeButton) game->closeButton->SetActive(false);
}

}  // namespace

// Checks for the resource before loading it, and gives null after logging an error if it is
// absent. Both the scene and the menu button test for null and then build nothing.
std::shared_ptr<const RadazEzuvContent> ContentOf(engine::World& world) {
    if (!world.resources().Has<RadazEzuvContent>(kContentResource)) {
        engine::log::Error("Radaz Ezuv was not registered (RegisterRadazEzuv)");
        return nullptr;
    }
    return world.resources().Load<RadazEzuvContent>(kContentResource);
}

// Has to run before the scene is opened or the menu button is built, since both fetch their
// content from the resource added here. The templates are registered in the same call because the
// generator and controller know them only by name.
void RegisterRadazEzuv(engine::World& world, const std::filesystem::path& dataFolder,
                       std::function<void(engine::World&)> servicesWhenAlone) {
    auto content = std::make_shared<RadazEzuvContent>();
    content->rules = LoadRulesTable(dataFolder / kRulesTableFile);
    // The known model and pattern names are handed to the loader along with the table, because the
    // looks refer to both by name.
    content->looks =
        LoadLooksTable(dataFolder / kLooksTableFile, BallModelNames(), RoadPatternNames());
    // The fields the art needs are copied out, so the lambda below owns its data. Capturing the
    // content itself would make a cycle, as the content holds the art, and neither would ever be
    // freed.
    std::vector<std::string> patterns;
    for (const RoadLook& look : content->looks.roads) patterns.push_back(look.pattern);
    std::vector<int> bounds;
    std::vector<glm::vec4> zoneColors;
    for (const RadazEzuv_Target_Reward& reward : content->rules.targetRewards) {
        // Bounds and colours are filled in the same pass, so entry i of each belongs to the same
        // reward zone.
        bounds.push_back(reward.distanceToResult);
        zoneColors.push_back(reward.color);
    }
    content->art = minigame::MadeOnFirstUse<RadazEzuvArt>([patterns = std::move(patterns),
                                                           bounds = std::move(bounds),
                                                           zoneColors = std::move(zoneColors)] {
        return MakeRadazEzuvArt(patterns, bounds, zoneColors);
    });
    // The button pictures are kept apart from the game's art, so the main scene can show its
    // button without asking for that art.
    content->button = MakeRadazEzuvButtonPictures();
    world.resources().Add<RadazEzuvContent>(kContentResource, content);
    RegisterRadazEzuvTemplates(world, content);
    // The callback is captured by value because the scene can be built long after this function
    // has returned.
    world.scenes().Register(kRadazEzuvScene, -1,
                            [servicesWhenAlone](engine::World& w, engine::Scene&) {
                                BuildScene(w, servicesWhenAlone);
                            });
}

// Gives the button's object to the caller, or null when the game was not registered.
engine::Object* BuildRadazEzuvButton(engine::World& world, engine::Object& uiRoot) {
    const std::shared_ptr<const RadazEzuvContent> content = ContentOf(world);
    if (!content) return nullptr;
    engine::Button* button =
        core::AddButton(uiRoot, kRadazEzuvButton, content->button.disc, {0, 0}, glm::vec2(124.0f),
                        20, glm::vec4(1.0f, 0.55f, 0.4f, 1.0f));
    // Anchored to the lower right corner of the safe area, 90 units in and 370 up.
    core::PinToSafeArea(*button->target, glm::vec2(1.0f, 0.0f), glm::vec2(-90.0f, 370.0f));
    Object& face = button->gameObject();
    // Must be the same name the scene was registered under, or the button leads nowhere.
    face.AddComponent<minigame::MiniGameButton>()->scene = kRadazEzuvScene;
    // A little road running into the distance, with a ball on it.
    core::AddPicture(face, "Road", content->button.roadIcon, {0, 0}, glm::vec2(84.0f), 21);
    // Its depth of 22 puts the ball over the road picture at 21, which in turn lies over the disc
    // at 20.
    core::AddPicture(face, "Ball", content->button.disc, {0, -24}, glm::vec2(24.0f), 22,
                     glm::vec4(0.3f, 0.5f, 1.0f, 1.0f));
    // The caption sits just below the disc. The disc reaches 62 units down from its centre, and a
    // caption 36 high centred at -84 begins at -66, leaving a gap of 4.
    core::AddText(face, "Caption", minigame::outside::Text("RadazEzuv_Game", "Road"), {0, -84},
                  glm::vec2(140.0f, 36.0f), 26.0f, 21, glm::vec4(0.16f, 0.17f, 0.24f, 0.85f));
    return &face;
}

}  // namespace slime_road
