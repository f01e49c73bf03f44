/*
 * Builds in code the meshes, materials and textures of one PaintPopArt, borrowing a single sprite
 * from the resources. MakePaintPopArt calls the small builders above it, each of which returns a
 * fresh object. Wedges and wall blocks share RingPiece, which works in radius, degrees and height
 * and leaves the axes to a placement function, while FacetedMesh settles the winding. Paints,
 * floor materials and the background quad start white, because the colours controller sets their
 * colours later.
 */
#include "games/paint_pop/paint_pop_art.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/resources.h"
#include "games/paint_pop/paint_pop_tables.h"

namespace paint_pop {
namespace {

// Triangles with vertices of their own, wound so that each faces the way it is told.
class FacetedMesh {
public:
    // A negative dot product means the corners as given face away from `outward`, and swapping b
    // and c turns the triangle round. Callers can therefore list corners in either direction, and
    // `outward` needs no unit length.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
        for (const glm::vec3& v : {a, b, c}) {
            // The index is taken before the push, so it names the vertex about to be added. With
            // no corner shared, the recalculated normals stay flat on each face.
            triangles_.push_back(static_cast<uint32_t>(vertices_.size()));
            vertices_.push_back(v);
        }
    }
    // The corners must follow the outline, since the quad is split along its a to c diagonal.
    // `inside` has to lie behind the face and not in its plane, or the outward direction means
    // nothing.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside) {
        const glm::vec3 outward = (a + b + c + d) * 0.25f - inside;
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    std::shared_ptr<engine::Mesh> Build() const {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(vertices_);
        mesh->SetTriangles(triangles_);
        mesh->RecalculateNormals();
        return mesh;
    }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> triangles_;
};

// A piece of a ring between two radii and two heights, `halfDegrees` either side of its middle
// direction; `at(radius, degrees, height)` places a point of it.
template <class At>
std::shared_ptr<engine::Mesh> RingPiece(float inner, float outer, float halfDegrees, float bottom,
                                        float top, int steps, At&& at) {
    // Each slice adds four quads and the two ends are closed after the loop: 3 steps give 3 * 4 +
    // 2 = 14 quads, or 28 triangles.
    FacetedMesh mesh;
    const glm::vec3 inside = at((inner + outer) * 0.5f, 0.0f, (bottom + top) * 0.5f);
    for (int i = 0; i < steps; ++i) {
        const float a0 = -halfDegrees + 2 * halfDegrees * static_cast<float>(i) / steps;
        const float a1 = -halfDegrees + 2 * halfDegrees * static_cast<float>(i + 1) / steps;
        // Each face is told outward from the middle of its own slice, so curved faces are too.
        const glm::vec3 slice = at((inner + outer) * 0.5f, (a0 + a1) * 0.5f, (bottom + top) * 0.5f);
        mesh.Quad(at(inner, a0, top), at(outer, a0, top), at(outer, a1, top), at(inner, a1, top),
                  slice);
        mesh.Quad(at(inner, a0, bottom), at(outer, a0, bottom), at(outer, a1, bottom),
                  at(inner, a1, bottom), slice);
        mesh.Quad(at(outer, a0, bottom), at(outer, a1, bottom), at(outer, a1, top),
                  at(outer, a0, top), slice);
        mesh.Quad(at(inner, a0, bottom), at(inner, a1, bottom), at(inner, a1, top),
                  at(inner, a0, top), slice);
    }
    for (const float a : {-halfDegrees, halfDegrees}) {
        mesh.Quad(at(inner, a, bottom), at(outer, a, bottom), at(outer, a, top), at(inner, a, top),
                  inside);
    }
    return mesh.Build();
}

// The wedge of one segment in its own frame: y outward from the disk's middle, z up out of the
// disk, the top face at z = 0.
std::shared_ptr<engine::Mesh> Segment(int segments) {
    // Each wedge gives up 0.4 degrees a side, which leaves a 0.8 degree gap between neighbours: 12
    // segments give a half angle of 14.6, so a wedge covers 29.2 of its 30 degrees. The count must
    // be above zero and below 450, where the half angle reaches zero.
    const float half = 180.0f / static_cast<float>(segments) - 0.4f;
    return RingPiece(kDiskInnerRadius, kDiskRadius, half, -kSegmentThickness, 0.0f, 3,
                     [](float r, float degrees, float h) {
                         const float a = glm::radians(degrees);
                         return glm::vec3(r * std::sin(a), r * std::cos(a), h);
                     });
}

// One block position of a ring in the ring's frame (y up), centred on its +z side.
std::shared_ptr<engine::Mesh> Block(const RingTable& ring) {
    // The trim is 0.25 degrees a side: 20 positions give 9 - 0.25 = 8.75, so a block fills 17.5 of
    // its 18 degrees.
    const float half = 180.0f / static_cast<float>(ring.positions) - 0.25f;
    return RingPiece(ring.radius - kBlockHalfDepth, ring.radius + kBlockHalfDepth, half,
                     kBlockBottom, kBlockTop, 3, [](float r, float degrees, float h) {
                         const float a = glm::radians(degrees);
                         return glm::vec3(r * std::sin(a), h, r * std::cos(a));
                     });
}

// A soft drop sitting on its flat bottom at y = 0, with three shapes: a lean to the side and a
// breath (the wobble), and a squash that flattens and widens it (a shot).
std::shared_ptr<engine::Mesh> Slime() {
    constexpr float kHeight = 0.62f;
    engine::Mesh mesh = engine::MakeSphere(0.5f, 32, 20);
    std::vector<glm::vec3> vertices = mesh.vertices();
    for (glm::vec3& v : vertices) {
        // Sphere vertices below -0.32 are pressed up to that height and form the flat bottom; the
        // 0.82 from there to the top is scaled to kHeight. A vertex at y = 0.09 ends at 0.41 /
        // 0.82 * 0.62 = 0.31.
        const float y = (std::max(v.y, -0.32f) + 0.32f) / 0.82f * kHeight;
        const float widen = 0.7f * (1.0f + 0.2f * (1.0f - y / kHeight));
        v = glm::vec3(v.x * widen, y, v.z * widen);
    }
    mesh.SetVertices(vertices);
    mesh.RecalculateNormals();
    // The shapes are offsets from the reshaped drop, so they are worked out after the vertices
    // have moved. Their vertical part is zero at y = 0, which keeps the bottom on the ground.
    std::vector<glm::vec3> lean, breath, squash;
    for (const glm::vec3& v : vertices) {
        const float up = v.y / kHeight;
        // The sideways shift grows with the square of the height, so the body bends: 0.0175
        // halfway up against 0.07 at the top.
        lean.emplace_back(0.07f * up * up, -0.015f * up, 0.0f);
        breath.emplace_back(0.04f * v.x * up, -0.05f * v.y, 0.04f * v.z * up);
        squash.emplace_back(0.4f * v.x, -0.5f * v.y, 0.4f * v.z);
    }
    // The order of these calls gives the shape indices listed in the header: lean 0, breath 1,
    // squash 2.
    mesh.AddBlendShapeFrame("WobbleLean", 100.0f, lean);
    mesh.AddBlendShapeFrame("WobbleBreath", 100.0f, breath);
    mesh.AddBlendShapeFrame("Squash", 100.0f, squash);
    mesh.MarkDynamic();
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

std::shared_ptr<engine::Mesh> Moved(engine::Mesh mesh, glm::vec3 by) {
    std::vector<glm::vec3> vertices = mesh.vertices();
    for (glm::vec3& v : vertices) v += by;
    mesh.SetVertices(vertices);
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

// The floor along the row of stations, its pattern repeating every unit and a half.
std::shared_ptr<engine::Mesh> Floor() {
    constexpr glm::vec2 kSize{kFloorWidth, 40.0f};
    engine::Mesh mesh = engine::MakeGrid(kSize, 1, 1);
    std::vector<glm::vec2> uv = mesh.uv();
    // The coordinates are scaled past 1, so the pattern shows about 3.07 times across and 26.67
    // times along. This needs textures that repeat, as FloorTexture sets them.
    for (glm::vec2& t : uv) t *= kSize / 1.5f;
    mesh.SetUV(uv);
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

// The corners go bottom left, top left, top right, bottom right, and the colours controller counts
// on that order when it writes the four vertex colours. The winding faces -z, the player's side.
std::shared_ptr<engine::Mesh> GradientQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    const glm::vec3 vertices[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    const glm::vec4 colors[] = {glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetColors(colors);
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<engine::Material> Lit(const std::string& name, glm::vec4 color, float glossiness) {
    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kLit));
    material->name = name;
    material->SetColor(engine::Material::kColor, color);
    material->SetFloat("_Glossiness", glossiness);
    return material;
}

std::shared_ptr<engine::Material> SlimeMaterial(const std::string& name, glm::vec4 color) {
    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kSlimeGlossy));
    material->name = name;
    material->SetColor(engine::Material::kColor, color);
    material->SetFloat("_Glossiness", 0.8f);
    material->SetColor("_SpecColor", {0.6f, 0.6f, 0.6f, 1.0f});
    material->SetColor("_RimColor", glm::mix(color, glm::vec4(1.0f), 0.6f));
    material->SetFloat("_RimPower", 2.5f);
    return material;
}

// The floors: light patterns near white, so the level's colour tints them, repeating across
// their edges.
constexpr int kFloorSize = 64;

// Calls `tone` with each pixel's centre, from 0.5 to 63.5, and writes the returned brightness as
// opaque grey. To repeat without a seam, a tone must match itself after 64 pixels on both axes.
template <class Tone>
std::shared_ptr<engine::Texture2D> FloorTexture(const std::string& name, Tone&& tone) {
    auto texture = engine::Texture2D::Create(kFloorSize, kFloorSize);
    texture->name = name;
    texture->wrapMode = engine::WrapMode::Repeat;
    for (int y = 0; y < kFloorSize; ++y) {
        for (int x = 0; x < kFloorSize; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            texture->SetPixel(x, y, glm::vec4(glm::vec3(tone(p)), 1.0f));
        }
    }
    texture->Apply();
    return texture;
}

std::vector<std::shared_ptr<engine::Texture2D>> FloorTextures() {
    constexpr float kPi = 3.14159265f;
    return {
        FloorTexture("PaintPopFloorChecker",
                     [](glm::vec2 p) {
                         return (static_cast<int>(p.x / 32) + static_cast<int>(p.y / 32)) % 2 == 0
                                    ? 1.0f
                                    : 0.86f;
                     }),
        FloorTexture("PaintPopFloorStripes",
                     [](glm::vec2 p) { return std::fmod(p.x + p.y, 32.0f) < 16 ? 1.0f : 0.88f; }),
        FloorTexture("PaintPopFloorDots",
                     [](glm::vec2 p) {
                         const glm::vec2 cell = glm::mod(p, glm::vec2(32)) - glm::vec2(16);
                         return glm::length(cell) < 7 ? 0.84f : 1.0f;
                     }),
        FloorTexture("PaintPopFloorWaves",
                     [kPi](glm::vec2 p) {
                         const float wave = std::sin(p.x / kFloorSize * 2 * kPi) * 5;
                         // The wave can take p.y down to about -4.5, and fmod keeps a negative
                         // sign, so 64 is added first. Three bands of 21.333 fill the 64 pixels,
                         // so the pattern also meets itself at the top and bottom edges.
                         return std::fmod(p.y + wave + 64, 21.333f) < 7 ? 0.86f : 1.0f;
                     }),
        FloorTexture("PaintPopFloorTiles", [](glm::vec2 p) {
            const glm::vec2 cell = glm::mod(p, glm::vec2(16));
            // Pixel centres fall at 0.5, 1.5 and so on, so only the first pixel of a tile is below
            // 1.5 and the joint is one pixel wide.
            return cell.x < 1.5f || cell.y < 1.5f ? 0.8f : 0.97f;
        })};
}

// A ring with a soft edge, from 4 x 4 samples a pixel.
std::shared_ptr<engine::Sprite> Ring() {
    constexpr int kSize = 128;
    auto texture = engine::Texture2D::Create(kSize, kSize);
    texture->name = "PaintPopRing";
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int inside = 0;
            for (int s = 0; s < 16; ++s) {
                const glm::vec2 p((static_cast<float>(x) + (static_cast<float>(s % 4) + 0.5f) / 4),
                                  (static_cast<float>(y) + (static_cast<float>(s / 4) + 0.5f) / 4));
                const float d = glm::length(p - glm::vec2(kSize / 2.0f));
                // The band is 11 pixels wide and ends 2 pixels short of the texture's edge, so the
                // outline is not cut off.
                inside += d <= 62.0f && d >= 51.0f;
            }
            // Only alpha varies, 8 samples of 16 giving 0.5. The colour stays white where nothing
            // shows, so filtering cannot draw a dark fringe round the ring.
            texture->SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, static_cast<float>(inside) / 16));
        }
    }
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture);
    if (sprite) sprite->name = "PaintPopRing";
    return sprite;
}

}  // namespace

std::shared_ptr<PaintPopArt> MakePaintPopArt(const engine::Resources& resources,
                                             const LevelTable& level, const SkinTable& skins) {
    auto art = std::make_shared<PaintPopArt>();
    art->segment = Segment(level.segments);
    for (const RingTable& ring : level.rings) art->ringBlocks.push_back(Block(ring));
    art->slime = Slime();
    art->blob = std::make_shared<engine::Mesh>(engine::MakeSphere(0.075f, 14, 10));
    // The last ring sets the pedestal's size, so the level needs at least one ring, with the
    // widest last.
    const float pedestalRadius = level.rings.back().radius + 0.25f;
    art->pedestal = Moved(engine::MakeCylinder(pedestalRadius, 0.2f, 56), {0, -0.22f, 0});
    for (const RingTable& ring : level.rings) {
        art->rails.push_back(Moved(
            engine::MakeAnnulus(ring.radius - 0.035f, ring.radius + 0.035f, 72), {0, -0.115f, 0}));
    }
    // The hub's radius is 0.01 larger than the disk's hole, so it overlaps the wedges' inner edge.
    art->hub = Moved(engine::MakeCylinder(kDiskInnerRadius + 0.01f, 0.16f, 24), {0, -0.04f, 0});
    art->floor = Floor();
    art->curb = std::make_shared<engine::Mesh>(engine::MakeBox({0.16f, 0.18f, 40.0f}));
    art->backgroundQuad = GradientQuad();

    art->stripes = {Lit("PaintPopStripeLight", {0.96f, 0.96f, 0.98f, 1.0f}, 0.3f),
                    Lit("PaintPopStripeDark", {0.16f, 0.16f, 0.2f, 1.0f}, 0.3f)};
    // Sized by the longest palette, so switching skins only recolours paints and never needs
    // another one.
    for (size_t i = 0; i < skins.LongestPalette(); ++i) {
        art->paints.push_back(Lit("PaintPopPaint_" + std::to_string(i), glm::vec4(1.0f), 0.6f));
    }
    // Their hue turns as they play, at two different paces (the colours controller turns them).
    for (int i = 0; i < 2; ++i) {
        auto rainbow = Lit("PaintPopRainbow_" + std::to_string(i), glm::vec4(1.0f), 0.8f);
        rainbow->SetColor("_EmissionColor", glm::vec4(0.25f, 0.25f, 0.25f, 1.0f));
        art->rainbows.push_back(std::move(rainbow));
    }
    for (size_t i = 0; i < skins.skins.size(); ++i) {
        art->slimes.push_back(
            SlimeMaterial("PaintPopSlime_" + skins.skins[i].name, skins.skins[i].slime));
    }
    // The floor has to stay first, because the colours controller gives the level's texture to the
    // front material only.
    art->environment = {Lit("PaintPopFloor", glm::vec4(1.0f), 0.1f),
                        Lit("PaintPopFloorEdge", glm::vec4(1.0f), 0.1f)};
    art->environmentTextures = FloorTextures();
    art->wall = Lit("PaintPopWall", {0.24f, 0.22f, 0.36f, 1.0f}, 0.5f);
    art->pedestalMaterial = Lit("PaintPopPedestal", {0.93f, 0.93f, 0.96f, 1.0f}, 0.3f);
    art->railMaterial = Lit("PaintPopRail", {0.55f, 0.56f, 0.64f, 1.0f}, 0.2f);
    art->hubMaterial = Lit("PaintPopHub", {0.3f, 0.3f, 0.36f, 1.0f}, 0.5f);

    art->particle = std::make_shared<engine::Material>(std::string(engine::shaders::kParticle));
    art->particle->name = "PaintPopParticle";
    // Checked first because the result of Load is used at once; otherwise the particles are left
    // without this texture.
    if (resources.Has<engine::Sprite>("UI/pp_disc")) {
        art->particle->SetTexture(engine::Material::kMainTex,
                                  resources.Load<engine::Sprite>("UI/pp_disc")->texture());
    }
    art->particle->SetBlendMode(engine::BlendMode::Transparent);
    // This shader takes its colours from the quad's vertices, so the background is recoloured
    // through the mesh, not this material.
    art->background =
        std::make_shared<engine::Material>(std::string(engine::shaders::kVertexColor));
    art->background->name = "PaintPopBackground";
    art->background->SetRenderQueue(1000);
    art->ring = Ring();
    return art;
}

}  // namespace paint_pop
