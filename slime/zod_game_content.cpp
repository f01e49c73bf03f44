/*
 * Builds the play screen's pickups, decorations and star model from code instead of loading asset
 * files. RegisterPlayScreenContent is the entry point: it files builder functions and painted
 * sprites under resource keys and returns the decoration names, and the builders run later, on the
 * root of an object being made. Small coverage functions are painted into white textures and
 * wrapped as sprites, while solid shapes come from mesh helpers. The builders draw on one set of
 * materials and meshes from PlayScreenArt, which is made once and shared.
 */
#include "slime/zod_game_content.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "slime/coin.h"
#include "slime/swimming_object.h"

namespace slime::content {
namespace {

using engine::Object;
using Shape = std::function<float(glm::vec2)>;  // coverage 0 … 1 at a point in [-1, 1]²

std::shared_ptr<engine::Material> Lit(const std::string& name, glm::vec4 colour, float gloss,
                                      glm::vec4 emission = glm::vec4(0, 0, 0, 1)) {
    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kLit));
    material->name = name;
    material->SetColor(engine::Material::kColor, colour);
    material->SetFloat("_Glossiness", gloss);
    material->SetColor("_EmissionColor", emission);
    return material;
}

// Mesh and material are held by shared pointer, so objects built from the same art use the same
// instances, and changing one of those changes the look of them all.
void AddMesh(Object& object, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// A picture of `size` pixels, white where the shape covers it, with a soft edge.
std::shared_ptr<engine::Texture2D> Paint(int size, const Shape& shape) {
    auto texture = engine::Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres and maps them to -1 to 1. At size 64 the first column lies at
            // -0.984 and the last at 0.984, so shapes stay centred.
            const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            texture->SetPixel(x, y, {1, 1, 1, std::clamp(shape(p), 0.0f, 1.0f)});
        }
    }
    texture->Apply();
    return texture;
}

float Edge(float distanceInside) {
    // Coverage rises from 0 at the outline to 1 about 0.042 units inside it, which is roughly 1.3
    // pixels of a 64-pixel picture. Points outside have a negative distance and clamp to 0.
    return std::clamp(distanceInside * 24.0f, 0.0f, 1.0f);
}

float Disc(glm::vec2 p, float r) {
    return Edge(r - glm::length(p));
}

// Distance-like coverage of a five-pointed star of outer radius r.
float StarShape(glm::vec2 p, float r) {
    // The quarter turn puts angle zero, and with it one tip, towards negative y.
    const float angle = std::atan2(p.y, p.x) + std::numbers::pi_v<float> / 2;
    const float sector = 2 * std::numbers::pi_v<float> / 5;
    // Folds the full circle into one arm, giving an angle from -36 to 36 degrees measured from the
    // nearest tip. The absolute value keeps fmod from returning negative results, and the star is
    // mirrored about angle zero, so it does not alter the shape.
    const float a = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
    // The cosine is 1 at a tip and 0 midway between two tips, so the outline runs from r down to
    // 0.45 r: 0.95 and about 0.43 for the stars painted here. The sixth power narrows the arms.
    const float reach = r * (0.45f + 0.55f * std::pow(std::abs(std::cos(a * 2.5f)), 6.0f));
    return Edge(reach - glm::length(p));
}

std::shared_ptr<engine::Sprite> NamedSprite(std::shared_ptr<engine::Texture2D> texture,
                                            const std::string& name) {
    // Using the texture's width as pixels per unit makes each sprite one unit wide, whether it was
    // painted at 32 or 64 pixels. The pivot is the centre.
    auto sprite = engine::Sprite::Create(
        texture,
        {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        {0.5f, 0.5f}, static_cast<float>(texture->width()));
    sprite->name = name;
    return sprite;
}

// The flat decorations by catalogue number: glitter and beads, and the mini dots 110 to 119 that
// the game tints itself.
std::vector<std::string> RegisterFlatSprites(engine::World& world) {
    // The position in this list is the catalogue number, so a shape added anywhere but the end
    // renumbers those after it. Taking the minimum of two coverages intersects them: the second
    // entry keeps what is inside 0.9 and outside 0.5, a ring.
    const std::vector<Shape> shapes = {
        [](glm::vec2 p) { return Disc(p, 0.9f); },
        [](glm::vec2 p) { return std::min(Disc(p, 0.9f), Edge(glm::length(p) - 0.5f)); },
        [](glm::vec2 p) { return StarShape(p, 0.95f); },
        [](glm::vec2 p) {  // a heart
            const glm::vec2 q(std::abs(p.x), p.y * 1.1f + 0.15f);
            return std::max(Disc(q - glm::vec2(0.4f, 0.25f), 0.45f),
                            Edge(0.75f - (q.x + std::max(-q.y, 0.0f) * 1.0f) -
                                 std::max(-q.y - 0.8f, 0.0f) * 4));
        },
        [](glm::vec2 p) {  // a four-pointed sparkle
            // The root of the product is zero along both axes and grows between them. The arms
            // therefore run along the axes to the picture's edge, while on the diagonals the
            // coverage ends about 0.19 from the centre on each axis.
            const glm::vec2 q = glm::abs(p);
            return Edge(0.12f - std::sqrt(q.x * q.y) - 0.08f * std::max(q.x, q.y) + 0.08f);
        },
    };
    // Indexed by catalogue number, so the entries from 5 to 109 stay empty and a reader of the
    // list has to skip them.
    std::vector<std::string> names(120);
    for (size_t n = 0; n < shapes.size(); ++n) {
        names[n] = std::to_string(n);
        world.resources().Add(kFlatSpritesFolder + names[n],
                              NamedSprite(Paint(64, shapes[n]), names[n]));
    }
    for (int n = 110; n <= 119; ++n) {
        // The dots grow with their number, from a radius of 0.55 for 110 to 0.91 for 119.
        const float r = 0.55f + 0.04f * static_cast<float>(n - 110);
        names[static_cast<size_t>(n)] = std::to_string(n);
        world.resources().Add(kFlatSpritesFolder + names[static_cast<size_t>(n)],
                              NamedSprite(Paint(32, [r](glm::vec2 p) { return Disc(p, r); }),
                                          names[static_cast<size_t>(n)]));
    }
    return names;
}

// A five-pointed star in the x-z plane, thick along y, with faceted faces.
std::shared_ptr<engine::Mesh> StarMesh(float outer, float inner, float thickness) {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;
    const glm::vec3 up(0, thickness / 2, 0);
    // Ten points at steps of 36 degrees, starting on positive z. Even ones are tips and odd ones
    // notches.
    auto rim = [&](int i) {
        const float angle =
            std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        return glm::vec3(std::cos(angle) * r, 0, std::sin(angle) * r);
    };
    // Each triangle gets three vertices of its own, 60 in all for the star. Sharing them would let
    // RecalculateNormals average neighbouring faces and round off the facets.
    auto triangle = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        for (const glm::vec3& v : {a, b, c}) {
            triangles.push_back(static_cast<uint32_t>(vertices.size()));
            vertices.push_back(v);
        }
    };
    for (int i = 0; i < 10; ++i) {
        // The remainder joins the last point to the first and closes the outline.
        const glm::vec3 a = rim(i), b = rim((i + 1) % 10);
        triangle(up, b, a);
        // The rim points are swapped against the upper face, so the two faces point in opposite
        // directions. Both meet at the rim at height zero, so the star is thickest in the middle
        // and needs no side walls.
        triangle(-up, a, b);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

struct Art {
    std::shared_ptr<engine::Material> gold, crystal, starGold, sparkle, flat;
    std::shared_ptr<engine::Mesh> coin, gem, star;
};

const Art& PlayScreenArt() {
    // Built on the first call and kept until the program ends. The registered builders rely on
    // that, since they hold references to this object.
    static const Art art = [] {
        Art made;
        made.gold = Lit("SlimeCoin", {1.0f, 0.74f, 0.16f, 1}, 0.85f, {0.3f, 0.18f, 0.0f, 1});
        made.crystal = Lit("SlimeCrystal", {0.4f, 0.85f, 1.0f, 1}, 0.95f, {0.1f, 0.3f, 0.5f, 1});
        // After the see-through slime, so a pickup is never lost under its skin.
        for (const auto& pickup : {made.gold, made.crystal}) {
            pickup->SetRenderQueue(engine::render_queue::kTransparent + 10);
        }
        made.starGold = Lit("BonusStar", {1.0f, 0.7f, 0.1f, 1}, 0.9f, {0.18f, 0.1f, 0.0f, 1});
        made.sparkle = std::make_shared<engine::Material>(std::string(engine::shaders::kParticle));
        made.sparkle->name = "SlimeSparkle";
        made.sparkle->SetTexture(engine::Material::kMainTex,
                                 Paint(64, [](glm::vec2 p) { return StarShape(p, 0.95f); }));
        made.sparkle->SetBlendMode(engine::BlendMode::Transparent);
        made.flat = std::make_shared<engine::Material>(std::string(engine::shaders::kSprite));
        made.flat->name = "SlimeFlatDecoration";
        made.flat->SetBlendMode(engine::BlendMode::Transparent);
        made.coin = std::make_shared<engine::Mesh>(engine::MakeCylinder(0.9f, 0.2f, 32));
        made.gem = std::make_shared<engine::Mesh>(engine::MakeOctahedron(0.6f, 0.95f));
        // The inner radius is 0.45 of the outer, the same proportion as the painted star of the
        // sparkles.
        made.star = StarMesh(1.0f, 0.45f, 0.3f);
        return made;
    }();
    return art;
}

// Sets what all sparkle effects have in common: the star picture, a spherical source and a fade
// from opaque to clear. Callers still have to set lifetime, speed, size, emission and radius.
engine::ParticleSystem* AddSparkles(Object& object, const Art& art) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    object.AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(art.sparkle);
    particles->shape.shape = engine::ParticleShape::Sphere;
    particles->colorOverLifetime.enabled = true;
    particles->colorOverLifetime.color = engine::Gradient({1, 1, 1, 1}, {1, 1, 1, 0});
    particles->sizeOverLifetime.enabled = true;
    return particles;
}

// A pickup: it rides on its vertex, turns slowly and is taken by a finger on that vertex.
void BuildPickup(Object& root, const std::shared_ptr<engine::Mesh>& mesh,
                 const std::shared_ptr<engine::Material>& material, bool isCrystal) {
    auto* swimming = root.AddComponent<SwimmingObject>();
    swimming->customRotate = {0, 90, 0};
    auto* coin = root.AddComponent<Coin>();
    coin->isCrystal = isCrystal;
    // This is the key under which RegisterPlayScreenContent files BuildBurst, so the two have to
    // stay the same.
    coin->collectEffect = kPickupBurst;
    // Lifted off the surface so the slime's skin does not cut it in half.
    Object* model = root.CreateChild("Model");
    model->transform().SetLocalPosition({0, 0.6f, 0});
    AddMesh(*model, mesh, material);
    engine::ParticleSystem* glint = AddSparkles(*root.CreateChild("Glint"), PlayScreenArt());
    glint->main.startLifetime = engine::MinMaxCurve::Between(0.5f, 0.9f);
    glint->main.startSpeed = engine::MinMaxCurve::Between(0.1f, 0.4f);
    glint->main.startSize = engine::MinMaxCurve::Between(0.25f, 0.5f);
    // At five a second and a life of 0.5 to 0.9 seconds, about three or four sparkles are visible
    // at a time.
    glint->emission.rateOverTime = 5;
    glint->shape.radius = 0.8f;
}

void BuildBurst(Object& root) {
    engine::ParticleSystem* burst = AddSparkles(root, PlayScreenArt());
    burst->main.looping = false;
    burst->main.duration = 0.5f;
    burst->main.startLifetime = engine::MinMaxCurve::Between(0.35f, 0.7f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(1.5f, 3.5f);
    burst->main.startSize = engine::MinMaxCurve::Between(0.3f, 0.6f);
    burst->main.startColor = glm::vec4(1.0f, 0.9f, 0.5f, 1);
    // No steady emission: the 14 to 18 sparkles all come from the single burst at time zero. The
    // last of them can live 0.7 seconds, longer than the duration of 0.5, so removing the object
    // at the end of the duration would cut some off.
    burst->emission.rateOverTime = 0;
    burst->emission.bursts = {{0.0f, 14, 18, 1, 0.01f}};
    burst->shape.radius = 0.3f;
}

void BuildFlat(Object& root, const Art& art) {
    // No sprite is set here; the pictures are registered separately under kFlatSpritesFolder, and
    // the object shows one once it has been assigned.
    root.AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(art.flat);
    auto* swimming = root.AddComponent<SwimmingObject>();
    swimming->isNeedRotate = false;
}

// The 3-D decorations: beads, rings and little cubes that tumble inside the slime.
std::vector<std::string> RegisterObjects(engine::World& world) {
    struct Model {
        std::string name;
        std::shared_ptr<engine::Mesh> mesh;
        glm::vec4 colour;
    };
    // Each name serves as the template key, the icon key and the returned name, so renaming an
    // entry changes all three.
    const std::vector<Model> models = {
        {"Bead", std::make_shared<engine::Mesh>(engine::MakeSphere(0.35f, 16, 10)), {1, 1, 1, 1}},
        {"Pearl",
         std::make_shared<engine::Mesh>(engine::MakeSphere(0.28f, 16, 10)),
         {1, 0.93f, 0.85f, 1}},
        {"Ring",
         std::make_shared<engine::Mesh>(engine::MakeTorus(0.35f, 0.1f, 20, 8)),
         {0.55f, 0.8f, 1, 1}},
        {"Cube",
         std::make_shared<engine::Mesh>(engine::MakeBox(glm::vec3(0.45f))),
         {1, 0.6f, 0.8f, 1}},
        {"Star", StarMesh(0.45f, 0.2f, 0.16f), {1, 0.85f, 0.3f, 1}},
    };
    std::vector<std::string> names;
    for (const Model& m : models) {
        auto material = Lit("SlimeDecor_" + m.name, m.colour, 0.8f);
        // The model and material are captured by value because the list is gone by the time the
        // template runs. The objects of one kind still share a mesh and a material, as the copies
        // are of pointers.
        world.resources().RegisterTemplate(kObjectsFolder + m.name, [m, material](Object& root) {
            auto* swimming = root.AddComponent<SwimmingObject>();
            swimming->timeChangeRotate = 1.5f;
            swimming->speedRotate = 0.6f;
            AddMesh(root, m.mesh, material);
        });
        // The icon is the same plain white disc for each kind, so the names alone tell them apart.
        world.resources().Add(
            kObjectIconsFolder + m.name,
            NamedSprite(Paint(64, [](glm::vec2 p) { return Disc(p, 0.8f); }), m.name));
        names.push_back(m.name);
    }
    return names;
}

}  // namespace

DecorationNames RegisterPlayScreenContent(engine::World& world) {
    const Art& art = PlayScreenArt();
    // Capturing art by reference is sound because it refers to the static object in PlayScreenArt,
    // not to a local copy.
    world.resources().RegisterTemplate(
        kCoinTemplate, [&art](Object& root) { BuildPickup(root, art.coin, art.gold, false); });
    world.resources().RegisterTemplate(
        kCrystalTemplate, [&art](Object& root) { BuildPickup(root, art.gem, art.crystal, true); });
    world.resources().RegisterTemplate(kPickupBurst, [](Object& root) { BuildBurst(root); });
    world.resources().RegisterTemplate(kFlatTemplate,
                                       [&art](Object& root) { BuildFlat(root, art); });
    // Both lists have the same type, so swapping them would compile without complaint; the order
    // has to match the fields of DecorationNames, solid objects first.
    return {RegisterObjects(world), RegisterFlatSprites(world)};
}

// Builds the star directly under the parent instead of registering a template. The returned
// pointer refers to a child of that parent, so it should not be used after the parent is gone.
engine::Object* AddStarModel(engine::World&, engine::Object& parent) {
    const Art& art = PlayScreenArt();
    Object* star = parent.CreateChild("Star3D");
    star->transform().SetLocalScale(glm::vec3(0.85f));
    AddMesh(*star, art.star, art.starGold);
    engine::ParticleSystem* twinkle = AddSparkles(*star->CreateChild("Twinkle"), art);
    twinkle->main.startLifetime = engine::MinMaxCurve::Between(0.6f, 1.2f);
    twinkle->main.startSpeed = engine::MinMaxCurve::Between(0.2f, 0.6f);
    twinkle->main.startSize = engine::MinMaxCurve::Between(0.2f, 0.45f);
    twinkle->emission.rateOverTime = 8;
    // Slightly wider than the star's outer radius of 1, so some sparkles appear beyond its tips.
    twinkle->shape.radius = 1.1f;
    return star;
}

}  // namespace slime::content
