// Zezev Ovo in a scene: the row of stations, the disk, the slime with its camera, the controllers
// with their tuning, the sounds and effects, and the "PaintPop" scene.
#include <cmath>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <sstream>

#include "core/wallet_api.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_root.h"
#include "games/paint_pop/paint_pop_bullet.h"
#include "games/paint_pop/paint_pop_colors_controller.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/paint_pop/paint_pop_content_parts.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_level_controller.h"
#include "games/paint_pop/paint_pop_part.h"
#include "games/paint_pop/paint_pop_particle_list.h"
#include "games/paint_pop/paint_pop_player.h"
#include "games/paint_pop/paint_pop_tbi.h"

namespace paint_pop {
namespace {

using engine::Object;

// ---- where things are, in the first station's space ------------------------------------------
// The game's world sits far from the main scene's, beyond the camera's far plane, so neither
// camera sees the other's objects.
constexpr glm::vec3 kWorldPlace{-400.0f, 0.0f, 0.0f};
// The slime stands in front of the station on the -z side; its muzzle is the probes' origin.
constexpr glm::vec3 kPlayerPlace{0.0f, -0.12f, -2.85f};
// Added to kPlayerPlace this puts the probes' origin at (0, 0.40, -2.60) in the first station's
// space, so moving either constant moves where the rays start.
constexpr glm::vec3 kMuzzle{0.0f, 0.52f, 0.25f};  // in the player's space, on the slime's face
// Both camera points are in the player's space. From the first station they come to (0, 3.38,
// -5.05) looking at (0, -0.12, -0.10), which is close to the disk's centre.
constexpr glm::vec3 kCameraPlace{0.0f, 3.5f, -2.2f};
constexpr glm::vec3 kCameraLooksAt{0.0f, 0.0f, 2.75f};
// Used twice, for the camera itself and for sizing the background behind it, so the two stay in
// step when the angle changes.
constexpr float kCameraFieldOfView = 62.0f;
constexpr float kFloorHeight = -0.32f;
constexpr float kBackgroundDistance = 40.0f;
constexpr int kSplashPool = 8;
constexpr int kBulletPool = 12;
constexpr int kSecondChanceItem = 702;
constexpr float kSecondChanceCooldown = 600.0f;

// Gives back a source even when its clip is missing, so the controller's sound fields are set
// either way. Each sound gets a child object and a source of its own, so one doesn't take over
// another's clip.
engine::AudioSource* AddSound(Object& parent, const std::string& name, const std::string& clip,
                              engine::World& world) {
    auto* source = parent.CreateChild(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    const std::string path = "Sounds/" + clip;
    // Without the generated sounds (tests, tools) the game plays silently.
    if (world.resources().Has<engine::AudioClip>(path)) {
        source->SetClip(world.resources().Load<engine::AudioClip>(path));
    }
    return source;
}

// Unlike AddSound this reports a missing clip, as null, so a caller that gathers clips in a list
// can leave it out. The name is given without its folder: "pp_hit_1" is looked up as
// "Sounds/pp_hit_1".
std::shared_ptr<const engine::AudioClip> Clip(engine::World& world, const std::string& name) {
    const std::string path = "Sounds/" + name;
    if (!world.resources().Has<engine::AudioClip>(path)) return nullptr;
    return world.resources().Load<engine::AudioClip>(path);
}

// Adds a new filter and renderer each time, so call it once for an object. The mesh and material
// are shared: the disk's segments use one mesh between them, and changing it would change them
// together.
void AddMesh(Object& object, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// The base for splashes and fireworks: silent until played, one run without looping, and no steady
// flow. Simulating in world space leaves particles already in the air where they are when the
// slime carries the emitter on.
engine::ParticleSystem* AddParticles(Object& object, const PaintPopArt& art) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    object.AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(art.particle);
    particles->main.simulationSpace = engine::ParticleSpace::World;
    particles->main.looping = false;
    particles->main.playOnAwake = false;
    particles->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    return particles;
}

// A segment's frame: y outward toward `degrees` round the disk, z up out of it.
glm::quat SegmentFrame(float degrees) {
    // For 180 degrees, outward is (0, 0, -1), towards the slime, and the cross product below gives
    // x as (1, 0, 0).
    const float a = glm::radians(degrees);
    const glm::vec3 outward(std::sin(a), 0.0f, std::cos(a));
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The columns are x, y and z in that order, and x is y cross z, so the matrix is a pure
    // rotation. Swapping the cross product's operands would mirror the frame, which a quaternion
    // can't hold.
    return glm::quat_cast(glm::mat3(glm::cross(outward, up), outward, up));
}

// ---- the disk --------------------------------------------------------------------------------

PaintPop_Disk* BuildDisk(Object& root, const PaintPopContent& content) {
    const PaintPopArt& art = *content.art;
    // Two nested objects: the PaintPop_Disk component sits on the outer one, and the tween turns
    // the inner one, which carries the hub and the segments. The outer transform can then be moved
    // without disturbing the turn.
    Object* object = root.CreateChild("Disk");
    Object* turned = object->CreateChild("Turn");
    auto* tween = turned->AddComponent<engine::TweenRotation>();
    tween->ignoreTimeScale = false;
    // Switched off at build, like the other tweens of the disk, so nothing turns or grows until
    // play starts it. They follow the time scale where ignoreTimeScale is false, so slowed or
    // stopped time holds them too.
    tween->SetEnabled(false);
    AddMesh(*turned->CreateChild("Hub"), art.hub, art.hubMaterial);

    auto* disk = object->AddComponent<PaintPop_Disk>();
    disk->tweenRot = tween;
    disk->rotationSpeed = content.level.rotationSpeed;
    disk->tss_duration = content.level.appearDuration;
    disk->tss_delay = content.level.appearDelayStep;
    const int segments = content.level.segments;
    for (int i = 0; i < segments; ++i) {
        Object* segment = turned->CreateChild("Segment" + std::to_string(i));
        // Segment i faces the slime (-z) once the disk has turned i segments on.
        const float facing = 180.0f - 360.0f / static_cast<float>(segments) * static_cast<float>(i);
        // With 12 segments, for example, the step is 30 degrees: segment 0 lies at 180, facing the
        // slime, and segment 3 at 90. A turn of 3 steps adds 90 and brings segment 3 to 180.
        segment->transform().SetLocalRotation(SegmentFrame(facing));
        // The two stripes take turns by index. An even segment count keeps them alternating right
        // round; with an odd one the last segment and segment 0 meet in the same stripe.
        AddMesh(*segment, art.segment, art.stripes[static_cast<size_t>(i % 2)]);
        auto* appear = segment->AddComponent<engine::TweenScale>();
        appear->ignoreTimeScale = false;
        appear->SetEnabled(false);
        // Two position tweens live on one object, so the group number is what tells them apart.
        for (int group : {1, 2}) {
            auto* push = segment->AddComponent<engine::TweenPosition>();
            push->tweenGroup = group;
            push->SetEnabled(false);
        }
        // The part is added and set up last, when the segment's mesh and its three tweens are in
        // place.
        auto* part = segment->AddComponent<PaintPop_Part>();
        part->EditorSet();
        disk->parts.emplace_back(part);
        // One listener on the last segment's scale tween, so the disk hears of the end of the
        // appearing once instead of once a segment. The tween hangs under the disk's own object,
        // which is why a plain pointer is captured.
        if (i == segments - 1) {
            appear->onFinished.Add(disk, "EndLastTweenScaleStart",
                                   [disk] { disk->EndLastTweenScaleStart(); });
        }
    }
    // A count, not the last valid index: with 12 segments maxIndex is 12 and the parts run from 0
    // to 11. The progress and shrink formulas in the rules take this number.
    disk->maxIndex = segments;
    for (const char* name : {"pp_hit_1", "pp_hit_2", "pp_hit_3"}) {
        // Missing clips are left out, so soundsHit may hold fewer than three or be empty. Code
        // that picks from it must go by the list's size.
        if (auto clip = Clip(root.world(), name)) disk->soundsHit.push_back(std::move(clip));
    }
    return disk;
}

// ---- the slime -------------------------------------------------------------------------------

engine::Camera* BuildCamera(Object& player, const PaintPopArt& art,
                            PaintPop_ColorsController& colors) {
    // The camera is a child of the player, so it travels from station to station with the slime
    // and needs no follow code.
    Object* object = player.CreateChild("PaintPopCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->fieldOfView = kCameraFieldOfView;
    camera->depth = 10.0f;
    camera->nearClipPlane = 0.2f;
    // Must stay beyond kBackgroundDistance (40), or the background would be cut away, and well
    // short of the 400 units that part this world from the main scene.
    camera->farClipPlane = 60.0f;
    object->transform().SetLocalPosition(kCameraPlace);
    // LookAt takes a world point, hence the conversion through the player's transform. The root
    // and the player must already be in place, or the camera would be aimed at the wrong spot.
    object->transform().LookAt(player.transform().TransformPoint(kCameraLooksAt));

    // The environment's gradient fills the view behind everything, wide enough for a landscape
    // window.
    Object* background = object->CreateChild("Background");
    // Half the view's height at that distance, with 5% to spare: 40 * tan(31 degrees) is about
    // 24.0, and 25.2 with the margin. Being a half height, it suits a quad that reaches 1 unit
    // from its centre.
    const float halfHeight =
        kBackgroundDistance * std::tan(glm::radians(kCameraFieldOfView / 2)) * 1.05f;
    background->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, kBackgroundDistance));
    background->transform().SetLocalScale(glm::vec3(halfHeight * 2.5f, halfHeight, 1.0f));
    auto* filter = background->AddComponent<engine::MeshFilter>();
    // A copy of the quad, because the colours controller is handed this filter for the gradient.
    // Recolouring the copy leaves the mesh in the shared art as it was.
    filter->SetSharedMesh(std::make_shared<engine::Mesh>(*art.backgroundQuad));
    background->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(art.background);
    colors.backgroundGradient = filter;
    return camera;
}

PaintPop_Player* BuildPlayer(Object& root, const PaintPopContent& content,
                             PaintPop_ColorsController& colors) {
    const PaintPopArt& art = *content.art;
    // The player object is what moves. The slime, the muzzle and the camera are its children side
    // by side, so shrinking the slime shifts neither the view nor the point the probes start from.
    Object* object = root.CreateChild("Player");
    object->transform().SetLocalPosition(kPlayerPlace);
    auto* player = object->AddComponent<PaintPop_Player>();
    auto* move = object->AddComponent<engine::TweenPosition>();
    move->ignoreTimeScale = false;
    // Slow at both ends, so the slime and its camera start and stop gently. Where the move goes
    // and how long it takes are left open here.
    move->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    move->SetEnabled(false);
    player->tweenPos = move;

    Object* slime = object->CreateChild("Slime");
    auto* skin = slime->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(art.slime);
    // front() on an empty list is undefined, so without slime materials the renderer is left with
    // none.
    if (!art.slimes.empty()) skin->SetSharedMaterial(art.slimes.front());
    // The eyes sit at x = -0.104 and 0.104 and hang under the slime, so they shrink and grow back
    // with it.
    for (float x : {-0.13f, 0.13f}) {
        Object* eye = slime->CreateChild("Eye");
        eye->transform().SetLocalPosition({x * 0.8f, 0.4f, 0.22f});
        eye->transform().SetLocalScale(glm::vec3(0.6f, 0.9f, 0.5f));
        AddMesh(*eye, art.blob, art.stripes[1]);
    }
    auto* regrow = slime->AddComponent<engine::TweenScale>();
    // Sets just where the regrowth ends, at full size. Its start isn't fixed here, since the
    // slime's scale depends on how many shots it has taken.
    regrow->to = glm::vec3(1.0f);
    regrow->duration = 0.35f;
    regrow->ignoreTimeScale = false;
    regrow->SetEnabled(false);
    player->slime = slime;
    player->slimeSMR = skin;
    player->tweenScaleSlime = regrow;
    player->slimeMaterials = art.slimes;

    Object* muzzle = object->CreateChild("BulletPoint");
    muzzle->transform().SetLocalPosition(kMuzzle);
    player->bulletPoint = muzzle;
    // LayerBit turns the layer's number into a mask with that one bit set, so the probes test the
    // wall layer and pass through the disk and the floor.
    player->raycastLayerMask = engine::LayerBit(kWallLayer);
    player->raycastDelay = content.level.raycastDelay;
    player->raycastVectorsLose = content.level.raycastVectorsLose;
    player->raycastVectorsNear = content.level.raycastVectorsNear;

    // Where the slime stands before the first station.
    Object* pad = root.CreateChild("StartPad");
    // A child of the root, not of the player, so it stays behind when the slime moves on. Its
    // height of -0.22 lies 0.1 under the slime's origin and 0.1 over the floor's.
    pad->transform().SetLocalPosition(kPlayerPlace - glm::vec3(0.0f, 0.1f, 0.0f));
    pad->transform().SetLocalScale(glm::vec3(0.45f, 1.0f, 0.45f));
    AddMesh(*pad, art.pedestal, art.pedestalMaterial);

    // Comes after the player's position is set, because the camera is aimed through the player's
    // transform.
    BuildCamera(*object, art, colors);
    return player;
}

// ---- effects ---------------------------------------------------------------------------------

void BuildSplashes(Object& controller, const PaintPopArt& art) {
    // Builds the splash systems up front, so a hit needs no new objects. They have no bursts and
    // an emission rate of 0, so particles come out just when some are asked for by count.
    Object* pool = controller.CreateChild("Splashes");
    auto* list = pool->AddComponent<PaintPop_ParticleList>();
    for (int i = 0; i < kSplashPool; ++i) {
        engine::ParticleSystem* splash = AddParticles(*pool->CreateChild("Splash"), art);
        splash->main.duration = 0.5f;
        splash->main.startLifetime = engine::MinMaxCurve::Between(0.25f, 0.5f);
        splash->main.startSpeed = engine::MinMaxCurve::Between(0.6f, 2.2f);
        splash->main.startSize = engine::MinMaxCurve::Between(0.03f, 0.08f);
        splash->main.gravityModifier = 0.8f;
        splash->shape.shape = engine::ParticleShape::Hemisphere;
        splash->shape.radius = 0.08f;
        // Turning -90 degrees about x points the emitter's z axis straight up, so the half sphere
        // opens upward. The fireworks' cones are turned the same way.
        splash->gameObject().transform().SetLocalRotation(
            engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
        list->particles.emplace_back(splash);
    }
}

// Index i picks both the side and the colour pair. The z offset of 2.85 cancels the player's
// -2.85, so the bursts rise level with the disk's centre, 1.3 to its left and right.
void BuildFireworks(Object& parent, PaintPop_Controller& controller, const PaintPopArt& art) {
    const glm::vec4 from[] = {{1.0f, 0.35f, 0.55f, 1.0f}, {0.35f, 0.75f, 1.0f, 1.0f}};
    const glm::vec4 to[] = {{1.0f, 0.9f, 0.3f, 1.0f}, {0.6f, 1.0f, 0.5f, 1.0f}};
    for (int i = 0; i < 2; ++i) {
        Object* object = parent.CreateChild("Fireworks" + std::to_string(i));
        // Either side of the disk the slime faces; they move on with the slime.
        object->transform().SetLocalPosition({i == 0 ? -1.3f : 1.3f, 0.0f, -kPlayerPlace.z});
        object->transform().SetLocalRotation(
            engine::FromEulerDegrees(glm::vec3(-90.0f, 0.0f, 0.0f)));
        engine::ParticleSystem* burst = AddParticles(*object, art);
        burst->main.duration = 2.0f;
        burst->main.startLifetime = engine::MinMaxCurve::Between(1.0f, 1.6f);
        burst->main.startSpeed = engine::MinMaxCurve::Between(3.0f, 5.5f);
        burst->main.startSize = engine::MinMaxCurve::Between(0.06f, 0.14f);
        burst->main.startColor = engine::MinMaxGradient::Between(from[i], to[i]);
        burst->main.gravityModifier = 0.6f;
        // Two pops from one play: 70 particles at once and 50 more after 0.45 s, 120 in total.
        // Both times must stay within the duration of 2 s set above.
        burst->emission.bursts = {engine::ParticleBurst{0.0f, 70, 70, 1, 0.01f},
                                  engine::ParticleBurst{0.45f, 50, 50, 1, 0.01f}};
        burst->shape.shape = engine::ParticleShape::Cone;
        burst->shape.angle = 25.0f;
        burst->shape.radius = 0.2f;
        controller.fireworksParticles.emplace_back(burst);
    }
}

// ---- the controllers -------------------------------------------------------------------------

PaintPop_ColorsController* SetUpColors(Object& controller, const PaintPopContent& content) {
    const PaintPopArt& art = *content.art;
    auto* colors = controller.AddComponent<PaintPop_ColorsController>();
    colors->basic_BlackWhite = art.stripes;
    colors->basic_Colored = art.paints;
    colors->rainbowMaterials = art.rainbows;
    // Needs at least one rainbow material, as front() of an empty list is undefined. The same
    // holds for the palettes two lines below, so the skin table must give at least one skin.
    colors->currentRainbowMaterial = art.rainbows.front();
    // Keeps the skins' order, so palette i belongs to skin i. The shop lays out its items from the
    // same list, and the two orders must agree.
    for (const Skin& skin : content.skins.skins) colors->colorPresets.push_back({skin.palette});
    colors->curPreset = colors->colorPresets.front();
    colors->colorsEnvironment = content.skins.environment;
    colors->environmentMaterials = art.environment;
    colors->environmentTextures = art.environmentTextures;
    return colors;
}

PaintPop_LevelController* SetUpLevel(Object& root, const PaintPopContent& content) {
    auto* level = root.CreateChild("Stations")->AddComponent<PaintPop_LevelController>();
    level->DISTANCE_BETWEEN_DISKS = content.level.distanceBetweenDisks;
    level->TIME_MOVE_TO_DISK = content.level.timeMoveToDisk;
    level->stationTemplate = kStationTemplate;
    // The order matters: the bands below are ranges of indices into this list. The draw can reach
    // a band's upper end, so the default hard band of 50 to 119 needs at least 120 programs.
    for (const RotationProgram& program : content.level.presets)
        level->presets.push_back({program});
    const PresetBands& bands = content.level.bands;
    level->easyRot = {bands.easy.x, bands.easy.y};
    level->mediumRot = {bands.medium.x, bands.medium.y};
    level->hardRot = {bands.hard.x, bands.hard.y};
    return level;
}

// Fills the controller's sound fields. A clip that wasn't generated still leaves a silent source
// in its field, so the game runs the same with or without sounds.
void BuildSounds(engine::World& world, Object& root, PaintPop_Controller& controller) {
    Object* sounds = root.CreateChild("Sounds");
    controller.soundWin = AddSound(*sounds, "Win", "win", world);
    controller.soundLose = AddSound(*sounds, "Lose", "fail", world);
    controller.soundMoveToDisk = AddSound(*sounds, "MoveToDisk", "pp_move", world);
    controller.soundRainbowAttackWasFilled =
        AddSound(*sounds, "RainbowFilled", "pp_rainbow_ready", world);
    controller.soundRainbowAttackActivated =
        AddSound(*sounds, "RainbowAttack", "pp_rainbow_attack", world);
    controller.soundDiskCreated = AddSound(*sounds, "DiskCreated", "pp_disk_appear", world);
    controller.fireworksSound = AddSound(*sounds, "Fireworks", "crystal", world);
}

// A file that can't be opened is logged and gives no value, which tells the caller to keep its
// defaults. An empty file isn't a failure here: it gives an empty text, and the parser has to deal
// with it.
std::optional<std::string> ReadTable(const std::filesystem::path& folder, const char* file) {
    std::ifstream in(folder / file);
    if (!in) {
        engine::log::Error(std::string(file) + ": cannot read \"" + (folder / file).string() +
                           "\"; using the built-in table");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Null, with an error logged, when the game was not registered in this world. Callers must test
// the result before using it.
std::shared_ptr<const PaintPopContent> ContentOf(engine::World& world) {
    if (!world.resources().Has<PaintPopContent>(kContentResource)) {
        engine::log::Error("Zezev Ovo was not registered (RegisterPaintPop)");
        return nullptr;
    }
    return world.resources().Load<PaintPopContent>(kContentResource);
}

void BuildPaintPopGame(engine::World& world, engine::Object& uiRoot, bool alone) {
    const std::shared_ptr<const PaintPopContent> content = ContentOf(world);
    // Leaves before BeginConstruction, so a failed build doesn't leave a batch open.
    if (!content) return;
    const PaintPopArt& art = *content->art;
    // One batch, so every component is made after all the scene values are set.
    world.BeginConstruction();
    Object* root = world.CreateObject("PaintPop3D");
    // Set before anything is built under it, since the camera's aim is worked out in world space.
    // Everything else is placed in the root's own space.
    root->transform().SetLocalPosition(kWorldPlace);
    Object* light = root->CreateChild("Light");
    light->AddComponent<engine::Light>()->intensity = 0.3f;
    light->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(55.0f, -30.0f, 0.0f)));
    Object* floor = root->CreateChild("Floor");
    floor->transform().SetLocalPosition({0.0f, kFloorHeight, 14.0f});
    AddMesh(*floor, art.floor, art.environment.front());
    // Half the floor's width to either side puts a curb along both long edges. They are children
    // of the floor, so 0.09 is measured from its height.
    for (const float side : {-0.5f, 0.5f}) {
        Object* curb = floor->CreateChild("Curb");
        curb->transform().SetLocalPosition({side * kFloorWidth, 0.09f, 0.0f});
        AddMesh(*curb, art.curb, art.environment.back());
    }

    Object* controllerObject = root->CreateChild("PaintPop_Controller");
    auto* controller = controllerObject->AddComponent<PaintPop_Controller>();
    controller->timeShootDelta = content->level.timeShootDelta;
    controller->maxNearValue = content->level.maxNearValue;
    // The colours come before the player, because building the player's camera hands the
    // background's mesh filter to them.
    PaintPop_ColorsController* colors = SetUpColors(*controllerObject, *content);
    controller->pp_colorsController = colors;
    controller->pp_levelController = SetUpLevel(*root, *content);
    controller->disk = BuildDisk(*root, *content);
    controller->player = BuildPlayer(*root, *content, *colors);

    auto* secondChance = controllerObject->AddComponent<PaintPop_TBI>();
    secondChance->itemIndex = kSecondChanceItem;
    secondChance->timeBetweenOperations = kSecondChanceCooldown;
    secondChance->available = true;
    // The two point at each other: the second chance reaches the game through this field, and the
    // controller reaches it through paintPop_TBI.
    secondChance->game = controller;
    controller->paintPop_TBI = secondChance;

    auto* bullets =
        controllerObject->CreateChild("Bullets")->AddComponent<PaintPop_BulletsController>();
    // Bullets are made from a template by name, so RegisterPaintPopTemplates must have run in this
    // world; RegisterPaintPop sees to that before it registers the scene.
    bullets->bulletTemplate = kBulletTemplate;
    bullets->maxBullet = kBulletPool;
    BuildSplashes(*controllerObject, art);
    // Hung under the player, so the fireworks go off beside whichever disk it has reached.
    BuildFireworks(*controller->player->gameObject().CreateChild("Effects"), *controller, art);
    BuildSounds(world, *root, *controller);
    // Comes last, as the screen writes its widgets into the finished controller and binds buttons
    // to it. It is still inside the batch, so its components start together with the scene's.
    BuildPaintPopScreen(world, uiRoot, *controller, *content, alone);
    world.EndConstruction();
}

// Reads the tables, then adds the content, the templates and the scene, in that order, since
// building the scene looks up the first two. A table that can't be read leaves the defaults of
// PaintPopContent in place.
void RegisterPaintPop(engine::World& world, const std::filesystem::path& dataFolder,
                      PaintPopSceneOptions options) {
    auto content = std::make_shared<PaintPopContent>();
    if (auto text = ReadTable(dataFolder, kLevelTableFile)) {
        content->level = ParseLevelTable(*text, kLevelTableFile);
    }
    if (auto text = ReadTable(dataFolder, kSkinTableFile)) {
        content->skins = ParseSkinTable(*text, kSkinTableFile);
    }
    // The world's resources outlive the content they hold.
    content->art = minigame::MadeOnFirstUse<PaintPopArt>(
        [resources = &world.resources(), level = content->level, skins = content->skins] {
            // Works on copies of the tables captured above, so both must be parsed before this
            // point. Capturing the content itself would make it own its art and the art's maker
            // own it, and neither would be released.
            return MakePaintPopArt(*resources, level, skins);
        });
    world.resources().Add<PaintPopContent>(kContentResource, content);
    RegisterPaintPopTemplates(world, content);

    // The options are captured by value, because this runs when the scene is loaded, long after
    // RegisterPaintPop has returned.
    world.scenes().Register(kPaintPopScene, -1, [options](engine::World& w, engine::Scene&) {
        Object* ui = w.CreateObject("PaintPop UI Root");
        ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        // Over the main scene the wallet is there already; alone, the scene brings its own.
        const bool alone = !core::WalletApi::Instance();
        // The test is made before whenAlone runs, so the flag stays true even if that call brings
        // in a wallet. The call comes ahead of the build, so the game finds what it sets up.
        if (alone && options.whenAlone) options.whenAlone(w);
        BuildPaintPopGame(w, *ui, alone);
    });
}

}  // namespace paint_pop
