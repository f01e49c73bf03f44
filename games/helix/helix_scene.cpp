// The helix game in a scene: the tower, the ball and the camera, the controllers with their
// tuning, the games-menu button, and the "Helix" scene that opens the game alone.
#include <cmath>
#include <cstdlib>
#include <glm/trigonometric.hpp>

#include "core/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_root.h"
#include "games/helix/block_generator.h"
#include "games/helix/colors_settings.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_camera.h"
#include "games/helix/helix_content.h"
#include "games/helix/helix_content_parts.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_rules.h"
#include "games/helix/helix_second_chance_tbi.h"
#include "games/helix/mesh_generator.h"

namespace helix {
namespace {

using engine::Object;

// ---- where things are -------------------------------------------------------------------------
// The ball falls along a circle just outside the column, a little to the right of the top ring's
// gap, which the first ring shows 150 degrees round from its first sector.
constexpr float kBallPathRadius = 1.45f;
// The direction comes out near (0.26, 0, -0.97), so the ball starts at about x 0.38, z -1.40.
constexpr float kBallAngleDegrees = -75.0f;
// Measured from the column's origin, which is also the height of ring 0.
constexpr float kBallStartHeight = 1.75f;
constexpr float kBallRadius = 0.25f;
// Shared by the tower and by the ball's fly distances, so changing the spacing keeps both in step.
constexpr float kDistanceBetweenBlocks = 3.0f;
// The camera looks at the ball from outside the tower, above it and a little down.
constexpr float kCameraDistance = 9.5f;
// The camera stands at height 1.75 + 3.4 = 5.15 and aims at 1.75 - 1.8 = -0.05, which tilts the
// view about 31 degrees down.
constexpr float kCameraAboveBall = 3.4f;
constexpr float kCameraLooksBelowBall = 1.8f;
// Must stay below the camera's far plane of 200, or the gradient is clipped away.
constexpr float kBackgroundDistance = 70.0f;
// The game's world sits well away from the main scene's, beyond the helix camera's far plane,
// so neither camera sees the other's objects.
constexpr glm::vec3 kWorldPlace{400.0f, 0.0f, 0.0f};

// A level unit vector from the tower's axis towards the ball. The ball and the camera both use it,
// so the ball stays on the near side of the column as the player sees it.
glm::vec3 BallDirection() {
    const float a = glm::radians(kBallAngleDegrees);
    return glm::vec3(std::cos(a), 0.0f, std::sin(a));
}

// Nothing (logged) when the file cannot be read; the table then keeps its built-in rows.
engine::AudioSource* AddSound(Object& parent, const std::string& name, engine::World& world) {
    // The source is created and returned even without a clip, so callers can keep a handle to it
    // in every setup.
    auto* source = parent.CreateChild(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    const std::string path = "Sounds/" + name;
    // Without the generated sounds (tests, tools) the game plays silently.
    if (world.resources().Has<engine::AudioClip>(path)) {
        source->SetClip(world.resources().Load<engine::AudioClip>(path));
    }
    return source;
}

engine::ParticleSystem* AddParticles(Object& object, const HelixArt& art) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    object.AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(art.particle);
    // Particles stay where they were born when their emitter moves on; the ball's trail depends on
    // this.
    particles->main.simulationSpace = engine::ParticleSpace::World;
    return particles;
}

// ---- the controllers ------------------------------------------------------------------------

void SetUpGenerators(Object& controller, const HelixContent& content) {
    // One index k links three tables here: the generator's properties, its list of kinds and the
    // widths read from the tower table. Reordering one of them alone would give a kind another
    // kind's widths.
    auto* blocks = controller.AddComponent<BlockGenerator>();
    blocks->anglePerUnit = content.tower.anglePerUnit;
    blocks->blockTemplate = kBlockTemplate;
    for (int k = 0; k < kKindCount; ++k) {
        TypePart_Properties& kind = blocks->typePart_Properties[static_cast<size_t>(k)];
        kind.typePart = BlockGenerator::typeParts[static_cast<size_t>(k)];
        kind.minAngleUnit = content.tower.widths[static_cast<size_t>(k)].minAngleUnit;
        kind.maxAngleUnit = content.tower.widths[static_cast<size_t>(k)].maxAngleUnit;
    }
    blocks->typePart_Properties[kBasicIndex].material = content.art->basic;
    // A starting material from the first theme, so the theme list must not be empty.
    blocks->typePart_Properties[kDeathIndex].material = content.art->deaths.front();

    auto* meshes = controller.AddComponent<MeshGenerator>();
    meshes->partHeight = 0.32f;
    meshes->sectorTemplate = kSectorTemplate;
}

void SetUpThemes(Object& controller, const HelixContent& content, engine::MeshFilter& background) {
    auto* colors = controller.AddComponent<ColorsSettings>();
    // Theme i is paired with death material i. This holds because RegisterHelix collects the death
    // colours in theme order before the art is made from them.
    for (size_t i = 0; i < content.themes.size(); ++i) {
        const ThemeColors& theme = content.themes[i];
        colors->colorSettings.push_back(ColorSetting{theme.ball, theme.tower, theme.basic,
                                                     content.art->deaths[i], theme.backgroundTop,
                                                     theme.backgroundBottom});
    }
    // The same material BuildWorld puts on the column's renderer, so a colour set on it shows on
    // the column.
    colors->cylinderTowerMaterial = content.art->column;
    colors->basicTransparentMaterial = content.art->transparent;
    colors->backgroundGradient = &background;
}

// ---- the world of the game ------------------------------------------------------------------

HelixBall* BuildBall(engine::World& world, Object& parent, const HelixContent& content) {
    Object* object = parent.CreateChild("Ball");
    auto* ball = object->AddComponent<HelixBall>();
    // Also read when a pick-up is placed: the length of its x and z parts, 1.45, is the circle on
    // which the pick-up hangs.
    ball->startPosition =
        BallDirection() * kBallPathRadius + glm::vec3(0.0f, kBallStartHeight, 0.0f);
    object->transform().SetLocalPosition(ball->startPosition);
    ball->rb = object->AddComponent<engine::Rigidbody>();
    // At 14 units a second a 0.02 s step moves the ball 0.28, more than its radius and close to
    // the 0.32 height of a sector. Checking only the end of each step could let it slip through a
    // ring.
    ball->rb->SetCollisionDetection(engine::CollisionDetection::Continuous);
    object->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);

    // A bounce of about 1.5 units at the 0.02 s step: 272 N for one step on 1 kg is 5.4 m/s up.
    ball->forceUp = 272.0f;
    ball->torqueMultiplier = 6.0f;
    ball->maxVelocityMagnitude = 14.0f;
    // Falling past three rings without a touch makes the ball immortal.
    ball->flyDistanceStartRed = 2.5f * kDistanceBetweenBlocks;
    // With rings 3 apart the two distances are 7.5 and 10.5, either side of the 9 units that three
    // rings take.
    ball->flyDistanceEndRed = 3.5f * kDistanceBetweenBlocks;
    ball->pf_startSize = 0.3f;
    ball->pf_endSize = 0.6f;
    ball->splatTemplate = kSplatTemplate;
    // Names are added in table order, so a model index counts the rows of the ball table.
    for (const BallChoice& choice : content.balls.items) ball->modelsNames.push_back(choice.model);

    // The visible model is a child of its own, so the squash scales only what is seen and leaves
    // the sphere collider on the parent at its size.
    Object* model = object->CreateChild("Model");
    auto* squash = model->AddComponent<engine::TweenScale>();
    squash->from = glm::vec3(1.3f, 0.7f, 1.3f);
    squash->to = glm::vec3(1.0f);
    squash->duration = 0.2f;
    squash->ignoreTimeScale = false;
    // Off from the start, so the ball does not squash merely because it has appeared.
    squash->SetEnabled(false);
    ball->tweenScale = squash;
    ball->modelRoot = model;

    Object* hit = object->CreateChild("HitParticles");
    engine::ParticleSystem* splash = AddParticles(*hit, *content.art);
    // Turns the emitter's forward axis to point up, so the drops spray away from the ring's
    // surface.
    hit->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    splash->main.looping = false;
    splash->main.playOnAwake = false;
    splash->main.duration = 0.5f;
    splash->main.startLifetime = engine::MinMaxCurve::Between(0.25f, 0.45f);
    splash->main.startSpeed = engine::MinMaxCurve::Between(1.5f, 3.0f);
    splash->main.startSize = engine::MinMaxCurve::Between(0.07f, 0.15f);
    splash->main.gravityModifier = 1.0f;
    // No steady stream: the 14 drops of the burst below come out together each time the system is
    // played.
    splash->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    splash->emission.bursts = {engine::ParticleBurst{0.0f, 14, 14, 1, 0.01f}};
    splash->shape.shape = engine::ParticleShape::Hemisphere;
    splash->shape.radius = 0.15f;
    ball->particleHit = splash;

    Object* trail = object->CreateChild("Trail");
    engine::ParticleSystem* fly = AddParticles(*trail, *content.art);
    // With 50 particles a second living 0.35 s, about 17 are alive at once. They have no speed and
    // no shape, so they mark the ball's path; even at 14 units a second they are born 0.28 apart,
    // less than their size of 0.3, and the trail looks unbroken.
    fly->main.startLifetime = engine::MinMaxCurve(0.35f);
    fly->main.startSpeed = engine::MinMaxCurve(0.0f);
    fly->main.startSize = engine::MinMaxCurve(ball->pf_startSize);
    fly->emission.rateOverTime = engine::MinMaxCurve(50.0f);
    fly->shape.enabled = false;
    fly->sizeOverLifetime.enabled = true;
    fly->colorOverLifetime.enabled = true;
    // Fading to zero alpha keeps the particles from popping out at the end of their life.
    fly->colorOverLifetime.color =
        engine::Gradient(glm::vec4(1.0f, 1.0f, 1.0f, 0.7f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    ball->particleFly = fly;

    ball->soundHit = AddSound(*object, "pop", world);
    return ball;
}

engine::MeshFilter* BuildCamera(Object& parent, HelixBall& ball, const HelixArt& art,
                                HelixGame& game) {
    Object* object = parent.CreateChild("HelixCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->depth = 10.0f;
    camera->farClipPlane = 200.0f;
    auto* follow = object->AddComponent<HelixCamera>();
    follow->ball = &ball.gameObject();
    follow->heightOffset = kCameraAboveBall;
    // On the same ray as the ball, 9.5 from the axis against the ball's 1.45, so the ball is seen
    // in front of the column.
    follow->startPos = BallDirection() * kCameraDistance +
                       glm::vec3(0.0f, kBallStartHeight + kCameraAboveBall, 0.0f);
    object->transform().SetLocalPosition(follow->startPos);
    // The target lies halfway between the axis and the ball's path. It is worked out round the
    // origin, so this must run before BuildWorld moves the root to its final place.
    object->transform().LookAt(BallDirection() * (kBallPathRadius * 0.5f) +
                               glm::vec3(0.0f, kBallStartHeight - kCameraLooksBelowBall, 0.0f));

    // The gradient fills the view behind everything: half the view's height at its distance,
    // and wide enough for a landscape window.
    Object* background = object->CreateChild("Background");
    // Half the view's height at that distance plus 5 percent, so no edge shows. For a field of
    // view of 60 degrees it is 70 * 0.577 * 1.05, about 42.4, and the width scale below becomes
    // about 106.
    const float halfHeight =
        kBackgroundDistance * std::tan(glm::radians(camera->fieldOfView / 2)) * 1.05f;
    background->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, kBackgroundDistance));
    background->transform().SetLocalScale(glm::vec3(halfHeight * 2.5f, halfHeight, 1.0f));
    // This filter is the function's result: SetUpThemes needs it to recolour the gradient with the
    // theme.
    auto* filter = background->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(art.backgroundQuad);
    background->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(art.background);

    // Confetti for the end of an attempt, thrown up in front of the camera.
    Object* confetti = object->CreateChild("Fireworks");
    // A child of the camera, so the burst starts 7 in front of it and 2.5 below its line of sight
    // however far the ball has fallen.
    confetti->transform().SetLocalPosition(glm::vec3(0.0f, -2.5f, 7.0f));
    confetti->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
    engine::ParticleSystem* burst = AddParticles(*confetti, art);
    burst->main.looping = false;
    burst->main.playOnAwake = false;
    burst->main.duration = 2.0f;
    burst->main.startLifetime = engine::MinMaxCurve::Between(1.2f, 1.9f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(4.0f, 7.5f);
    burst->main.startSize = engine::MinMaxCurve::Between(0.1f, 0.22f);
    burst->main.startColor = engine::MinMaxGradient::Between(glm::vec4(1.0f, 0.35f, 0.55f, 1.0f),
                                                             glm::vec4(1.0f, 0.9f, 0.3f, 1.0f));
    burst->main.gravityModifier = 0.7f;
    burst->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    // All 90 pieces leave at once; with looping off, each play gives a single shower.
    burst->emission.bursts = {engine::ParticleBurst{0.0f, 90, 90, 1, 0.01f}};
    burst->shape.shape = engine::ParticleShape::Cone;
    burst->shape.angle = 35.0f;
    burst->shape.radius = 1.5f;
    game.particleWin = burst;
    return filter;
}

void BuildWorld(engine::World& world, HelixGame& game, const HelixContent& content) {
    // The steps below depend on each other: the camera follows the ball, so the ball is built
    // first, and the themes need the background filter that the camera step returns.
    Object* root = world.CreateObject("Helix3D");
    game.helixGameObj = root;

    Object* light = root->CreateChild("Light");
    light->AddComponent<engine::Light>()->intensity = 1.05f;
    light->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(55.0f, -35.0f, 0.0f)));

    // Only the column and the rings hang under this object. The ball, the camera and the light are
    // its siblings, so a drag turns the tower beneath a ball that stays on its spot.
    Object* turning = root->CreateChild("RotateObject");
    game.rotateObject = turning;
    Object* column = turning->CreateChild("Cylinder");
    column->AddComponent<engine::MeshFilter>()->SetSharedMesh(content.art->columnMesh);
    column->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(content.art->column);
    game.cylinder = column;

    HelixBall* ball = BuildBall(world, *root, content);
    game.ball = ball;
    engine::MeshFilter* background = BuildCamera(*root, *ball, *content.art, game);
    SetUpThemes(game.gameObject(), content, *background);

    Object* sounds = root->CreateChild("Sounds");
    game.soundThrowBlock = AddSound(*sounds, "pop_high", world);
    game.soundImmortalBallDestroy = AddSound(*sounds, "crystal", world);
    game.soundWin = AddSound(*sounds, "win", world);
    // Built round the origin, then moved as a whole: the camera's aim stays as it was set.
    root->transform().SetLocalPosition(kWorldPlace);
    // Hidden last, once everything is built and placed. Being under this root, the ball, camera,
    // light and sounds all go inactive with it.
    root->SetActive(false);
}

HelixGame* BuildController(engine::World& world, const HelixContent& content) {
    Object* controller = world.CreateObject("HelixGame");
    SetUpGenerators(*controller, content);
    auto* game = controller->AddComponent<HelixGame>();
    // A drag across the whole screen turns the tower a full turn; the minus makes the front of
    // the tower follow the finger.
    game->rotateSpeed = -360.0f / HelixGame::kReferenceFrameTime;
    // At 60 frames a second this allows 30 degrees a frame, or five full turns a second, however
    // fast the finger moves.
    game->maxRotateSpeed = 1800.0f;
    game->offsetCheckHeight = -0.45f;
    game->distanceBetweenBlocks = kDistanceBetweenBlocks;
    game->basicCountBlocks = kBasicCountBlocks;
    game->rewardTemplate = kRewardTemplate;
    game->crystalTemplate = kCrystalTemplate;
    game->immortalBonusTemplate = kImmortalBonusTemplate;
    // CreateShopItems appends each name to kShopBallsFolder to find its template, so these names
    // must match the registered ones exactly.
    for (const BallChoice& choice : content.balls.items)
        game->shopBallsPaths.push_back(choice.name);

    // On the controller, which is always there, so its cooldown is known before the offer shows.
    auto* secondChance = controller->AddComponent<HelixSecondChanceTBI>();
    secondChance->itemIndex = 701;
    secondChance->timeBetweenOperations = 600.0f;
    secondChance->available = true;
    // The link goes both ways: the offer reaches the game through this handle, and the game
    // reaches the offer through the next one.
    secondChance->game = game;
    game->helixSecondChanceTBI = secondChance;
    BuildWorld(world, *game, content);
    return game;
}

// A little tower on the games-menu button: three rings round a column.
engine::Button* BuildGameButton(engine::Object& parent, HelixGame& game, const HelixArt& art) {
    engine::Button* button =
        core::AddButton(parent, "BtnGame", art.disc, {0, 16}, glm::vec2(124.0f), 20,
                        glm::vec4(0.24f, 0.74f, 0.64f, 1.0f));
    // The handler holds the game by reference, so the game must still exist whenever the button
    // can be clicked.
    core::OnClick(*button, game, [&game] { game.BtnGame(); });
    Object& face = button->gameObject();
    game.btnGame = &face;
    core::AddPicture(face, "Column", art.panel, {0, 0}, glm::vec2(22.0f, 80.0f), 21,
                     glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
    // The rings sit at heights 26, 2 and -22. Depths rise from the disc at 20 through the column
    // and the rings to the ball at 23, which draws them in that order.
    for (int i = 0; i < 3; ++i) {
        core::AddPicture(face, "Ring" + std::to_string(i), art.panel,
                         {0.0f, 26.0f - 24.0f * static_cast<float>(i)}, glm::vec2(72.0f, 14.0f),
                         22);
    }
    core::AddPicture(face, "Ball", art.disc, {18, 40}, glm::vec2(20.0f), 23,
                     glm::vec4(1.0f, 0.35f, 0.45f, 1.0f));
    return button;
}

// Opens the game as the scene starts, for the scene that holds nothing else.
class HelixOpenAtStart : public engine::Component {
public:
    // Opening waits for Start, when the scene's builder has finished and the game can be found as
    // an instance.
    void Start() override {
        if (HelixGame* game = engine::Instance<HelixGame>::Get()) game->BtnGame();
    }
};

}  // namespace

// Gives null, with an error in the log, when RegisterHelix has not run on this world; callers must
// check before using the content.
std::shared_ptr<const HelixContent> ContentOf(engine::World& world) {
    if (!world.resources().Has<HelixContent>(kContentResource)) {
        engine::log::Error("The helix game was not registered (RegisterHelix)");
        return nullptr;
    }
    return world.resources().Load<HelixContent>(kContentResource);
}

void RegisterHelix(engine::World& world, const std::filesystem::path& dataFolder,
                   std::function<void(engine::World&)> servicesWhenAlone) {
    // The tables are read now, while the art is only described, so registering stays cheap. The
    // same content object is shared by the templates and the scenes.
    auto content = std::make_shared<HelixContent>();
    content->tower = LoadTowerTable(dataFolder / kTowerTableFile);
    content->themes = LoadThemeTable(dataFolder / kThemeTableFile);
    content->balls = LoadBallTable(dataFolder / kBallTableFile, BallModelNames());
    std::vector<glm::vec4> deathColors;
    for (const ThemeColors& theme : content->themes) deathColors.push_back(theme.death);
    // The lambda owns its list of colours, since it may run long after this function has returned.
    content->art = minigame::MadeOnFirstUse<HelixArt>(
        [deathColors = std::move(deathColors)] { return MakeHelixArt(deathColors); });
    world.resources().Add<HelixContent>(kContentResource, content);
    RegisterHelixTemplates(world, content);

    world.scenes().Register(
        kHelixScene, -1, [alone = std::move(servicesWhenAlone)](engine::World& w, engine::Scene&) {
            // The services come first, so they are in place before any part of the game is built.
            // An empty function is allowed and skipped.
            if (alone) alone(w);
            Object* ui = w.CreateObject("UI Root");
            ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
            // The opener is added only when the build succeeded; without registered content the
            // scene is left with an empty UI root.
            if (BuildHelixInMainScene(w, *ui))
                w.CreateObject("HelixOpen")->AddComponent<HelixOpenAtStart>();
        });
}

HelixGame* BuildHelixInMainScene(engine::World& world, engine::Object& uiRoot,
                                 engine::Object* menuCard) {
    const std::shared_ptr<const HelixContent> content = ContentOf(world);
    if (!content) return nullptr;
    // The controller comes before the screen and the button, because both are wired to the game it
    // returns.
    HelixGame* game = BuildController(world, *content);
    BuildHelixScreen(world, uiRoot, *game, *content);
    if (menuCard) {
        BuildGameButton(*menuCard, *game, *content->art);
    } else {
        // A scene without a games list keeps the button in the corner, captioned.
        engine::Button* button = BuildGameButton(uiRoot, *game, *content->art);
        // Anchored to the lower right of the safe area, then moved 90 left and 180 up, so the
        // whole 124-wide disc stays inside.
        core::PinToSafeArea(*button->target, glm::vec2(1.0f, 0.0f), glm::vec2(-90.0f, 180.0f));
        // The disc reaches 62 below its centre; the caption's top edge is at -84 + 18 = -66, just
        // clear of it.
        core::AddText(button->gameObject(), "Caption", "Helix", {0, -84}, glm::vec2(140.0f, 36.0f),
                      26.0f, 21, glm::vec4(0.16f, 0.17f, 0.24f, 0.85f));
    }
    return game;
}

}  // namespace helix
