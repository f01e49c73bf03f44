// SR in a scene: the road's parent and the cubes, the ball with its chase point, trail, camera
// and rail, the controllers with their tuning, the sounds, the screen, and the games-menu button.
#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_root.h"
#include "games/common/mini_game_button.h"
#include "games/common/mini_game_content.h"
#include "games/common/mini_game_outside.h"
#include "games/road_core/road_part.h"
#include "games/road_core/road_segment.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_camera_move_controller.h"
#include "games/sr/sr_color_settings.h"
#include "games/sr/sr_content.h"
#include "games/sr/sr_content_parts.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_cubes_generator.h"
#include "games/sr/sr_material_emission.h"
#include "games/sr/sr_road_generator.h"
#include "games/sr/sr_second_chance_tbi.h"
#include "games/sr/sr_tween_time_scale.h"

namespace sr {
namespace {

using engine::Object;

// The game's world sits well away from the main scene's and the other games', beyond the far
// plane of their cameras, so no camera sees another's objects.
constexpr glm::vec3 kWorldPlace{0.0f, 0.0f, -600.0f};
// Has to stay well below the 600 units of kWorldPlace, or this camera could reach into another
// world.
constexpr float kFarPlane = 60.0f;
constexpr int kSecondChanceItem = 703;
constexpr float kSecondChanceCooldown = 600.0f;

// The jump between roads: up off the ramp and down onto the next road, which starts
// jumpVector.y higher; it lasts 1 / (1.1 · 1.25) s.
const glm::vec3 kJumpVector{0.0f, 0.3f, 1.8f};
// With the rate of 1.1 a jump takes about 0.73 s.
constexpr float kJumpSpeed = 1.25f;
// Height over the course of a jump: 0.62 halfway and still rising slightly, then down to
// kJumpVector.y. The last key has to match that value, because NextRoadStart puts the next road
// exactly there and the ball would otherwise land above or below it.
engine::AnimationCurve JumpCurve() {
    return engine::AnimationCurve(
        {{0.0f, 0.0f, 2.2f, 2.2f}, {0.5f, 0.62f, 0.3f, 0.3f}, {1.0f, kJumpVector.y, -1.4f, -1.4f}});
}

// The camera's rail runs over the road's centre line; the camera looks up the rail this far
// behind the ball.
const glm::vec3 kRailOverRoad{0.0f, 0.9f, 0.0f};
const glm::vec3 kRailBehindBall{0.0f, 0.0f, -1.1f};

// Three pairs mirrored across the road, at x of 1.4, 2.5 and 1.9 on either side. Change both
// entries of a pair together to keep the sides alike.
std::vector<SR_CubesGenerator_Settings> CubeSettings() {
    return {{{-1.4f, -0.55f, 0.0f}, glm::vec3(0.3f), {0.4f, 0.3f, 1.8f}},
            {{1.4f, -0.55f, 0.0f}, glm::vec3(0.3f), {0.4f, 0.3f, 1.8f}},
            {{-2.5f, -0.2f, 1.5f}, glm::vec3(0.6f), {0.7f, 0.6f, 1.8f}},
            {{2.5f, -0.2f, 1.5f}, glm::vec3(0.6f), {0.7f, 0.6f, 1.8f}},
            {{-1.9f, -1.1f, 3.0f}, glm::vec3(0.45f), {0.5f, 0.3f, 1.5f}},
            {{1.9f, -1.1f, 3.0f}, glm::vec3(0.45f), {0.5f, 0.3f, 1.5f}}};
}

// ---- the ball and what follows it ------------------------------------------------------------

SR_Ball* BuildBall(Object& root, const SRContent& content) {
    const SRArt& art = *content.art;
    Object* object = root.CreateChild("Ball");
    auto* ball = object->AddComponent<SR_Ball>();
    // The same object that PartsParent hangs under, so ball and road share one local space,
    // whatever kWorldPlace is.
    ball->home = &root;
    ball->maxMoveX = content.rules.maxMoveX;
    ball->followSpeed = 16.0f;
    ball->jumpCurve = JumpCurve();
    ball->jumpVector = kJumpVector;
    ball->jumpSpeed = kJumpSpeed;
    ball->jit_vec = glm::vec3(0.0f, 0.75f, 1.7f);
    for (size_t c = 0; c < content.looks.colors.size(); ++c) {
        ball->cameraColors[c] = content.looks.colors[c].camera;
    }
    // A kinematic body, so the target's triggers see the ball.
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    // On the ball's own object and not under Hop, so the hop lifts only the picture and never the
    // collider.
    object->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);

    // Three levels, each with its own mover: the ball object travels along the road, Models is
    // handed to the ball as modelsParent, and Hop belongs to the tween. Merging two of them would
    // let one movement overwrite the other.
    Object* models = object->CreateChild("Models");
    ball->modelsParent = models;
    Object* hop = models->CreateChild("Hop");
    auto* miniJump = hop->AddComponent<engine::TweenPosition>();
    miniJump->from = glm::vec3(0.0f, kBallRadius, 0.0f);
    miniJump->to = glm::vec3(0.0f, kBallRadius + 0.1f, 0.0f);
    miniJump->duration = 0.3f;
    // The hop follows the game's time scale, so it slows down together with the rest when that is
    // lowered.
    miniJump->ignoreTimeScale = false;
    // Up and back down in one go.
    miniJump->curve = engine::AnimationCurve(
        {{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    // The tween starts disabled and so does not place the object itself; without this line the
    // model would sit a radius too low until the first hop.
    hop->transform().SetLocalPosition(miniJump->from);
    miniJump->SetEnabled(false);
    ball->tweenPosition_miniJump = miniJump;
    // One stripe material is shared by all the looks, so changing it changes every ball.
    const auto white = minigame::LitMaterial("SRBallStripe", glm::vec4(1.0f), 0.85f);
    for (const std::string& look : content.looks.balls) {
        Object* model = hop->CreateChild(look);
        // Each look named in the looks table needs a mesh of exactly that name in the art.
        const auto mesh = art.ballMeshes.find(look);
        model->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh->second);
        // Slot 0 carries the ball's colour, here the first one, and slot 1 the white stripe; the
        // order has to match the parts of the mesh.
        model->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
            {art.colorMaterials[0], white});
        // All looks are made up front and hidden, in the order of the looks table, so changing the
        // look is only a matter of activating one of models.
        model->SetActive(false);
        ball->models.emplace_back(model);
    }

    Object* trail = object->CreateChild("Trail");
    trail->transform().SetLocalPosition(glm::vec3(0.0f, kBallRadius * 0.5f, 0.0f));
    auto* ribbon = trail->AddComponent<engine::TrailRenderer>();
    ribbon->time = 0.35f;
    // Slightly narrower than the ball's diameter of two radii, so the ribbon does not stick out
    // beside it; the width curve then narrows it to nothing at its tail.
    ribbon->widthMultiplier = kBallRadius * 1.6f;
    ribbon->widthCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    ribbon->minVertexDistance = 0.03f;
    ribbon->SetSharedMaterial(art.trail);
    ball->trail = ribbon;
    ball->soundBallMove = minigame::AddSound(*object, "Rolling", "sr_roll");
    // AddSound can give nothing back, hence the check before looping.
    if (ball->soundBallMove) ball->soundBallMove->SetLoop(true);

    // This point and the next are children of the root and not of the ball, so they do not simply
    // inherit its movement.
    Object* chase = root.CreateChild("TargetPosition");
    chase->AddComponent<road_core::Passenger>()->home = &root;
    ball->targetPosition = chase;
    Object* anchor = root.CreateChild("TargetPosition2");
    anchor->AddComponent<road_core::Passenger>()->home = &root;
    ball->targetPosition2 = anchor;

    Object* puff = root.CreateChild("HitParticles");
    engine::ParticleSystem* hit = AddBurst(*puff, art, false);
    // AddBurst supplies the common set-up and the lines from here on override it: ten small
    // particles released at once.
    hit->main.duration = 0.4f;
    hit->main.startLifetime = engine::MinMaxCurve::Between(0.2f, 0.4f);
    hit->main.startSpeed = engine::MinMaxCurve::Between(0.3f, 0.7f);
    hit->main.startSize = engine::MinMaxCurve::Between(0.015f, 0.035f);
    hit->emission.bursts = {engine::ParticleBurst{0.0f, 10, 10, 1, 0.01f}};
    ball->particleHit = hit;
    return ball;
}

// Makes the camera and the point it is meant to reach, and hands both to the ball, which therefore
// has to exist already. Both hang under the root, so the camera does not pick up the ball's
// sideways moves by parenting. The confetti is a child of the camera and so is in view wherever
// the camera stands when it is fired.
void BuildCamera(Object& root, SR_Ball& ball, SR_Controller& game, const SRArt& art) {
    ball.ballCameraTargetPosition = root.CreateChild("BallCameraTargetPosition");
    Object* object = root.CreateChild("BallCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    // A plain background colour instead of a sky, which lets the ball's cameraColors recolour
    // everything behind the road.
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->depth = 10.0f;
    camera->fieldOfView = 62.0f;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = kFarPlane;
    ball.ballCamera = camera;

    Object* confetti = object->CreateChild("Fireworks");
    confetti->transform().SetLocalPosition(glm::vec3(0.0f, -1.4f, 3.5f));
    // Turns the cone, which points along its forward axis, to shoot straight up; gravity then
    // brings the pieces down through the picture.
    confetti->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    engine::ParticleSystem* burst = AddBurst(*confetti, art, false);
    burst->main.duration = 2.0f;
    burst->main.startLifetime = engine::MinMaxCurve::Between(1.2f, 1.9f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(3.0f, 5.0f);
    burst->main.startSize = engine::MinMaxCurve::Between(0.05f, 0.12f);
    burst->main.startColor = engine::MinMaxGradient::Between(glm::vec4(0.3f, 0.6f, 1.0f, 1.0f),
                                                             glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
    burst->main.gravityModifier = 0.6f;
    burst->emission.bursts = {engine::ParticleBurst{0.0f, 90, 90, 1, 0.01f}};
    burst->shape.shape = engine::ParticleShape::Cone;
    burst->shape.angle = 35.0f;
    burst->shape.radius = 1.0f;
    // The game holds the burst in a list, so more emitters can be added here without a change to
    // its type.
    game.fireworksParticles.emplace_back(burst);
}

// ---- the controllers ---------------------------------------------------------------------------

SR_RoadGenerator* BuildGenerator(Object& controller, const SRContent& content) {
    const SRArt& art = *content.art;
    auto* generator = controller.AddComponent<SR_RoadGenerator>();
    // Templates are passed by name and looked up when a part is spawned, so RegisterSRTemplates
    // must have run for this world before the first road.
    generator->segmentTemplate = kSegmentTemplate;
    generator->rampTemplate = kRampTemplate;
    generator->targetTemplate = kTargetTemplate;
    generator->ringBallTemplate = kRingBallTemplate;
    generator->ringSelectorTemplate = kRingSelectorTemplate;
    generator->ringCoinTemplate = kRingCoinTemplate;
    // Measured from the art's own segment and ramp meshes. The templates must use these same
    // meshes, or stitched edges will not meet.
    generator->segmentVerticesInfo = road_core::CalculateVertexInfo(art.segment->vertices());
    generator->rampVerticesInfo = road_core::CalculateVertexInfo(art.ramp->vertices());
    generator->mats = art.roadMats;
    generator->cameraPositionsOffset = kRailOverRoad;
    generator->generateNextRoadSqrDistance = content.rules.generateNextRoadSqrDistance;
    generator->ringscondition_settings = content.rules.ringscondition_settings;
    // Kept in colour order, because GetMaterialColor picks by the colour's number.
    generator->colorsMaterials_settings.assign(art.colorMaterials.begin(),
                                               art.colorMaterials.end());
    // The generator needs a copy of its own: GenerateConfig writes random colours back into the
    // presets, while the loaded content is shared and constant. A rebuilt scene thus starts again
    // from the presets as loaded.
    generator->rf_presets = content.levels.rf_presets;
    generator->emptyPlatform = content.levels.emptyPlatform;
    generator->offsets_X_For3Colors = content.rules.offsets_X_For3Colors;
    generator->offsets_X_For4Colors = content.rules.offsets_X_For4Colors;
    generator->levelConfig.speedEarth = content.rules.speedEarth;
    return generator;
}

// Builds two top-level objects: the controller with the game's logic, and SR3D with everything
// that has a place in the world. The controller's components come first because the ball, the
// camera and the sounds are then connected to them.
SR_Controller* BuildGame(engine::World& world, const SRContent& content) {
    const SRArt& art = *content.art;
    Object* controller = world.CreateObject("SR_Controller");
    BuildGenerator(*controller, content);
    controller->AddComponent<SR_CameraMoveController>()->offset = kRailBehindBall;

    auto* colors = controller->AddComponent<SR_ColorSettings>();
    colors->colorSettings = content.looks.themes;
    colors->roadMaterials = art.roadLooks;
    colors->jumper = art.jumper;
    colors->cubesMaterial = art.cubes;
    // The same row order as the ball's cameraColors in BuildBall, so one colour number gives
    // matching cubes and background.
    for (size_t c = 0; c < content.looks.colors.size(); ++c) {
        colors->cubesColors[c] = content.looks.colors[c].cubes;
    }

    auto* glow = controller->AddComponent<SR_MaterialEmission>();
    glow->materials = art.emissive;
    // Reads the starting colours from the materials, so the list above must be set first.
    glow->SetColorsFromMaterials();
    glow->speed = 0.8f;

    auto* game = controller->AddComponent<SR_Controller>();
    // A drag across the whole screen steers from one side of the road to the other.
    game->rotateSpeed = 2.2f / SR_Controller::kReferenceFrameTime;
    game->maxRotateSpeed = 9.0f;
    game->isGenerateConfig = content.rules.isGenerateConfig;
    game->configs = content.levels.configs;
    game->is_Debug_ImmortalBall = false;
    game->streakInfo = content.rules.streaks;
    game->ringBurstTemplate = kRingBurstTemplate;
    game->lossBurstTemplate = kLossBurstTemplate;
    game->ringRewardTemplate = kRewardTemplate;
    game->targetRewardTemplate = kTargetRewardTemplate;
    // On the controller, which is always there, so its cooldown is known before the offer shows.
    auto* secondChance = controller->AddComponent<SRSecondChanceTBI>();
    secondChance->itemIndex = kSecondChanceItem;
    secondChance->timeBetweenOperations = kSecondChanceCooldown;
    secondChance->available = true;
    // The offer and the game point at each other; both sit on the controller object, so neither
    // outlives the other.
    secondChance->game = game;
    game->srSecondChanceTBI = secondChance;

    Object* root = world.CreateObject("SR3D");
    // Only the root carries the offset. Everything below is placed in local coordinates, so the
    // whole game can be moved by changing kWorldPlace.
    root->transform().SetLocalPosition(kWorldPlace);
    Object* light = root->CreateChild("Light");
    light->AddComponent<engine::Light>()->intensity = 1.05f;
    light->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(55.0f, -25.0f, 0.0f)));
    Object* parts = root->CreateChild("PartsParent");
    // Connected only now, since the parent did not exist when BuildGenerator ran. It keeps the
    // root's frame without rotation or scale, so endPosition can be compared with positions local
    // to the root.
    controller->GetComponent<SR_RoadGenerator>()->partsParent = parts;
    Object* cubes = root->CreateChild("Cubes");
    auto* cubesGenerator = cubes->AddComponent<SR_CubesGenerator>();
    cubesGenerator->cubeTemplate = kCubeTemplate;
    cubesGenerator->settings = CubeSettings();
    // Before BuildCamera, which stores the camera and its target point in the ball.
    SR_Ball* ball = BuildBall(*root, content);
    BuildCamera(*root, *ball, *game, art);
    root->CreateChild("TimeScale")->AddComponent<SR_TweenTimeScale>();

    Object* sounds = root->CreateChild("Sounds");
    game->soundTakeRingBall = minigame::AddSound(*sounds, "RingBall", "sr_ring");
    game->soundTakeRingSelector = minigame::AddSound(*sounds, "RingSelector", "sr_selector");
    game->soundTakeRingCoin = minigame::AddSound(*sounds, "RingCoin", "coin");
    game->soundStartFly = minigame::AddSound(*sounds, "StartFly", "sr_jump");
    game->soundWin = minigame::AddSound(*sounds, "Win", "win");
    game->fireworksSound = minigame::AddSound(*sounds, "Fireworks", "fireworks");
    game->soundLose = minigame::AddSound(*sounds, "Lose", "sr_loss");
    return game;
}

void BuildScene(engine::World& world,
                const std::function<void(engine::World&)>& servicesWhenAlone) {
    const std::shared_ptr<const SRContent> content = ContentOf(world);
    // ContentOf has already logged the reason; the scene then stays empty.
    if (!content) return;
    // Opened on its own, not on top of another scene, so nobody else has set up the shared
    // services.
    const bool alone = world.scenes().sceneCount() <= 1;
    if (alone && servicesWhenAlone) servicesWhenAlone(world);
    // After the services, which may have made the texts themselves; asking for the instance avoids
    // a second set.
    if (!core::LanguageTexts::Instance()) core::BuildLanguageTexts(world);
    SR_Controller* game = BuildGame(world, *content);
    Object* ui = world.CreateObject("SR UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    // Comes after the game, which it is given, and before the close button is hidden below, as
    // that needs the finished screen.
    BuildSRScreen(world, *ui, *game, *content);
    // Alone there is nothing to go back to.
    if (alone && game->closeButton) game->closeButton->SetActive(false);
}

}  // namespace

std::shared_ptr<const SRContent> ContentOf(engine::World& world) {
    // Asks before loading, so a forgotten registration ends in a clear message and a null that
    // both callers check.
    if (!world.resources().Has<SRContent>(kContentResource)) {
        engine::log::Error("SR was not registered (RegisterSR)");
        return nullptr;
    }
    return world.resources().Load<SRContent>(kContentResource);
}

void RegisterSR(engine::World& world, const std::filesystem::path& dataFolder,
                std::function<void(engine::World&)> servicesWhenAlone) {
    // Has to run before the scene is opened or the menu button is built, since both fetch this
    // content by its name.
    auto content = std::make_shared<SRContent>();
    content->rules = LoadRulesTable(dataFolder / kRulesTableFile);
    // The levels are read with the rules at hand, so the rules table must be loaded first.
    content->levels = LoadLevelsTable(dataFolder / kLevelsTableFile, content->rules);
    content->looks =
        LoadLooksTable(dataFolder / kLooksTableFile, BallModelNames(), RoadPatternNames());
    // The art is costly enough to wait for its first use. The function holds copies of looks and
    // rules and not the content itself, which would make the content own a reference to itself and
    // never be freed.
    content->art = minigame::MadeOnFirstUse<SRArt>(
        [looks = content->looks, rules = content->rules] { return MakeSRArt(looks, rules); });
    // Made right away, unlike the art, because the menu shows the button before the game is ever
    // opened.
    content->button = MakeSRButtonPictures();
    world.resources().Add<SRContent>(kContentResource, content);
    RegisterSRTemplates(world, content);
    // The services function is captured by value, since the scene may be built long after this
    // call has returned. It may be empty, which BuildScene allows for.
    world.scenes().Register(kSRScene, -1, [servicesWhenAlone](engine::World& w, engine::Scene&) {
        BuildScene(w, servicesWhenAlone);
    });
}

// Runs in the menu's scene and uses only the button pictures and the looks, so showing the button
// does not cause the game's art to be made. Returns null if SR was not registered.
engine::Object* BuildSRButton(engine::World& world, engine::Object& uiRoot) {
    const std::shared_ptr<const SRContent> content = ContentOf(world);
    if (!content) return nullptr;
    engine::Button* button =
        core::AddButton(uiRoot, kSRButton, content->button.disc, {0, 0}, glm::vec2(124.0f), 20,
                        glm::vec4(0.2f, 0.23f, 0.38f, 1.0f));
    // Measured from the corner: the button is 124 wide, so an inset of 90 leaves 28 units between
    // its edge and the side of the safe area.
    core::PinToSafeArea(*button->target, glm::vec2(1.0f, 0.0f), glm::vec2(-90.0f, 520.0f));
    Object& face = button->gameObject();
    face.AddComponent<minigame::MiniGameButton>()->scene = kSRScene;
    // Three hoops in three of the ball colours, the middle one in front.
    for (const int lane : {0, 2, 1}) {
        // Lanes 0, 1 and 2 land at x of -30, 0 and 30. The pictures are 40 wide and so overlap by
        // 10, which is why the middle one needs the higher depth of 22. The looks table must hold
        // at least three colours.
        core::AddPicture(face, "Hoop" + std::to_string(lane), content->button.hoopIcon,
                         {-30 + 30 * lane, 6}, glm::vec2(40.0f), 21 + (lane == 1 ? 1 : 0),
                         content->looks.colors[static_cast<size_t>(lane)].material);
    }
    // Centred 84 below the middle with a height of 36, so its top at -66 just clears the disc,
    // which ends at -62.
    core::AddText(face, "Caption", minigame::outside::Text("SR_Game", "Colours"), {0, -84},
                  glm::vec2(160.0f, 36.0f), 26.0f, 21, glm::vec4(0.16f, 0.17f, 0.24f, 0.85f));
    return &face;
}

}  // namespace sr
