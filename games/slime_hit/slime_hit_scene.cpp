// Slime Hit in its scene: the slime and its ring, the blob's place and where bounced blobs go,
// the camera with the background, the effects and sounds, the controllers with their tuning and
// the screen. The scene is loaded over the main scene by the games-menu button, or alone.
#include <cmath>
#include <glm/trigonometric.hpp>

#include "core/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_root.h"
#include "games/common/mini_game_content.h"
#include "games/common/mini_game_outside.h"
#include "games/slime_hit/slime_hit_art.h"
#include "games/slime_hit/slime_hit_btn_game.h"
#include "games/slime_hit/slime_hit_colors_controller.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_level_generator.h"
#include "games/slime_hit/slime_hit_rotate_controller.h"
#include "games/slime_hit/slime_hit_scene_parts.h"
#include "games/slime_hit/slime_hit_second_chance_tbi.h"
#include "games/slime_hit/slime_hit_tables.h"

namespace slime_hit {
namespace {

using engine::Object;

// Away from the main scene's slime and the helix game, beyond the reach of each other's cameras.
constexpr glm::vec3 kWorldPlace{-400.0f, 0.0f, 0.0f};
// Must stay larger than kBackgroundDistance, or the camera would clip the gradient behind the
// game.
constexpr float kCameraFarPlane = 120.0f;
constexpr float kBackgroundDistance = 80.0f;
// The slime fills the ring up to a little under the pieces' inner edge.
constexpr float kSlimeOverlap = 0.06f;
// Applied to the dome's own y scale, which the body's turn points at the player.
constexpr float kSlimeDepth = 0.85f;  // how far the dome bulges toward the player, as a share
constexpr int kUiHeight = 1280;

// The settings both kinds of effect share; the caller adds the rest through the returned pointer.
// The steady rate is zero, so particles come from bursts or from an explicit request. In world
// space, those already out do not follow the emitter.
engine::ParticleSystem* AddParticles(Object& object, const SlimeHitArt& art) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    object.AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(art.particle);
    particles->main.simulationSpace = engine::ParticleSpace::World;
    particles->main.looping = false;
    particles->main.playOnAwake = false;
    particles->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    return particles;
}

// The tween is added disabled so that it does not play as soon as the scene is built; the
// generator starts it with Restart. The two tweens on the slime get different groups, which keeps
// them apart on the one object.
engine::TweenScale* AddScaleTween(Object& object, glm::vec3 from, glm::vec3 to, float seconds,
                                  int group, engine::AnimationCurve curve) {
    auto* tween = object.AddComponent<engine::TweenScale>();
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->tweenGroup = group;
    tween->ignoreTimeScale = false;
    tween->curve = std::move(curve);
    tween->SetEnabled(false);
    return tween;
}

// ---- the world of the game -------------------------------------------------------------------

void BuildSlime(Object& root, SlimeHit_LevelGenerator& generator,
                SlimeHit_RotateController& rotation, const SlimeHitContent& content) {
    const SlimeHitArt& art = *content.art;
    const SlimeHitTable& table = *content.table;
    // Body and ring both hang below this object, so the two scale tweens grow and shrink the
    // pieces together with the slime.
    Object* slime = root.CreateChild("Slime");
    slime->transform().SetLocalPosition(kRingCenter);
    // It pops up with a little overshoot, and shrinks away when an attempt is lost.
    auto* appear = AddScaleTween(
        *slime, glm::vec3(0.3f), glm::vec3(1.0f), 0.4f, 0,
        engine::AnimationCurve(
            {{0.0f, 0.0f, 0.0f, 2.5f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}));
    auto* lose = AddScaleTween(*slime, glm::vec3(1.0f), glm::vec3(0.0f), 0.45f, 1,
                               engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    // The wait comes before the 0.45 seconds of shrinking, so the ring is cleared and the level
    // restarted about 0.8 seconds after the loss.
    lose->delay = 0.35f;
    // The two callbacks close the loops the generator opens: Generate lowers isStart and this one
    // raises it again, and the one below carries a loss on to the restart. Both hold the generator
    // by reference, so it has to outlive the tweens' use of them.
    appear->onFinished.Add(&generator, "EndStartTween",
                           [&generator] { generator.EndStartTween(); });
    lose->onFinished.Add(&generator, "EndLoseTween", [&generator] { generator.EndLoseTween(); });
    generator.startTweenScale = appear;
    generator.loseTweenScale = lose;

    // The dome lies in its own x-z plane; turned, it bulges toward the player.
    Object* body = slime->CreateChild("SlimeBody");
    // The distance to the pieces less their inward reach is the free radius inside the ring; the
    // overlap pushes the slime's edge a little under them so that no gap shows.
    const float radius = table.distance - kPieceInner + kSlimeOverlap;
    body->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    // The scale is a diameter because the mesh is taken to be one unit across, which is also what
    // GenerateMeshForSlime counts on when it puts the gradient's end at 0.5 from the middle.
    body->transform().SetLocalScale(
        glm::vec3(radius * 2.0f, radius * 2.0f * kSlimeDepth, radius * 2.0f));
    generator.slimeMeshFilter = body->AddComponent<engine::MeshFilter>();
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(art.slime);
    generator.basicMesh = art.slimeBasicMesh;
    generator.slimeMaterial = art.slime;
    generator.normalMaps = art.normalMaps;
    // Needs slimeMeshFilter and basicMesh, both set above; without either it returns and the body
    // has no mesh.
    generator.GenerateMeshForSlime();

    // A child of its own, beside the body: the rotation controller turns only this one, so the
    // pieces go round while the dome and its surface stay still.
    Object* center = slime->CreateChild("Center");
    generator.center = center;
    generator.distance = table.distance;
    generator.countParts = table.countParts;
    generator.partTemplate = kPartTemplate;
    generator.materialHitted = art.pieceHitted;
    generator.presets = table.levels;
    // Worked out ahead for the same count that Generate uses, so the first level finds a list of
    // the right size and does not rebuild it.
    generator.localRotations =
        SlimeHit_LevelGenerator::FacingRotations(table.countParts, table.distance);
    rotation.rotateObject = center;
}

// Places the game's camera and hangs the background on it as a child, so the gradient stays behind
// the view wherever the camera goes. The colours controller gets the background's mesh filter,
// through which a level's colours reach the mesh.
void BuildCamera(Object& root, SlimeHit_ColorsController& colors, const SlimeHitArt& art) {
    Object* object = root.CreateChild("SlimeHitCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = glm::vec4(0.9f, 0.88f, 0.97f, 1.0f);
    camera->depth = 10.0f;
    camera->farClipPlane = kCameraFarPlane;
    object->transform().SetLocalPosition(kCameraPlace);

    // The gradient fills the view behind everything, wide enough for a landscape window.
    Object* background = object->CreateChild("Background");
    // Half the view's height at that distance is the distance times the tangent of half the field
    // of view, with five percent to spare. A field of 60 degrees, for example, gives 80 * 0.577 *
    // 1.05, about 48.5.
    const float halfHeight =
        kBackgroundDistance * std::tan(glm::radians(camera->fieldOfView / 2)) * 1.05f;
    background->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, kBackgroundDistance));
    background->transform().SetLocalScale(glm::vec3(halfHeight * 2.5f, halfHeight, 1.0f));
    auto* filter = background->AddComponent<engine::MeshFilter>();
    // Its own copy: the colours of a level are written into its corners.
    filter->SetSharedMesh(std::make_shared<engine::Mesh>(*art.backgroundQuad));
    background->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(art.background);
    colors.backgroundGradient = filter;
}

// Makes the splash, the two confetti emitters and the sounds, and hands each to the controller.
// Nothing plays while this runs: the emitters have playOnAwake off, and so does the splat.
void BuildEffects(Object& root, SlimeHit_Controller& game, const SlimeHitArt& art) {
    Object* splash = root.CreateChild("ParticleHit");
    // It gets no burst, unlike the confetti below, so it shows nothing until code asks it for
    // particles.
    engine::ParticleSystem* hit = AddParticles(*splash, art);
    hit->main.duration = 0.6f;
    hit->main.startLifetime = engine::MinMaxCurve::Between(0.3f, 0.55f);
    hit->main.startSpeed = engine::MinMaxCurve::Between(1.5f, 3.2f);
    hit->main.startSize = engine::MinMaxCurve::Between(0.08f, 0.18f);
    hit->main.gravityModifier = 0.8f;
    hit->shape.shape = engine::ParticleShape::Sphere;
    hit->shape.radius = 0.1f;
    hit->sizeOverLifetime.enabled = true;
    game.particleHit = hit;

    // Confetti from both bottom corners for a won level.
    for (float side : {-1.0f, 1.0f}) {
        // The side, -1 or 1, mirrors both the place and the turn, so the left cone leans right,
        // the right cone leans left and the confetti crosses towards the middle.
        Object* object = root.CreateChild(side < 0 ? "FireworksLeft" : "FireworksRight");
        object->transform().SetLocalPosition(glm::vec3(2.6f * side, -4.6f, -1.0f));
        object->transform().SetLocalRotation(
            engine::FromEulerDegrees(glm::vec3(-70.0f, -18.0f * side, 0.0f)));
        engine::ParticleSystem* burst = AddParticles(*object, art);
        burst->main.duration = 2.0f;
        burst->main.startLifetime = engine::MinMaxCurve::Between(1.3f, 2.0f);
        burst->main.startSpeed = engine::MinMaxCurve::Between(6.0f, 9.5f);
        burst->main.startSize = engine::MinMaxCurve::Between(0.1f, 0.22f);
        burst->main.startColor = engine::MinMaxGradient::Between(
            glm::vec4(1.0f, 0.35f, 0.55f, 1.0f), glm::vec4(1.0f, 0.9f, 0.3f, 1.0f));
        burst->main.gravityModifier = 0.8f;
        // The smallest and largest counts are equal, which fixes the number: 70 at once and 40
        // more after 0.35 seconds, 110 from each corner.
        burst->emission.bursts = {engine::ParticleBurst{0.0f, 70, 70, 1, 0.01f},
                                  engine::ParticleBurst{0.35f, 40, 40, 1, 0.01f}};
        burst->shape.shape = engine::ParticleShape::Cone;
        burst->shape.angle = 20.0f;
        burst->shape.radius = 0.3f;
        game.fireworksParticles.push_back(burst);
    }

    Object* sounds = root.CreateChild("Sounds");
    // The splat is the game's own; the jingles are the generated ones every game shares.
    game.soundHit = sounds->CreateChild("Splat")->AddComponent<engine::AudioSource>();
    game.soundHit->playOnAwake = false;
    game.soundHit->SetClip(art.soundHit);
    game.soundWin = minigame::AddSound(*sounds, "Win", "win");
    game.soundLose = minigame::AddSound(*sounds, "Lose", "fail");
}

// The components that run the game, on one object that is always there.
struct Controllers {
    // The world's object owns these components; the pointers merely carry them from
    // BuildControllers to the rest of the build.
    SlimeHit_Controller* game = nullptr;
    SlimeHit_LevelGenerator* generator = nullptr;
    SlimeHit_RotateController* rotation = nullptr;
    SlimeHit_ColorsController* colors = nullptr;
};

// Builds all that is seen and heard in the game below one root, apart from the screen. The
// controllers have to exist already, since each step here writes handles and tuning into them.
void BuildWorld(engine::World& world, const Controllers& controllers,
                const SlimeHitContent& content) {
    SlimeHit_Controller& game = *controllers.game;
    Object* root = world.CreateObject("SlimeHit3D");
    Object* light = root->CreateChild("Light");
    auto* sun = light->AddComponent<engine::Light>();
    sun->intensity = 1.0f;
    sun->color = glm::vec4(1.0f, 0.97f, 0.94f, 1.0f);
    light->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(40.0f, 35.0f, 0.0f)));

    BuildSlime(*root, *controllers.generator, *controllers.rotation, content);
    BuildCamera(*root, *controllers.colors, *content.art);

    Object* spawn = root->CreateChild("BulletSpawnPoint");
    spawn->transform().SetLocalPosition(kSpawnPoint);
    // Its forward axis points up at the ring.
    spawn->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    game.bulletSpawnPoint = spawn;
    // Two mirrored pairs low down, at different depths, so bounced blobs have a place to go on
    // either side.
    const glm::vec3 rebounds[] = {
        {-4.5f, -7.0f, -1.5f}, {4.5f, -7.0f, -1.5f}, {-2.5f, -8.0f, 1.0f}, {2.5f, -8.0f, 1.0f}};
    for (size_t i = 0; i < std::size(rebounds); ++i) {
        Object* point = root->CreateChild("ReboundPosition_" + std::to_string(i));
        point->transform().SetLocalPosition(rebounds[i]);
        // The list holds handles to the points, not their coordinates, so moving the root
        // afterwards moves the places as well.
        game.reboundPositions.push_back(point);
    }
    BuildEffects(*root, game, *content.art);
    // Built round the origin, then moved as a whole.
    root->transform().SetLocalPosition(kWorldPlace);
}

// Puts the game's components on one object outside the 3D root and fills them from the table and
// the art. The handles to scene objects are still empty on return; BuildWorld sets them.
Controllers BuildControllers(engine::World& world, const SlimeHitContent& content) {
    const SlimeHitTable& table = *content.table;
    Object* object = world.CreateObject("SlimeHit_Controller");
    Controllers made;
    made.generator = object->AddComponent<SlimeHit_LevelGenerator>();
    made.rotation = object->AddComponent<SlimeHit_RotateController>();
    made.rotation->presets = table.rotations;
    made.colors = object->AddComponent<SlimeHit_ColorsController>();
    made.colors->presets = table.colors;
    made.colors->colorsForBoss = table.colorsForBoss;
    made.colors->gradTex = content.art->gradTex;

    auto* game = object->AddComponent<SlimeHit_Controller>();
    made.game = game;
    game->bulletTemplate = kBulletTemplate;
    game->rewardTemplate = kRewardTemplate;
    game->moneyPerHit = table.moneyPerHit;
    // On the controller, which is always there, so its cooldown is known before the offer shows.
    auto* secondChance = object->AddComponent<SlimeHitSecondChanceTBI>();
    secondChance->itemIndex = 705;
    secondChance->timeBetweenOperations = 600.0f;
    secondChance->available = true;
    // The link goes both ways: the button needs the game to act on, and the game needs the button
    // to tell whether it may offer the second chance.
    secondChance->game = game;
    game->slimeHitSecondChanceTBI = secondChance;
    return made;
}

// Runs on each load of the scene. Order matters: the services come first so that the components
// can find them, then the controllers, then the world that fills their handles, and last the
// screen, which is given the finished game controller.
void BuildScene(engine::World& world,
                const std::function<void(engine::World&)>& servicesWhenAlone) {
    const std::shared_ptr<const SlimeHitContent> content = ContentOf(world);
    // ContentOf has already logged the reason; the scene is left empty.
    if (!content) return;
    // An empty function is allowed and skipped, which leaves the world with the services it has.
    if (servicesWhenAlone) servicesWhenAlone(world);
    engine::RenderRegistry::Of(world).settings.ambientLight = {0.42f, 0.38f, 0.45f, 1.0f};
    const Controllers controllers = BuildControllers(world, *content);
    BuildWorld(world, controllers, *content);
    Object* ui = world.CreateObject("SlimeHitUI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    BuildSlimeHitScreen(world, *ui, *controllers.game, *content);
}

}  // namespace

// The force that, applied for a single physics step to a body of mass 1, gives a blob the speed to
// reach the ring in kFlightSeconds. Crossing 4 units in 0.2 seconds, for example, takes a speed of
// 20 and so a force of 20 / 0.02 = 1000. A change to the ring's size or to the spawn point carries
// through to it.
float StartForce(const SlimeHitTable& table) {
    // The height of the blob's middle when it touches a blob already stuck on the lowest piece:
    // from the ring's centre down past the piece and the stuck blob, then one blob radius more.
    const float ringBottom =
        kRingCenter.y - table.distance - kPieceOuter - kStuckBlobHeight - kBlobRadius;
    const float speed = (ringBottom - kSpawnPoint.y) / kFlightSeconds;
    return speed / SlimeHit_Controller::kPhysicsStep;
}

// Returns null, after logging, when the game was not registered, so callers have to check. The
// content is shared and read-only.
std::shared_ptr<const SlimeHitContent> ContentOf(engine::World& world) {
    if (!world.resources().Has<SlimeHitContent>(kContentResource)) {
        engine::log::Error("Slime Hit was not registered (RegisterSlimeHit)");
        return nullptr;
    }
    return world.resources().Load<SlimeHitContent>(kContentResource);
}

// Has to run before the scene is loaded or the menu button is built, as both fetch the content
// stored here. The table is read and the button's pictures are made at once, while the larger set
// of art waits until it is first used.
void RegisterSlimeHit(engine::World& world, const std::filesystem::path& dataFolder,
                      std::function<void(engine::World&)> servicesWhenAlone) {
    auto content = std::make_shared<SlimeHitContent>();
    auto table = std::make_shared<SlimeHitTable>(LoadSlimeHitTable(dataFolder / kTableFile));
    // The two numbers are copied into the function, so the art can be made later without the
    // table. The copying must come before the table pointer is moved into the content below.
    content->art = minigame::MadeOnFirstUse<SlimeHitArt>(
        [parts = table->countParts, distance = table->distance] {
            return MakeSlimeHitArt(parts, distance);
        });
    content->button = MakeSlimeHitButtonPictures();
    content->table = std::move(table);
    world.resources().Add<SlimeHitContent>(kContentResource, content);
    RegisterSlimeHitTemplates(world, content);
    // The scene's builder keeps its own copy of the services function, since it runs long after
    // this call has returned and may run again on a later load.
    world.scenes().Register(kSlimeHitScene, -1,
                            [alone = std::move(servicesWhenAlone)](
                                engine::World& w, engine::Scene&) { BuildScene(w, alone); });
}

// Makes the games-menu button that leads to the scene and returns its object, or null when the
// game was not registered. It uses only the button pictures, so showing the menu does not cause
// the game's art to be made.
engine::Object* BuildSlimeHitButton(engine::World& world, engine::Object& uiRoot) {
    const std::shared_ptr<const SlimeHitContent> content = ContentOf(world);
    if (!content) return nullptr;
    const SlimeHitButtonPictures& art = content->button;
    engine::Button* button =
        core::AddButton(uiRoot, "SlimeHit_BtnGame", art.disc, {0, 0}, glm::vec2(110.0f), 20,
                        glm::vec4(1.0f, 0.55f, 0.68f, 1.0f));
    button->gameObject().AddComponent<SlimeHit_BtnGame>();
    // In the games menu, on the left across the slime from the road game's button.
    core::PinToSafeArea(*button->target, glm::vec2(0.0f, 0.0f), glm::vec2(90.0f, 370.0f));
    // The pictures are children of the button and move with it. Their depths rise from the disc's
    // 20 through 21 and 22 to 23, which sets the blob over the slime and the slime over the ring.
    Object& face = button->gameObject();
    core::AddPicture(face, "Ring", art.ring, {0, 8}, glm::vec2(76.0f), 21, glm::vec4(1.0f));
    core::AddPicture(face, "Slime", art.disc, {0, 8}, glm::vec2(48.0f), 22,
                     glm::vec4(1.0f, 0.9f, 0.95f, 1.0f));
    core::AddPicture(face, "Blob", art.blobIcon, {0, -36}, glm::vec2(24.0f), 23,
                     glm::vec4(0.55f, 0.4f, 0.95f, 1.0f));
    core::AddText(face, "Caption", minigame::outside::Text("SlimeHit_Button", "Slime Hit"),
                  {0, -84}, glm::vec2(150.0f, 36.0f), 26.0f, 21,
                  glm::vec4(0.16f, 0.17f, 0.24f, 0.85f));
    return &face;
}

}  // namespace slime_hit
