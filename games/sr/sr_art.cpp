/*
 * Builds meshes, textures and materials from formulas and hands them over as one set of shared
 * pointers. Meshes come either from a small builder that collects vertices and triangles or from
 * engine primitives that are turned, moved or merged. Pictures come from signed distance functions
 * sampled pixel by pixel. MakeSRArt runs it all in an order that matters in places: the hoop comes
 * before the gate that contains it, and the disc before the particle and trail materials that use
 * it as texture. Most surfaces are left white, so that a colour set later shows unmixed.
 */
#include "games/sr/sr_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/euler.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "games/common/mini_game_content.h"
#include "games/road_core/road_path.h"

namespace sr {
namespace {

constexpr float kPi = 3.14159265f;
// The bevel takes the same length off the top and off the side, so it slopes at 45 degrees.
constexpr float kBevel = 0.03f;

// ---- meshes ----------------------------------------------------------------------------------

// Vertices with texture coordinates and triangles by sub-mesh; each triangle is wound so that its
// normal points outward.
class Builder {
public:
    // Vertices are not merged: adding a point twice gives two indices, which lets each carry its
    // own normal.
    uint32_t Add(glm::vec3 p, glm::vec2 t = glm::vec2(0.0f)) {
        positions_.push_back(p);
        uv_.push_back(t);
        return static_cast<uint32_t>(positions_.size() - 1);
    }
    // The corners may come in either order: if their normal points away from outward, two are
    // swapped. Outward needs just the right side, not unit length. A sub-mesh index past the end
    // makes the list grow, with empty ones in any gap.
    void Tri(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward, size_t sub = 0) {
        const glm::vec3 n =
            glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        if (glm::dot(n, outward) < 0) std::swap(b, c);
        if (subMeshes_.size() <= sub) subMeshes_.resize(sub + 1);
        subMeshes_[sub].insert(subMeshes_[sub].end(), {a, b, c});
    }
    // The corners must go round the edge in order, either way, since the quad is split along the
    // line from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, glm::vec3 outward, size_t sub = 0) {
        Tri(a, b, c, outward, sub);
        Tri(a, c, d, outward, sub);
    }
    std::shared_ptr<engine::Mesh> Build(const std::string& name) const {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->name = name;
        mesh->SetVertices(positions_);
        mesh->SetUV(uv_);
        mesh->SetSubMeshes(subMeshes_);
        mesh->RecalculateNormals();
        return mesh;
    }

private:
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> uv_;
    // Starts with one empty sub-mesh, so a mesh without triangles still has a first one.
    std::vector<std::vector<uint32_t>> subMeshes_{{}};
};

// The road's cross-section: a flat top with bevelled edges over straight sides.
struct Face {
    // An edge of the section in x and y, to be drawn out along z. The outward vector just picks
    // the side, so the bevels can use (1, 1) without normalising.
    glm::vec2 from, to;
    glm::vec2 outward;
};
// Each face begins where the one before it ends and the last closes the loop, so the from points
// alone list the six corners. Extrude relies on this for the ends. The top lies at y = 0 and the
// underside at -0.12.
std::vector<Face> RoadProfile() {
    const float w = kRoadHalfWidth, t = kRoadThickness, b = kBevel;
    return {{{-w + b, 0}, {w - b, 0}, {0, 1}}, {{w - b, 0}, {w, -b}, {1, 1}},
            {{w, -b}, {w, -t}, {1, 0}},        {{w, -t}, {-w, -t}, {0, -1}},
            {{-w, -t}, {-w, -b}, {-1, 0}},     {{-w, -b}, {-w + b, 0}, {-1, 1}}};
}

// The road's texture repeats once across it and every segment along it.
glm::vec2 RoadUV(glm::vec2 p, float z) {
    // x = -0.6 gives 0, the middle 0.5 and x = 0.6 gives 1.
    return {(p.x + kRoadHalfWidth) / (2 * kRoadHalfWidth), z / road_core::kStepLength};
}

// One segment's length of road, from z = 0 (its back edge, stitched onto the segment before) to
// the step length.
void Extrude(Builder& b) {
    const float length = road_core::kStepLength;
    const std::vector<Face> profile = RoadProfile();
    for (const Face& f : profile) {
        const glm::vec3 out(f.outward, 0.0f);
        // Every face adds four vertices of its own. Sharing them with the next face would blend
        // the normals and round off the bevels.
        const uint32_t b0 = b.Add({f.from, 0.0f}, RoadUV(f.from, 0.0f));
        const uint32_t b1 = b.Add({f.to, 0.0f}, RoadUV(f.to, 0.0f));
        const uint32_t f1 = b.Add({f.to, length}, RoadUV(f.to, length));
        const uint32_t f0 = b.Add({f.from, length}, RoadUV(f.from, length));
        b.Quad(b0, b1, f1, f0, out);
    }
    // The ends, fanned from the first corner: the section is convex.
    for (const float z : {0.0f, length}) {
        std::vector<uint32_t> corners;
        // The texture's v stays 0 at both ends, so an end shows one row of the pattern stretched
        // down it. These corners are also new vertices, apart from those of the sides.
        for (const Face& f : profile) corners.push_back(b.Add({f.from, z}, RoadUV(f.from, 0.0f)));
        const glm::vec3 out(0.0f, 0.0f, z == 0.0f ? -1.0f : 1.0f);
        // Six corners give four triangles: 0-1-2, 0-2-3, 0-3-4 and 0-4-5.
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            b.Tri(corners[0], corners[i], corners[i + 1], out);
        }
    }
}

std::shared_ptr<engine::Mesh> SegmentMesh() {
    Builder b;
    Extrude(b);
    return b.Build("SRSegment");
}

// The ramp: the segment's section with a chevron on it in the ramp's second colour; the road's
// bend already tilts it up.
std::shared_ptr<engine::Mesh> RampMesh() {
    Builder b;
    Extrude(b);
    // Lifted 0.004 above the top, because surfaces at the same height would flicker through each
    // other.
    const auto onTop = [](float x, float z) { return glm::vec3(x, 0.004f, z); };
    // Each pass makes one arm of the chevron, 0.06 deep along z. The outer ends lie at 0.03 to
    // 0.09 and the middle at 0.11 to 0.17, so the tip points forward. Mirroring x reverses the
    // order of the corners, which Tri puts right.
    for (const float side : {-1.0f, 1.0f}) {
        const uint32_t a = b.Add(onTop(side * 0.4f, 0.03f));
        const uint32_t c = b.Add(onTop(0.0f, 0.11f));
        const uint32_t d = b.Add(onTop(0.0f, 0.17f));
        const uint32_t e = b.Add(onTop(side * 0.4f, 0.09f));
        // Sub-mesh 1 takes the ramp's second material; the body from Extrude is sub-mesh 0.
        b.Quad(a, c, d, e, glm::vec3(0.0f, 1.0f, 0.0f), 1);
    }
    return b.Build("SRRamp");
}

// The mesh comes by value, so the caller's own is untouched. The turn is about the mesh's origin
// and comes before the offset, which is therefore in the turned frame's outer axes and not rotated
// itself.
std::shared_ptr<engine::Mesh> Moved(engine::Mesh mesh, const glm::quat& turn, glm::vec3 offset,
                                    const std::string& name) {
    std::vector<glm::vec3> vertices = mesh.vertices();
    for (glm::vec3& v : vertices) v = turn * v + offset;
    mesh.SetVertices(vertices);
    mesh.RecalculateNormals();
    mesh.name = name;
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

// Two meshes as the sub-meshes of one, so one renderer draws them in two materials.
std::shared_ptr<engine::Mesh> Merged(const engine::Mesh& a, const engine::Mesh& b,
                                     const std::string& name) {
    // The vertices and texture coordinates are joined in the same order, a before b, so the two
    // lists keep matching as long as a has a coordinate for each vertex.
    std::vector<glm::vec3> vertices = a.vertices();
    vertices.insert(vertices.end(), b.vertices().begin(), b.vertices().end());
    std::vector<glm::vec2> uv = a.uv();
    uv.insert(uv.end(), b.uv().begin(), b.uv().end());
    std::vector<std::vector<uint32_t>> subs(2);
    for (const uint32_t i : a.GetTriangles(0)) subs[0].push_back(i);
    const auto offset = static_cast<uint32_t>(a.vertexCount());
    // The second mesh's vertices now follow the first's: if a has 100, index 5 of b becomes 105.
    // Just the first sub-mesh of each is taken over.
    for (const uint32_t i : b.GetTriangles(0)) subs[1].push_back(i + offset);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetSubMeshes(subs);
    mesh->RecalculateNormals();
    return mesh;
}

// Faces along -z, toward the ball coming down the road.
glm::quat FacingTheBall() {
    // A quarter turn about x that takes +y to -z, for primitives whose axis is y.
    return engine::AngleAxis(-90.0f, glm::vec3(1.0f, 0.0f, 0.0f));
}

// The "Striped" ball: a band round its middle is a second sub-mesh, drawn white.
std::shared_ptr<engine::Mesh> StripedBall() {
    engine::Mesh sphere = engine::MakeSphere(kBallRadius, 24, 16);
    const std::vector<glm::vec3>& v = sphere.vertices();
    std::vector<std::vector<uint32_t>> subs(2);
    const std::span<const uint32_t> triangles = sphere.GetTriangles(0);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle goes to one side or the other as a whole, by the height of its centre. With
        // radius 0.055 the band reaches 0.0121 above and below the middle, and its edges follow
        // the sphere's triangles.
        const float y = (v[triangles[i]].y + v[triangles[i + 1]].y + v[triangles[i + 2]].y) / 3;
        const bool band = std::abs(y) < kBallRadius * 0.22f;
        subs[band ? 1 : 0].insert(subs[band ? 1 : 0].end(),
                                  {triangles[i], triangles[i + 1], triangles[i + 2]});
    }
    // Set after the loop, since the loop reads its triangles from this same sphere.
    sphere.SetSubMeshes(subs);
    sphere.name = "SRBall_Striped";
    return std::make_shared<engine::Mesh>(std::move(sphere));
}

// An unknown model name gives the plain sphere, as it does in BallPictureShape, so mesh and
// picture still agree.
std::shared_ptr<engine::Mesh> BallMesh(const std::string& model) {
    if (model == "Faceted") {
        return std::make_shared<engine::Mesh>(engine::MakeOctahedron(kBallRadius, kBallRadius));
    }
    if (model == "Striped") return StripedBall();
    return std::make_shared<engine::Mesh>(engine::MakeSphere(kBallRadius, 24, 16));
}

// ---- pictures --------------------------------------------------------------------------------

// Signed distance in picture units (-1 ... 1 across): negative inside.
using Shape = std::function<float(glm::vec2)>;

// Samples the shape at each pixel's centre and stores white with the coverage as alpha, so the
// picture can be tinted.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, int size, const Shape& shape) {
    auto texture = engine::Texture2D::Create(size, size);
    texture->name = name;
    const float pixel = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f,
                              (static_cast<float>(y) + 0.5f) * pixel - 1.0f);
            // Softens the edge over one pixel: a distance of 0 gives 0.5, half a pixel inside
            // gives 1 and half a pixel outside gives 0. This needs a shape whose values grow at
            // about the rate of real distance.
            const float cover = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
            texture->SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, cover));
        }
    }
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture);
    // Guards against a failed creation; the caller then gets null.
    if (sprite) sprite->name = name;
    return sprite;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// A rounded box about the origin. The half size includes the rounding, so a radius equal to the
// smaller half makes round ends, as on the finger and thumb in Hand.
float Box(glm::vec2 p, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// One big drop with nine small ones round it. The farthest reach is 0.8 + 0.2 = 1, which just
// touches the picture's edge. The same seed draws the same values in the same order, so reordering
// the calls would change every blot.
Shape Splat(uint64_t seed) {
    engine::RandomStream random(seed);
    std::vector<glm::vec3> drops{{0.0f, 0.0f, 0.5f}};
    for (int i = 0; i < 9; ++i) {
        const float a = random.Range(0.0f, 2 * kPi);
        const float d = random.Range(0.35f, 0.8f);
        drops.emplace_back(d * std::cos(a), d * std::sin(a), random.Range(0.06f, 0.2f));
    }
    // The drops are captured by copy, because the shape is used after this function has returned.
    return [drops](glm::vec2 p) {
        float d = 1e9f;
        for (const glm::vec3& drop : drops) d = std::min(d, Circle(p, glm::vec2(drop), drop.z));
        return d;
    };
}

// A hand with the index finger out, pointing up: the tap-to-go prompt.
float Hand(glm::vec2 p) {
    // Three rounded boxes joined by taking the smallest distance. They must overlap to read as one
    // hand: the palm's top is at 0.05, while the finger runs from -0.25 to 0.75.
    const float palm = Box(p - glm::vec2(0.0f, -0.35f), glm::vec2(0.42f, 0.4f), 0.2f);
    const float finger = Box(p - glm::vec2(-0.12f, 0.25f), glm::vec2(0.13f, 0.5f), 0.13f);
    const float thumb = Box(p - glm::vec2(-0.5f, -0.2f), glm::vec2(0.22f, 0.1f), 0.1f);
    return std::min({palm, finger, thumb});
}

Shape BallPictureShape(const std::string& model) {
    if (model == "Faceted") {
        // A diamond with its tips at 0.62 / 0.72, about 0.86. The factor 0.72 is close to 1 /
        // sqrt(2), which turns the sum into nearly true distance and keeps the edge one pixel
        // soft.
        return [](glm::vec2 p) { return (std::abs(p.x) + std::abs(p.y)) * 0.72f - 0.62f; };
    }
    if (model == "Striped") {
        return [](glm::vec2 p) {
            const float ball = Circle(p, {0, 0}, 0.85f);
            // Cuts the band of height 0.16 either side of the middle out of the disc, so the
            // stripe is transparent in the picture.
            return std::max(ball, -(std::abs(p.y) - 0.16f));
        };
    }
    return [](glm::vec2 p) { return Circle(p, {0, 0}, 0.85f); };
}

// The road looks, painted light on white so the road colour tints them; a tile is a segment.
glm::vec4 PatternPixel(const std::string& pattern, glm::vec2 t) {
    // A marked spot is 0.8 as bright as the rest. A pattern name that matches no branch stays
    // plain.
    const float light = 0.8f;
    float shade = 1.0f;
    if (pattern == "dots") {
        // Four cells across the tile and one along it: t.x = 0.375 becomes 1.5, then 0.5, the
        // middle of the second cell.
        const glm::vec2 cell(std::fmod(t.x * 4.0f, 1.0f), t.y);
        shade = glm::length(cell - glm::vec2(0.5f)) < 0.22f ? light : 1.0f;
    } else if (pattern == "checker") {
        // Light when exactly one of the two tests holds, so the squares alternate both ways: eight
        // across and two along, which also continues across a repeat.
        shade = ((std::fmod(t.x * 4.0f, 1.0f) < 0.5f) != (t.y < 0.5f)) ? light : 1.0f;
    } else if (pattern == "waves") {
        // Four whole waves across. Centre, swing and half width stay between 0.2 and 0.8, so the
        // line does not cross a tile's end.
        const float wave = 0.5f + 0.18f * std::sin(t.x * 8 * kPi);
        shade = std::abs(t.y - wave) < 0.12f ? light : 1.0f;
    }
    // Lane marks, faint, on every look.
    if (std::abs(t.x - 0.5f) < 0.006f) shade *= 0.94f;
    return glm::vec4(shade, shade, shade, 1.0f);
}

std::shared_ptr<engine::Texture2D> PatternTexture(const std::string& pattern) {
    // At 128 wide, the lane mark covers the two middle columns, whose centres lie 0.0039 from 0.5;
    // the next ones are 0.0117 away.
    constexpr int kWidth = 128, kHeight = 32;
    auto texture = engine::Texture2D::Create(kWidth, kHeight);
    texture->name = "SRRoad_" + pattern;
    // The coordinates run past one tile along the road, so the texture has to repeat.
    texture->wrapMode = engine::WrapMode::Repeat;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const glm::vec2 t((static_cast<float>(x) + 0.5f) / kWidth,
                              (static_cast<float>(y) + 0.5f) / kHeight);
            texture->SetPixel(x, y, PatternPixel(pattern, t));
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Material> Glowing(const std::string& name, glm::vec4 color,
                                          glm::vec4 glow) {
    auto material = minigame::LitMaterial(name, color, 0.9f);
    material->SetColor("_EmissionColor", glow);
    return material;
}

}  // namespace

// These names are the keys of the ball meshes and pictures and must match the comparisons in
// BallMesh and BallPictureShape.
const std::vector<std::string>& BallModelNames() {
    static const std::vector<std::string> names{"Sphere", "Faceted", "Striped"};
    return names;
}

// A name added here also needs its branch in PatternPixel, or it looks like "plain".
const std::vector<std::string>& RoadPatternNames() {
    static const std::vector<std::string> names{"plain", "dots", "checker", "waves"};
    return names;
}

std::shared_ptr<SRArt> MakeSRArt(const LooksTable& looks, const RulesTable& rules) {
    auto art = std::make_shared<SRArt>();
    for (int c = 0; c < kColorCount; ++c) {
        art->colorMaterials[static_cast<size_t>(c)] =
            minigame::LitMaterial("SRColor_" + std::to_string(c + 1),
                                  looks.colors[static_cast<size_t>(c)].material, 0.85f);
    }
    // One texture serves both alternating segments, which differ in their material colour alone.
    const auto plain = PatternTexture("plain");
    for (int i = 0; i < 2; ++i) {
        auto road = minigame::LitMaterial("SRRoad_" + std::to_string(i), glm::vec4(1.0f), 0.25f);
        road->SetTexture(engine::Material::kMainTex, plain);
        art->roadMats.push_back(road);
        art->jumper.push_back(
            minigame::LitMaterial("SRJumper_" + std::to_string(i), glm::vec4(1.0f), 0.4f));
    }
    for (const RoadLook& look : looks.roads) {
        auto material = minigame::LitMaterial("SRLook_" + look.pattern, glm::vec4(1.0f), 0.25f);
        auto texture = PatternTexture(look.pattern);
        material->SetTexture(engine::Material::kMainTex, texture);
        art->roadLooks.push_back(material);
        // The shop picture is cut from the same texture the road wears, so the two cannot drift
        // apart.
        art->roadPictures.push_back(engine::Sprite::Create(texture));
    }
    art->selectorFrame = Glowing("SRSelectorFrame", glm::vec4(1.0f), glm::vec4(0.35f));
    art->selectorPane =
        minigame::LitMaterial("SRSelectorPane", glm::vec4(1.0f, 1.0f, 1.0f, 0.55f), 0.9f);
    // Needed for the pane's alpha of 0.55 to show what lies behind it.
    art->selectorPane->SetBlendMode(engine::BlendMode::Transparent);
    art->coin =
        Glowing("SRCoin", glm::vec4(1.0f, 0.8f, 0.2f, 1.0f), glm::vec4(0.45f, 0.3f, 0.0f, 1.0f));
    art->cubes = minigame::LitMaterial("SRCubes", glm::vec4(1.0f), 0.3f);
    art->targetFace = minigame::LitMaterial("SRTargetFace", glm::vec4(1.0f), 0.3f);
    for (size_t i = 0; i < rules.targetRewards.size(); ++i) {
        art->targetZones.push_back(Glowing("SRTargetZone_" + std::to_string(i),
                                           rules.targetRewards[i].color,
                                           rules.targetRewards[i].color * 0.25f));
    }
    // Holds the same materials, not copies, so a pulse shows wherever they are worn. The zones
    // must be complete before they are added.
    art->emissive = {art->selectorFrame, art->coin};
    art->emissive.insert(art->emissive.end(), art->targetZones.begin(), art->targetZones.end());

    art->particle = std::make_shared<engine::Material>(std::string(engine::shaders::kParticle));
    art->particle->name = "SRParticle";
    art->particle->SetBlendMode(engine::BlendMode::Transparent);
    art->trail = std::make_shared<engine::Material>(std::string(engine::shaders::kParticle));
    art->trail->name = "SRTrail";
    art->trail->SetBlendMode(engine::BlendMode::Transparent);

    art->segment = SegmentMesh();
    art->ramp = RampMesh();
    // With the centre at 0.13, the hoop's lowest point is 0.13 - 0.1 - 0.016 = 0.014 above the
    // road.
    const glm::vec3 centre(0.0f, kRingCenterHeight, 0.0f);
    art->hoop =
        Moved(engine::MakeTorus(kRingRadius, kRingTube, 40, 10), FacingTheBall(), centre, "SRHoop");
    // The pane's radius, 0.084, is the hoop's inner edge, so it fills the opening without cutting
    // through the tube.
    const auto pane = Moved(engine::MakeCylinder(kRingRadius - kRingTube, 0.004f, 32),
                            FacingTheBall(), centre, "SRPane");
    art->gate = Merged(*art->hoop, *pane, "SRGate");
    art->coinMesh =
        Moved(engine::MakeCylinder(0.05f, 0.014f, 28), FacingTheBall(), glm::vec3(0.0f), "SRCoin");
    art->cube = std::make_shared<engine::Mesh>(engine::MakeBox(glm::vec3(1.0f)));
    art->targetBoard = Moved(engine::MakeCylinder(kTargetRadius, 0.04f, 48), FacingTheBall(),
                             glm::vec3(0.0f), "SRTargetBoard");
    art->targetRim = Moved(engine::MakeTorus(kTargetRadius, 0.02f, 48, 8), FacingTheBall(),
                           glm::vec3(0.0f), "SRTargetRim");
    // The zones, inside out, each as wide as its reward's bound; the last fills the board.
    float inner = 0.0f;
    for (size_t i = 0; i < rules.targetRewards.size(); ++i) {
        const bool last = i + 1 == rules.targetRewards.size();
        // Bounds are in thousandths of a unit. With bounds 100 and 250 before a last reward, the
        // zones run from 0 to 0.1, to 0.25 and to 0.4.
        const float bound = static_cast<float>(rules.targetRewards[i].distanceToResult) / 1000.0f;
        const float outer = last ? kTargetRadius : std::min(bound, kTargetRadius);
        // A bound no larger than the one before, or past a board already full, would make an empty
        // or inverted ring.
        if (outer <= inner) continue;
        // The first zone keeps a hole of 0.001 rather than a zero radius. Each zone stands 0.001
        // nearer the ball than the one before, so neighbours do not share a plane.
        art->targetZoneMeshes.push_back(
            Moved(engine::MakeAnnulus(std::max(inner, 0.001f), outer, 48), FacingTheBall(),
                  glm::vec3(0.0f, 0.0f, -0.022f - 0.001f * static_cast<float>(i)),
                  "SRTargetZone_" + std::to_string(i)));
        inner = outer;
    }
    for (const std::string& model : BallModelNames()) {
        art->ballMeshes[model] = BallMesh(model);
        art->ballPictures[model] = Picture("SRBall_" + model, 128, BallPictureShape(model));
    }

    art->disc = MakeSRButtonPictures().disc;
    // A band from 0.80 to 0.96 of the half width; the absolute value makes both its edges from one
    // circle.
    art->ring = Picture("SRRing", 128,
                        [](glm::vec2 p) { return std::abs(glm::length(p) - 0.88f) - 0.08f; });
    art->hand = Picture("SRHand", 128, Hand);
    // Fixed seeds, so the three blots look the same on every run.
    for (uint64_t seed = 21; seed <= 23; ++seed) {
        art->blots.push_back(Picture("SRBlot_" + std::to_string(seed), 128, Splat(seed)));
    }
    art->particle->SetTexture(engine::Material::kMainTex, art->disc->texture());
    art->trail->SetTexture(engine::Material::kMainTex, art->disc->texture());
    return art;
}

// Needs no tables and none of the other art, which lets the menu call it early; MakeSRArt calls it
// again for its own disc.
SRButtonPictures MakeSRButtonPictures() {
    SRButtonPictures pictures;
    pictures.disc = Picture("SRDisc", 128, [](glm::vec2 p) { return Circle(p, {0, 0}, 0.96f); });
    pictures.hoopIcon = Picture(
        "SRHoopIcon", 64, [](glm::vec2 p) { return std::abs(glm::length(p) - 0.72f) - 0.22f; });
    return pictures;
}

}  // namespace sr
