// The glass game in a scene: its world (camera, glasses, spout, pen, the parents of lines, drops
// and levels), the controllers with their tuning, and the registration of the "HG" scene.
#include <cmath>

#include "core/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "games/common/mini_game_button.h"
#include "games/common/mini_game_outside.h"
#include "games/glass/glass_art.h"
#include "games/glass/glass_content.h"
#include "games/glass/glass_content_parts.h"
#include "games/glass/glass_levels.h"
#include "games/glass/glass_screen.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_draw.h"
#include "games/glass/hg_glass.h"
#include "games/glass/hg_tube.h"
#include "games/glass/hg_tube_sprite.h"
#include "games/glass/hg_water_controller.h"

namespace glass {
namespace {

using engine::Object;

// The shop's palettes until the shop exists: the first of each is the one played.
const std::vector<HG_Colors>& LinePalettes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid wherever it is held.
    static const std::vector<HG_Colors> palettes = {
        {{{0.36f, 0.3f, 0.62f, 1},
          {0.45f, 0.36f, 0.75f, 1},
          {0.3f, 0.42f, 0.7f, 1},
          {0.5f, 0.3f, 0.6f, 1}}},
        {{{0.95f, 0.35f, 0.45f, 1}, {1.0f, 0.6f, 0.3f, 1}, {0.95f, 0.8f, 0.3f, 1}}},
        {{{0.2f, 0.6f, 0.45f, 1}, {0.3f, 0.7f, 0.4f, 1}}},
    };
    return palettes;
}

// Kept the same way as LinePalettes. The palettes may differ in length: these hold three, five and
// one colours, so a reader must go by each vector's size.
const std::vector<HG_Colors>& DropPalettes() {
    static const std::vector<HG_Colors> palettes = {
        {{{0.25f, 0.6f, 1.0f, 1}, {0.35f, 0.7f, 1.0f, 1}, {0.2f, 0.5f, 0.95f, 1}}},
        {{{1.0f, 0.45f, 0.6f, 1},
          {0.7f, 0.45f, 1.0f, 1},
          {0.35f, 0.8f, 1.0f, 1},
          {0.45f, 0.9f, 0.5f, 1},
          {1.0f, 0.85f, 0.3f, 1}}},
        {{{0.4f, 0.85f, 0.45f, 1}}},
    };
    return palettes;
}

// Also moves the whole object to the given layer, overwriting a layer set earlier. BuildGlass
// therefore passes kGlassLayer for the skin, while the other callers accept the default
// kDecorLayer.
engine::SpriteRenderer* AddSprite(Object& object, std::shared_ptr<engine::Sprite> sprite,
                                  glm::vec4 color, int layer = kDecorLayer) {
    object.SetLayer(layer);
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = color;
    return renderer;
}

// The source sits on a child named after the clip, and the same name gives the resource path:
// "squish_soft" becomes "Sounds/squish_soft". With playOnAwake off, nothing is heard until the
// component that receives the pointer plays it.
engine::AudioSource* AddSound(Object& parent, const std::string& name, engine::World& world,
                              bool loop) {
    auto* source = parent.CreateChild(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetLoop(loop);
    const std::string path = "Sounds/" + name;
    // Without the generated sounds (tests, tools) the game plays silently.
    if (world.resources().Has<engine::AudioClip>(path)) {
        source->SetClip(world.resources().Load<engine::AudioClip>(path));
    }
    // The source is returned even when it has no clip, so callers can store the pointer without a
    // test of their own.
    return source;
}

// Each wall is a child with its own box, handed to the composite collider on the glass, so the
// walls belong to the one body of the glass. BuildGlass adds that body and composite before it
// calls this.
void AddWall(Object& glass, const char* name, glm::vec2 center, glm::vec2 size) {
    Object* wall = glass.CreateChild(name);
    wall->SetLayer(kGlassLayer);
    wall->transform().SetLocalPosition(glm::vec3(center, 0));
    auto* box = wall->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetUsedByComposite(true);
}

// The origin is the middle of the foot's underside, so a level's marker gives the point on which
// the glass stands. The foot is centred at t / 2 and the sides at h / 2, which puts all lower
// edges at y = 0.
HG_Glass* BuildGlass(Object& parent, const char* name) {
    Object* object = parent.CreateChild(name);
    object->SetLayer(kGlassLayer);
    auto* glass = object->AddComponent<HG_Glass>();
    glass->rb = object->AddComponent<engine::Rigidbody2D>();
    glass->rb->SetMass(kGlassMass);
    // Static while the player draws, so the glass stays where the level put it.
    // HG_Controller::FirstCurveWasCreated later calls SetEnablePhysics(true) on it.
    glass->rb->SetBodyType(engine::RigidbodyType2D::Static);
    glass->coll = object->AddComponent<engine::CompositeCollider2D>();
    const float w = kGlassSize.x, h = kGlassSize.y, t = kGlassWall;
    AddWall(*object, "Foot", {0, t / 2}, {w, t});
    // The sides are drawn in by half a wall so that their outer faces end flush with the foot.
    // With a width of 1 and a wall of 0.1 the centres would be at -0.45 and 0.45 and the faces at
    // -0.5 and 0.5.
    AddWall(*object, "Left", {-(w - t) / 2, h / 2}, {t, h});
    AddWall(*object, "Right", {(w - t) / 2, h / 2}, {t, h});
    // The check points are empty children, so they move and turn with the glass when physics tips
    // it over.
    for (glm::vec2 point : kCheckPoints) {
        Object* check = object->CreateChild("Check");
        check->transform().SetLocalPosition(glm::vec3(point, 0));
        glass->checkPoints.push_back(check);
    }
    // In front of the water, so the drops show through the glass.
    Object* skin = object->CreateChild("Skin");
    // The camera stands at z = -10 and looks towards positive z, so a smaller z is nearer to it.
    skin->transform().SetLocalPosition(glm::vec3(0, 0, -0.2f));
    glass->spriteRendererSkin =
        AddSprite(*skin, Art().glassSkins.front(), glm::vec4(1), kGlassLayer);
    glass->skins = Art().glassSkins;
    // With no marker the glass starts out of play. HG_Controller::ResetLevel places it once a
    // level is loaded.
    glass->ResetGlass(nullptr);
    return glass;
}

// The three parts are stacked by z: the pipe at 0, the band just in front of it at -0.01, the
// stream in front of both at -0.5. The tube keeps pointers only to the band and the stream, the
// parts it changes.
HG_Tube* BuildTube(Object& parent) {
    Object* object = parent.CreateChild("Tube");
    object->SetLayer(kDecorLayer);
    auto* tube = object->AddComponent<HG_Tube>();
    Object* pipe = object->CreateChild("Pipe");
    AddSprite(*pipe, Art().spout, glm::vec4(1));
    Object* band = object->CreateChild("Band");
    band->transform().SetLocalPosition(glm::vec3(0, 0, -0.01f));
    auto* bandSprite = band->AddComponent<HG_TubeSprite>();
    bandSprite->spriteRenderer = AddSprite(*band, Art().spoutBand, glm::vec4(1));
    tube->tubeSprites.push_back(bandSprite);
    Object* stream = object->CreateChild("Stream");
    stream->transform().SetLocalPosition(glm::vec3(0, 0, -0.5f));
    // Alpha 0 keeps the stream invisible as built. Its renderer goes into tweensAlpha, so it can
    // be faded without touching the colour given here.
    tube->tweensAlpha.push_back(AddSprite(*stream, Art().stream, glm::vec4(0.45f, 0.7f, 1, 0)));
    return tube;
}

// Makes a single burst that stays idle until HG_Controller::ShowFireworks plays it. The same
// object can be played again on every win, because it neither loops nor starts by itself.
engine::ParticleSystem* BuildFireworks(Object& parent, glm::vec2 at) {
    Object* object = parent.CreateChild("Fireworks");
    object->SetLayer(kDecorLayer);
    object->transform().SetLocalPosition(glm::vec3(at, -1.0f));
    // Turning by -90 degrees about x points the local z axis, along which the cone emits, straight
    // up the screen.
    object->transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(-90, 0, 0)));
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    object->AddComponent<engine::ParticleSystemRenderer>();
    burst->main.looping = false;
    burst->main.playOnAwake = false;
    burst->main.duration = 1.5f;
    // The longest particle lives 1.4 seconds and all of them start at time 0, so the show is over
    // before the 1.6 seconds that HG_Controller::WinRoutine waits have passed.
    burst->main.startLifetime = engine::MinMaxCurve::Between(0.9f, 1.4f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(3.0f, 6.0f);
    burst->main.startSize = engine::MinMaxCurve::Between(0.08f, 0.18f);
    burst->main.startColor = engine::MinMaxGradient::Between(glm::vec4(1.0f, 0.4f, 0.6f, 1.0f),
                                                             glm::vec4(1.0f, 0.9f, 0.3f, 1.0f));
    burst->main.gravityModifier = 0.8f;
    burst->main.simulationSpace = engine::ParticleSpace::World;
    // No steady emission: all 60 particles come from the burst at time 0.
    burst->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    burst->emission.bursts = {engine::ParticleBurst{0.0f, 60, 60, 1, 0.01f}};
    burst->shape.shape = engine::ParticleShape::Cone;
    burst->shape.angle = 30.0f;
    burst->shape.radius = 0.3f;
    return burst;
}

}  // namespace

// Creates the objects first, then the controllers, and connects them by pointers.
// HG_Controller::Start loads a level and resets the glasses, the tube and the drawing through
// these fields, so every field has to be set here before Start runs. Everything except the screen
// hangs under one root.
void BuildGlassGame(engine::World& world, const GlassSceneOptions& options) {
    Object* root = world.CreateObject("GlassGame");

    Object* cameraObject = root->CreateChild("GlassCamera");
    cameraObject->transform().SetLocalPosition(glm::vec3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Only a starting value: HG_Controller::SetLevelSize replaces it with the size of the level
    // that is loaded.
    camera->orthographicSize = 5.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 50.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = glm::vec4(0.9f, 0.92f, 0.95f, 1);
    camera->depth = 20.0f;
    camera->cullingMask = kGameLayers;
    Object* background = root->CreateChild("Background");
    // With the camera at z = -10 and clip planes at 0.1 and 50, things between z = -9.9 and z = 40
    // are visible. At 8 the background is behind the whole playfield and well inside that range.
    background->transform().SetLocalPosition(glm::vec3(0, 0, 8));
    background->transform().SetLocalScale(glm::vec3(30, 15, 1));
    AddSprite(*background, Art().background, glm::vec4(1));

    Object* levels = root->CreateChild("Levels");
    Object* curves = root->CreateChild("Curves");
    // Far below everything the level shows and far from any glass, parked or not.
    Object* drops = root->CreateChild("Drops");
    drops->transform().SetLocalPosition(glm::vec3(0, -60, 0));

    Object* controllers = root->CreateChild("Controllers");
    auto* water = controllers->AddComponent<HG_WaterController>();
    water->dropTemplate = kDropTemplate;
    water->dropsParent = drops;
    // The pool and the limit on drops take the same number, so a change of options.poolSize moves
    // both together.
    water->poolSize = options.poolSize;
    water->maxDrop = options.poolSize;
    water->pourForce = 15.0f;
    // A squared length, 0.1 * 0.1 = 0.01, to be compared with another squared length. To change
    // the distance, change both factors.
    water->checkFillSqrMagn = 0.1f * 0.1f;
    water->colorsPresets = DropPalettes();
    water->soundWater = AddSound(*controllers, "squish_bubbly", world, true);

    auto* draw = controllers->AddComponent<HG_Draw>();
    draw->curveTemplate = kCurveTemplate;
    draw->segmentTemplate = kSegmentTemplate;
    draw->curvesParent = curves;
    draw->maxDistance = kMaxInk;
    draw->raycastMask = kDrawBlockingMask;
    draw->colorsPresets = LinePalettes();
    draw->soundMel = AddSound(*controllers, "squish_soft", world, true);
    Object* pen = root->CreateChild("Pen");
    // The pen at -2 lies in front of the gray line at -1, and both lie in front of the lines,
    // whose parent is at z = 0.
    pen->transform().SetLocalPosition(glm::vec3(0, 0, -2));
    pen->transform().SetLocalScale(glm::vec3(0.8f));
    AddSprite(*pen, Art().pen, glm::vec4(1));
    draw->pen = pen;
    Object* grey = root->CreateChild("GrayLine");
    grey->transform().SetLocalPosition(glm::vec3(0, 0, -1));
    AddSprite(*grey, Art().box, glm::vec4(0.45f, 0.45f, 0.5f, 0.6f));
    draw->grayLine = grey;

    auto* controller = controllers->AddComponent<HG_Controller>();
    // Levels are instantiated under this parent. HG_Controller destroys only the level object, so
    // the parent remains for the next one.
    controller->levelParent = levels;
    controller->maxLevel = options.maxLevel;
    // Seconds from the first line to a loss. UpdateTimer shows the countdown during the last
    // three.
    controller->timeGame = 15.0f;
    // Change of the black screen's alpha per second, so a full fade takes 1 / 3 of a second. It
    // must stay above zero, or the fade loops would not end.
    controller->bsSpeed = 3.0f;
    controller->camerasForResize.push_back(camera);
    controller->glass = BuildGlass(*root, "Glass");
    // Both glasses exist for every level. A level without a second marker makes ResetLevel pass
    // null to this one, which keeps it out of play.
    controller->glass2 = BuildGlass(*root, "Glass2");
    controller->tube = BuildTube(*root);
    // The water controller and the game's controller work on the same tube, so it has to be built
    // before this line.
    water->tube = controller->tube;
    controller->fireworksParticles.push_back(BuildFireworks(*root, {-1.5f, -4.5f}));
    controller->fireworksParticles.push_back(BuildFireworks(*root, {1.5f, -4.5f}));
    // Comes last because it writes widget pointers into the controller and the drawing component,
    // and its buttons call the controller.
    BuildGlassScreen(world, *controller, *draw);
}

void RegisterGlass(engine::World& world, const std::filesystem::path& dataFolder,
                   GlassSceneOptions options,
                   std::function<void(engine::World&)> servicesWhenAlone) {
    // The table is read once, at registration. Opening the scene later doesn't touch the folder.
    RegisterGlass(world, ReadLevelTable(dataFolder), options, std::move(servicesWhenAlone));
}

// Registers the shared templates and one template per level before the scene, because the running
// game instantiates them by name.
void RegisterGlass(engine::World& world, const LevelTable& table, GlassSceneOptions options,
                   std::function<void(engine::World&)> servicesWhenAlone) {
    RegisterGlassTemplates(world);
    for (const LevelData& level : table.levels) RegisterLevelTemplate(world, level);
    // Must come before the registration below, since the scene's builder captures a copy of
    // options. A table whose maxLevel is 0 leaves the caller's value in force.
    if (table.maxLevel > 0) options.maxLevel = table.maxLevel;
    world.scenes().Register(
        kGlassScene, -1,
        [options, alone = std::move(servicesWhenAlone)](engine::World& w, engine::Scene&) {
            // The services come first, so they exist when the game's components are built. An
            // empty function is skipped, which suits a caller that already has them.
            if (alone) alone(w);
            BuildGlassGame(w, options);
        });
}

// Builds the entry button in another screen's UI. It needs no part of the game itself, only the
// art and the scene name under which RegisterGlass registered the builder.
engine::Object* BuildGlassButton(engine::World& world, engine::Object& uiRoot) {
    // A round button like the helix game's, beside it at the foot of the screen.
    engine::Button* button = core::AddButton(uiRoot, "HG_BtnGame", Art().disc, {0, 0}, {112, 112},
                                             20, glm::vec4(0.45f, 0.68f, 1.0f, 1));
    // Measured from the lower right corner of the safe area: 232 units to the left and 112 up, to
    // the button's centre.
    core::PinToSafeArea(*button->target, {1.0f, 0.0f}, {-232.0f, 112.0f});
    core::AddPicture(button->gameObject(), "Glass", Art().glassSkins.front(), {0, 2}, {50, 60}, 22);
    // The disc reaches 56 units below its centre. The caption, 36 high and centred at -76, runs
    // from -58 to -94, so it sits just beneath the disc.
    core::AddText(button->gameObject(), "Caption", minigame::outside::Text("HG_GameName", "Glass"),
                  {0, -76}, {160, 36}, 26, 21);
    button->gameObject().AddComponent<minigame::MiniGameButton>()->scene = kGlassScene;
    (void)world;
    return &button->gameObject();
}

}  // namespace glass
