/*
 * Builds a fixed scene that sets many kinds of drawing side by side: lit, glossy, unlit and
 * vertex-coloured meshes, sprites, particles, a trail, a line and UI widgets. Its panel, coin and
 * ring pictures are computed pixel by pixel, so they need no image files. RegisterReferenceScene
 * gives the world a callback that runs BuildWorld and then BuildUI; the two halves share no
 * objects, only the world they fill.
 */
#include "platform/sdl/reference_scene.h"

#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_registry.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"

namespace platform {
namespace {

using engine::Object;

// Coverage of a rounded rectangle of half size `half` and corner radius `radius` at point p
// (pixels from its centre), anti-aliased over one pixel.
float RoundedRectCoverage(glm::vec2 p, glm::vec2 half, float radius) {
    // q is measured from the centre of the corner's circle. With half 31 and radius 18, the point
    // (31, 0) gives q = (18, -13) and a distance of 0, right on the outline; the centre gives -31,
    // well inside.
    const glm::vec2 q = glm::abs(p) - half + radius;
    const float distance =
        glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    // A pixel centre on the outline gets 0.5, one half a pixel outside gets 0 and one half a pixel
    // inside gets 1.
    return glm::clamp(0.5f - distance, 0.0f, 1.0f);
}

// A white rounded panel with a darker rim, made to be sliced with `border` pixels.
std::shared_ptr<engine::Texture2D> MakePanelPicture(int size, float radius) {
    auto picture = engine::Texture2D::Create(size, size);
    const glm::vec2 half(size * 0.5f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 samples at pixel centres, which keeps the picture symmetric: at size 64,
            // x runs from -31.5 to 31.5.
            const glm::vec2 p = glm::vec2(x, y) + 0.5f - half;
            // The inset of one pixel lets the soft edge fade out within the picture; at size 64
            // the outermost pixels come out fully transparent.
            const float outer = RoundedRectCoverage(p, half - 1.0f, radius);
            // Half size and radius both shrink by 4 from the outer shape, so the corner circles
            // stay concentric and the rim is 4 pixels wide all round. A radius below 4 would turn
            // negative here.
            const float inner = RoundedRectCoverage(p, half - 5.0f, radius - 4.0f);
            const glm::vec3 rgb = glm::mix(glm::vec3(0.75f), glm::vec3(1.0f), inner);
            picture->SetPixel(x, y, {rgb, outer});
        }
    }
    // Apply moves the picture's version, which is what the texture cache compares before it
    // uploads again.
    picture->Apply();
    return picture;
}

// A coin: a gold disc with a lighter face and a star-like glint.
std::shared_ptr<engine::Texture2D> MakeCoinPicture(int size) {
    auto picture = engine::Texture2D::Create(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p = glm::vec2(x, y) + 0.5f - r;
            const float d = glm::length(p);
            // At size 64, r is 32: the disc is opaque up to 30 pixels from the centre and gone at
            // 31.
            const float disc = glm::clamp(r - 1.0f - d, 0.0f, 1.0f);
            const float face = glm::clamp(r * 0.78f - d, 0.0f, 1.0f);
            glm::vec3 rgb =
                glm::mix(glm::vec3(0.85f, 0.55f, 0.1f), glm::vec3(1.0f, 0.8f, 0.25f), face);
            // The glint is a cone that peaks up and to the left of the centre, as rows run bottom
            // up. At size 64 its peak is at (-9.6, 9.6) and it reaches zero 8 pixels away.
            const float glint = std::max(
                0.0f, 1.0f - glm::length(p - glm::vec2(-r * 0.3f, r * 0.3f)) / (r * 0.25f));
            rgb = glm::mix(rgb, glm::vec3(1.0f), glint * 0.8f);
            picture->SetPixel(x, y, {rgb, disc});
        }
    }
    picture->Apply();
    return picture;
}

// A thick ring, for the radial fill.
std::shared_ptr<engine::Texture2D> MakeRingPicture(int size) {
    auto picture = engine::Texture2D::Create(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = glm::length(glm::vec2(x, y) + 0.5f - r);
            // The smaller of the distances to the two edges gives the coverage, which softens
            // both. At size 96 the ring starts at 29.76 pixels from the centre, is opaque from
            // 30.76 to 46 and ends at 47.
            const float ring = glm::clamp(std::min(r - 1.0f - d, d - r * 0.62f), 0.0f, 1.0f);
            picture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, ring});
        }
    }
    picture->Apply();
    return picture;
}

// Each call makes a new material, so a change to one object's colour or blend mode does not reach
// another object.
std::shared_ptr<engine::Material> MakeMaterial(std::string_view shader, glm::vec4 color,
                                               engine::BlendMode blend) {
    auto material = std::make_shared<engine::Material>(std::string(shader));
    material->SetColor(engine::Material::kColor, color);
    material->SetBlendMode(blend);
    return material;
}

// The mesh is taken by value and moved into shared ownership; a caller that passes std::move must
// finish editing its mesh first.
Object* MeshObject(engine::World& world, const char* name, engine::Mesh mesh,
                   std::shared_ptr<engine::Material> material, glm::vec3 position) {
    Object* object = world.CreateObject(name);
    object->transform().SetPosition(position);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<engine::Mesh>(std::move(mesh)));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// Carries the trail round a circle, so the picture at a given frame is always the same.
class Circler : public engine::Component {
public:
    void Update() override {
        // The position is worked out from the world's time and not added up step by step, so the
        // frame rate cannot make it drift. A lap takes 2 * pi / 2.4, about 2.6 seconds.
        const float angle = static_cast<float>(world().time().time) * 2.4f;
        transform().SetPosition(centre + glm::vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
    glm::vec3 centre{0.0f};
    float radius = 0.5f;
};

void BuildWorld(engine::World& world) {
    engine::RenderRegistry::Of(world).settings.ambientLight = {0.35f, 0.35f, 0.4f, 1.0f};

    Object* camera = world.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->transform().SetPosition({0.0f, 2.2f, -6.0f});
    // LookAt depends on where the camera stands, so it has to follow SetPosition.
    camera->transform().LookAt({0.0f, 0.6f, 0.0f});
    auto* view = camera->AddComponent<engine::Camera>();
    view->clearFlags = engine::CameraClearFlags::Skybox;
    view->fieldOfView = 50.0f;

    Object* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    MeshObject(
        world, "Floor", engine::MakeGrid({16.0f, 16.0f}, 4, 4),
        MakeMaterial(engine::shaders::kLit, {0.55f, 0.5f, 0.62f, 1.0f}, engine::BlendMode::Opaque),
        {0.0f, 0.0f, 4.0f});
    Object* box = MeshObject(
        world, "Box", engine::MakeBox({1.0f, 1.0f, 1.0f}),
        MakeMaterial(engine::shaders::kLit, {0.95f, 0.45f, 0.3f, 1.0f}, engine::BlendMode::Opaque),
        {1.9f, 0.5f, 1.5f});
    box->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});

    // No gloss property is set, so BindMaterial's defaults apply, such as a glossiness of 0.75,
    // and there is no bump map.
    auto slime = MakeMaterial(engine::shaders::kSlimeGlossy, {0.35f, 0.85f, 0.55f, 0.7f},
                              engine::BlendMode::Transparent);
    Object* dome =
        MeshObject(world, "Slime", engine::MakeDome(1.1f, 48, 16), slime, {-0.3f, 0.0f, 0.6f});
    dome->transform().SetLocalScale({1.0f, 0.75f, 1.0f});

    MeshObject(
        world, "Unlit ring", engine::MakeTorus(0.45f, 0.12f, 32, 12),
        MakeMaterial(engine::shaders::kUnlit, {0.3f, 0.5f, 1.0f, 1.0f}, engine::BlendMode::Opaque),
        {-2.2f, 0.6f, 1.8f});
    engine::Mesh rainbow = engine::MakeCylinder(0.25f, 0.6f, 24);
    std::vector<glm::vec4> colors;
    for (const glm::vec3& v : rainbow.vertices()) {
        // Colours come from the vertex's own position, one for each vertex and in the same order.
        // With x between -0.25 and 0.25, red runs from 0.25 to 0.75, so nothing is clipped.
        colors.push_back({0.5f + v.x, 0.5f + v.y * 0.8f, 0.5f - v.z, 1.0f});
    }
    rainbow.SetColors(colors);
    MeshObject(
        world, "Vertex colours", std::move(rainbow),
        MakeMaterial(engine::shaders::kVertexColor, glm::vec4(1.0f), engine::BlendMode::Opaque),
        {0.85f, 0.3f, -1.6f});

    // All three coins share this one sprite and its picture; they differ in position and tint.
    auto coin = engine::Sprite::Create(MakeCoinPicture(64));
    for (int i = 0; i < 3; ++i) {
        Object* sprite = world.CreateObject("Coin");
        sprite->transform().SetPosition({-1.1f + 1.1f * i, 2.05f, 0.0f});
        sprite->transform().SetLocalScale(glm::vec3(0.7f));
        auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = coin;
        // Green drops from 1.0 to 0.8 to 0.6, so the coins differ visibly by the renderer's colour
        // alone.
        renderer->color = {1.0f, 1.0f - 0.2f * i, 1.0f, 1.0f};
    }

    Object* sparks = world.CreateObject("Sparks");
    sparks->transform().SetPosition({0.0f, 1.3f, 0.0f});
    sparks->transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* system = sparks->AddComponent<engine::ParticleSystem>();
    system->main.startLifetime = engine::MinMaxCurve::Between(0.6f, 1.2f);
    system->main.startSpeed = engine::MinMaxCurve::Between(1.0f, 2.0f);
    system->main.startSize = engine::MinMaxCurve::Between(0.08f, 0.18f);
    system->main.startColor =
        engine::MinMaxGradient::Between({1.0f, 0.9f, 0.3f, 1.0f}, {1.0f, 0.4f, 0.7f, 1.0f});
    system->main.gravityModifier = 0.3f;
    // At 60 sparks a second, each living 0.6 to 1.2 seconds, about 54 are alive once the flow is
    // steady.
    system->emission.rateOverTime = 60.0f;
    system->shape.angle = 30.0f;
    system->shape.radius = 0.2f;
    sparks->AddComponent<engine::ParticleSystemRenderer>();

    Object* comet = world.CreateObject("Comet");
    auto* circler = comet->AddComponent<Circler>();
    circler->centre = {0.0f, 1.4f, -1.5f};
    circler->radius = 0.7f;
    auto* trail = comet->AddComponent<engine::TrailRenderer>();
    trail->time = 0.8f;
    trail->widthMultiplier = 0.18f;
    // The curve falls from 1 to 0 along the trail, so the width goes from 0.18 through 0.09
    // halfway to nothing at the far end.
    trail->widthCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    trail->colorGradient = engine::Gradient({0.4f, 0.9f, 1.0f, 1.0f}, {0.9f, 0.3f, 1.0f, 0.0f});
    // The comet moves at 0.7 * 2.4 = 1.68 units a second, or 0.028 a frame at 60 frames a second,
    // so at that rate each frame's step exceeds this distance.
    trail->minVertexDistance = 0.02f;
    // The gradient ends at alpha 0, which only shows as a fade when the material blends.
    trail->SetSharedMaterial(
        MakeMaterial(engine::shaders::kParticle, glm::vec4(1.0f), engine::BlendMode::Fade));

    Object* wave = world.CreateObject("Wave");
    auto* line = wave->AddComponent<engine::LineRenderer>();
    std::vector<glm::vec3> points;
    // The inclusive bound gives 25 points for 24 segments, so the last one lands on x = 2.6 and
    // mirrors the first at -2.6.
    for (int i = 0; i <= 24; ++i) {
        const float x = -2.6f + 5.2f * i / 24.0f;
        // Heights run between -0.02 and 0.18, so the troughs dip slightly below y = 0, where the
        // floor is placed.
        points.push_back({x, 0.08f + 0.1f * std::sin(x * 3.0f), -1.6f});
    }
    line->SetPositions(points);
    line->SetWidth(0.05f, 0.12f);
    line->SetColors({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f});
    line->SetSharedMaterial(
        MakeMaterial(engine::shaders::kSprite, glm::vec4(1.0f), engine::BlendMode::Fade));
}

void BuildUI(engine::World& world) {
    Object* ui = world.CreateObject("UI");
    // The UI coordinates below are written for this height; changing it calls for new positions
    // and sizes too.
    ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;

    auto panelPicture = MakePanelPicture(64, 18.0f);
    // The 24-pixel borders enclose the rounded corners, which end 19 pixels in (an inset of 1 plus
    // the radius of 18). Only the plain 16 pixels between them stretch in both directions.
    auto panelSprite = engine::Sprite::Create(panelPicture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f,
                                              glm::vec4(24.0f));
    Object* panel = world.CreateObject("Panel", ui);
    panel->transform().SetLocalPosition({360.0f, 1130.0f, 0.0f});
    auto* background = panel->AddComponent<engine::SpriteWidget>();
    background->sprite = panelSprite;
    background->type = engine::SpriteDrawType::Sliced;
    background->size = {600.0f, 180.0f};
    background->gradient = true;
    background->gradientTop = {1.0f, 0.85f, 0.95f, 1.0f};
    background->gradientBottom = {0.7f, 0.8f, 1.0f, 1.0f};
    background->color = {1.0f, 1.0f, 1.0f, 0.92f};

    // As a child of the panel, the caption moves with it. Its box of 560 by 150 is smaller than
    // the panel's 600 by 180.
    Object* caption = world.CreateObject("Caption", panel);
    auto* label = caption->AddComponent<engine::Label>();
    // The text mixes ASCII with multi-byte UTF-8 and has a line break. A hex escape takes in every
    // hex digit that follows it, so a letter from a to f typed right after one would alter the
    // byte.
    label->text =
        "Squishbox \xE2\x80\x94 slime!\n\xD0\xA1\xD0\xBB\xD0\xB0\xD0\xB9\xD0\xBC "
        "\xD0\xB6\xD0\xB4\xD1\x91\xD1\x82 \xD1\x82\xD0\xB5\xD0\xB1\xD1\x8F";
    label->fontSize = 48.0f;
    label->alignment = engine::TextAlignment::Center;
    label->overflow = engine::LabelOverflow::Shrink;
    label->size = {560.0f, 150.0f};
    label->depth = 1;
    label->color = {0.25f, 0.15f, 0.4f, 1.0f};

    Object* timer = world.CreateObject("Timer", ui);
    timer->transform().SetLocalPosition({620.0f, 160.0f, 0.0f});
    auto* fill = timer->AddComponent<engine::SpriteWidget>();
    fill->sprite = engine::Sprite::Create(MakeRingPicture(96));
    fill->type = engine::SpriteDrawType::Filled;
    fill->fillDirection = engine::FillDirection::Radial360;
    // A fill of 0.7 passes three corners of the outline, so the fan has four triangles and spans
    // 252 degrees.
    fill->SetFillAmount(0.7f);
    fill->size = {150.0f, 150.0f};
    fill->color = {0.3f, 0.95f, 0.5f, 1.0f};

    Object* bar = world.CreateObject("Bar", ui);
    bar->transform().SetLocalPosition({250.0f, 160.0f, 0.0f});
    auto* barFill = bar->AddComponent<engine::SpriteWidget>();
    // The panel's sprite is used again, but as a filled picture, and FilledPicture takes no
    // borders: the whole picture stretches over the bar and is cut at 0.6, which is 240 of its 400
    // units.
    barFill->sprite = panelSprite;
    barFill->type = engine::SpriteDrawType::Filled;
    barFill->fillDirection = engine::FillDirection::Horizontal;
    barFill->SetFillAmount(0.6f);
    barFill->size = {400.0f, 60.0f};
    barFill->color = {1.0f, 0.75f, 0.3f, 1.0f};
}

}  // namespace

void RegisterReferenceScene(engine::World& world) {
    // The callback builds into the world it is handed and captures nothing, so it holds no
    // reference to the world named here.
    world.scenes().Register(kReferenceScene, -1, [](engine::World& w, engine::Scene&) {
        BuildWorld(w);
        BuildUI(w);
    });
}

}  // namespace platform
