/*
 * Builds the game's whole look in code: meshes from vertex lists or engine primitives, and
 * pictures from signed-distance functions sampled pixel by pixel. MakeRadazEzuvArt drives it all,
 * filling one RadazEzuvArt from the helpers above it. Road shapes go through Extrude into a
 * Builder, whose Build hands back a finished mesh; ready-made primitives are turned and shifted by
 * Moved. Pictures go from a Shape through Mask to a sprite. Ball models and road patterns are
 * chosen by name, so the name lists near the end and the branches that test those names have to
 * agree.
 */
#include "games/slime_road/radaz_ezuv_art.h"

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

namespace slime_road {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBevel = 0.025f;

// ---- meshes ----------------------------------------------------------------------------------

// Vertices with texture coordinates and triangles by sub-mesh; each triangle is wound so that its
// normal points outward.
class Builder {
public:
    // Each call makes a new vertex, even at a position already used, so faces that add their own
    // corners share none with their neighbours. Positions and texture coordinates grow together,
    // which keeps one index valid for both.
    uint32_t Add(glm::vec3 p, glm::vec2 t = glm::vec2(0.0f)) {
        positions_.push_back(p);
        uv_.push_back(t);
        return static_cast<uint32_t>(positions_.size() - 1);
    }
    // Only the sign of the dot product matters, so outward may be any rough direction of any
    // length. For a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross product is (0,-1,0); with
    // outward (0,1,0) the dot is -1, so b and c are swapped and the triangle faces up.
    void Tri(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward, size_t sub = 0) {
        const glm::vec3 n =
            glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        if (glm::dot(n, outward) < 0) std::swap(b, c);
        // Using a sub-mesh number for the first time creates it, along with empty ones for any
        // numbers skipped before it.
        if (subMeshes_.size() <= sub) subMeshes_.resize(sub + 1);
        subMeshes_[sub].insert(subMeshes_[sub].end(), {a, b, c});
    }
    // Corners in order round the quad.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, glm::vec3 outward, size_t sub = 0) {
        // The quad is split along the diagonal from a to c, and each half is checked against
        // outward on its own.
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
    // Starts with one empty sub-mesh, the default target of Tri and Quad.
    std::vector<std::vector<uint32_t>> subMeshes_{{}};
};

// The road's cross-section: a flat top with bevelled edges over straight sides.
struct Face {
    glm::vec2 from, to;
    glm::vec2 outward;
};
// The faces run once round the section, each starting where the last one ended; Extrude relies on
// this when it takes only the from corners for the end caps. The driving surface is at y = 0 and
// spans x from -0.475 to 0.475, the bevels drop to -0.025 at x = ±0.5, and the underside is at
// -0.14. The diagonal outward vectors are not unit length, which Tri allows.
std::vector<Face> RoadProfile() {
    const float w = kRoadHalfWidth, t = kRoadThickness, b = kBevel;
    return {{{-w + b, 0}, {w - b, 0}, {0, 1}}, {{w - b, 0}, {w, -b}, {1, 1}},
            {{w, -b}, {w, -t}, {1, 0}},        {{w, -t}, {-w, -t}, {0, -1}},
            {{-w, -t}, {-w, -b}, {-1, 0}},     {{-w, -b}, {-w + b, 0}, {-1, 1}}};
}

// The road's texture repeats every segment along it and every segment's length across it.
glm::vec2 RoadUV(glm::vec2 p, float z) {
    // Both axes are divided by the same length, so a pattern tile stays square on the road's top.
    // Adding the half width puts the left edge at 0. On the upright sides x does not change, so
    // neither does the first coordinate.
    return {(p.x + kRoadHalfWidth) / road_core::kStepLength, z / road_core::kStepLength};
}

// A length of road from z = 0 to z = length. The vertices come face by face in the same order
// whatever the length, so every mesh made here has its back edge at the same indices.
void Extrude(Builder& b, float length) {
    // Six faces of four vertices give indices 0 to 23, then the back cap takes 24 to 29 and the
    // front cap 30 to 35. The back edge of face i is therefore at 4i and 4i + 1. Changing the
    // order of the Add calls, or the number of faces, moves these indices for segment and ramp
    // alike.
    const std::vector<Face> profile = RoadProfile();
    for (const Face& f : profile) {
        const glm::vec3 out(f.outward, 0.0f);
        const uint32_t b0 = b.Add({f.from, 0.0f}, RoadUV(f.from, 0.0f));
        const uint32_t b1 = b.Add({f.to, 0.0f}, RoadUV(f.to, 0.0f));
        const uint32_t f1 = b.Add({f.to, length}, RoadUV(f.to, length));
        const uint32_t f0 = b.Add({f.from, length}, RoadUV(f.from, length));
        b.Quad(b0, b1, f1, f0, out);
    }
    // The ends, fanned from the first corner: the section is convex.
    for (const float z : {0.0f, length}) {
        // The caps get corners of their own instead of reusing the side faces' vertices, so sides
        // and ends stay separate surfaces.
        std::vector<uint32_t> corners;
        for (const Face& f : profile) {
            corners.push_back(b.Add({f.from, z}, RoadUV(f.from, 0.0f)));
        }
        const glm::vec3 out(0.0f, 0.0f, z == 0.0f ? -1.0f : 1.0f);
        // Six corners give a fan of four triangles.
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            b.Tri(corners[0], corners[i], corners[i + 1], out);
        }
    }
}

std::shared_ptr<engine::Mesh> SegmentMesh() {
    Builder b;
    Extrude(b, road_core::kStepLength);
    return b.Build("RadazEzuvSegment");
}

// The ramp: a longer length of the segment's section (the road's bend already tilts it up),
// with two arrows on it in the ramp's second colour.
std::shared_ptr<engine::Mesh> RampMesh() {
    // The road body is added first, so the arrows' vertices come after it and leave the back-edge
    // indices the same as the segment's.
    Builder b;
    Extrude(b, kRampLength);
    // Lifted slightly above the top face so that the arrows and the road do not lie in the same
    // plane and flicker.
    const auto onTop = [](float x, float z) { return glm::vec3(x, 0.004f, z); };
    // Each arrow is a chevron of two mirrored quads. The first has its wings at z 0.08 to 0.14 and
    // its tip at 0.16 to 0.22, so it points along +z; the second ends at 0.36, inside the ramp's
    // length of 0.4. Sub-mesh 1 lets the arrows take a material of their own.
    for (const float start : {0.08f, 0.22f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const uint32_t a = b.Add(onTop(side * 0.3f, start));
            const uint32_t c = b.Add(onTop(0.0f, start + 0.08f));
            const uint32_t d = b.Add(onTop(0.0f, start + 0.14f));
            const uint32_t e = b.Add(onTop(side * 0.3f, start + 0.06f));
            b.Quad(a, c, d, e, glm::vec3(0.0f, 1.0f, 0.0f), 1);
        }
    }
    return b.Build("RadazEzuvRamp");
}

// The mesh is taken by value, so the changes stay in this copy. Vertices are turned about the
// origin first and shifted afterwards, and the normals are computed again because the turn makes
// the old ones wrong.
std::shared_ptr<engine::Mesh> Moved(engine::Mesh mesh, const glm::quat& turn, glm::vec3 offset,
                                    const std::string& name) {
    std::vector<glm::vec3> vertices = mesh.vertices();
    for (glm::vec3& v : vertices) v = turn * v + offset;
    mesh.SetVertices(vertices);
    mesh.RecalculateNormals();
    mesh.name = name;
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

// One arc of the ring's tube, about its own middle at (radius, 0, 0) in the ring's plane (x-y).
std::shared_ptr<engine::Mesh> RingPieceMesh() {
    Builder b;
    constexpr int kAlong = 6, kAround = 10;
    // Half the angle of one piece: with 10 pieces that is 18 degrees to each side, so ten arcs of
    // 36 degrees close the ring.
    const float half = kPi / static_cast<float>(kRingPieces);
    // Seven rows bound the six steps along the arc, because the arc is open; round the tube ten
    // columns are enough, since the last joins back to the first.
    std::vector<std::vector<uint32_t>> grid(kAlong + 1);
    std::vector<std::vector<glm::vec3>> normals(kAlong + 1);
    for (int i = 0; i <= kAlong; ++i) {
        const float a = -half + 2 * half * static_cast<float>(i) / kAlong;
        const glm::vec3 radial(std::cos(a), std::sin(a), 0.0f);
        for (int j = 0; j < kAround; ++j) {
            const float f = 2 * kPi * static_cast<float>(j) / kAround;
            const glm::vec3 n = std::cos(f) * radial + std::sin(f) * glm::vec3(0, 0, 1);
            grid[i].push_back(
                b.Add(radial * kRingRadius + n * kRingTube - glm::vec3(kRingRadius, 0.0f, 0.0f)));
            normals[i].push_back(n);
        }
    }
    for (int i = 0; i < kAlong; ++i) {
        for (int j = 0; j < kAround; ++j) {
            // Wraps the last column to column 0, which closes the tube without a doubled seam. The
            // two ends of the arc stay open.
            const int k = (j + 1) % kAround;
            // The sum of two opposite corners' normals points away from the tube's centre line,
            // which is all Tri needs to wind the quad.
            b.Quad(grid[i][j], grid[i + 1][j], grid[i + 1][k], grid[i][k],
                   normals[i][j] + normals[i + 1][k]);
        }
    }
    return b.Build("RadazEzuvRingPiece");
}

// Faces toward -z, where the ball comes from.
glm::quat FacingTheBall() {
    // The turn sends +y to -z. The coin, the target's board, its rim and its zones all use it, so
    // they share one facing.
    return engine::AngleAxis(-90.0f, glm::vec3(1.0f, 0.0f, 0.0f));
}

// ---- pictures --------------------------------------------------------------------------------

// Signed distance in picture units (-1 ... 1 across): negative inside.
using Shape = std::function<float(glm::vec2)>;

// White where the shape is, with a one-pixel soft edge; transparent elsewhere.
std::shared_ptr<engine::Texture2D> Mask(int size, const Shape& shape) {
    auto texture = engine::Texture2D::Create(size, size);
    // The width of one pixel in picture units, as the picture spans 2 units; at size 128 it is
    // 0.015625.
    const float pixel = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f,
                              (static_cast<float>(y) + 0.5f) * pixel - 1.0f);
            // Cover falls from 1 to 0 over one pixel centred on the outline: a pixel centre
            // exactly on it gets 0.5, one half a pixel inside gets 1, and one half a pixel outside
            // gets 0. This holds when the shape returns true distances; a stretched one has a
            // slightly wider or narrower edge.
            const float cover = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
            texture->SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, cover));
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> Picture(const std::string& name, int size, const Shape& shape) {
    auto texture = Mask(size, shape);
    texture->name = name;
    auto sprite = engine::Sprite::Create(texture);
    if (sprite) sprite->name = name;
    return sprite;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// A rounded box whose half size already includes the rounding, so a larger radius does not make it
// grow. With half 0.72 and radius 0.14, the point (0.72, 0) gives q = (0.14, -0.58) and a distance
// of 0.14 + 0 - 0.14 = 0, right on the edge.
float Box(glm::vec2 p, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A regular polygon with a corner at angle turn: the farthest of its edges' lines.
float Polygon(glm::vec2 p, int corners, float radius, float turn) {
    const float sector = 2 * kPi / static_cast<float>(corners);
    // The distance from the centre to an edge, shorter than the corner radius. For four corners
    // and radius 0.9 it is about 0.636.
    const float apothem = radius * std::cos(sector / 2);
    float d = -1e9f;
    for (int k = 0; k < corners; ++k) {
        // Edge normals point half a sector away from the corners, hence the 0.5.
        const float a = turn + (static_cast<float>(k) + 0.5f) * sector;
        d = std::max(d, glm::dot(p, glm::vec2(std::cos(a), std::sin(a))) - apothem);
    }
    return d;
}

// One large drop in the middle and ten small ones scattered round it, merged by taking the
// smallest distance. The farthest centre (0.8) plus the largest radius (0.2) comes to 1, so no
// drop is cut off by the picture's border. The random calls are made in a fixed order, and
// reordering them would change the picture a seed gives.
Shape Splat(uint64_t seed) {
    engine::RandomStream random(seed);
    std::vector<glm::vec3> drops{{0.0f, 0.0f, 0.52f}};
    for (int i = 0; i < 10; ++i) {
        const float a = random.Range(0.0f, 2 * kPi);
        const float d = random.Range(0.35f, 0.8f);
        drops.emplace_back(d * std::cos(a), d * std::sin(a), random.Range(0.06f, 0.2f));
    }
    // The drops are captured by value, because the returned shape is used after this function has
    // ended.
    return [drops](glm::vec2 p) {
        float d = 1e9f;
        for (const glm::vec3& drop : drops) {
            d = std::min(d, Circle(p, glm::vec2(drop), drop.z));
        }
        return d;
    };
}

// A hand with the index finger out, pointing up: the tap-to-go prompt.
float Hand(glm::vec2 p) {
    // The parts overlap so that their union has no gaps: the palm's top is at 0.05 while the
    // finger starts at -0.25, and the thumb reaches x = -0.28, past the palm's left edge at -0.42.
    const float palm = Box(p - glm::vec2(0.0f, -0.35f), glm::vec2(0.42f, 0.4f), 0.2f);
    const float finger = Box(p - glm::vec2(-0.12f, 0.25f), glm::vec2(0.13f, 0.5f), 0.13f);
    const float thumb = Box(p - glm::vec2(-0.5f, -0.2f), glm::vec2(0.22f, 0.1f), 0.1f);
    return std::min({palm, finger, thumb});
}

// The road looks, painted light on white so the road colour tints them. One tile is one
// segment's length square.
glm::vec4 PatternPixel(const std::string& pattern, glm::vec2 t) {
    const float light = 0.78f;
    // "plain", and any name not tested below, stays white.
    float shade = 1.0f;
    if (pattern == "dots") {
        shade = glm::length(t - glm::vec2(0.5f)) < 0.22f ? light : 1.0f;
    } else if (pattern == "checker") {
        // Darkens the two quarters where exactly one coordinate is below 0.5.
        shade = ((t.x < 0.5f) != (t.y < 0.5f)) ? light : 1.0f;
    } else if (pattern == "waves") {
        // One full sine period fits the tile, so the band meets itself at the left and right edges
        // when the texture repeats. With its half width of 0.12 it stays between 0.2 and 0.8 of
        // the tile's height.
        const float wave = 0.5f + 0.18f * std::sin(t.x * 2 * kPi);
        shade = std::abs(t.y - wave) < 0.12f ? light : 1.0f;
    } else if (pattern == "zigzag") {
        // A V that is 0.7 at both side edges and 0.3 in the middle, so neighbouring tiles join
        // into an unbroken zigzag.
        const float zig = 0.3f + 0.4f * std::abs(t.x * 2 - 1);
        shade = std::abs(t.y - zig) < 0.12f ? light : 1.0f;
    }
    return glm::vec4(shade, shade, shade, 1.0f);
}

std::shared_ptr<engine::Texture2D> PatternTexture(const std::string& pattern) {
    constexpr int kSize = 64;
    auto texture = engine::Texture2D::Create(kSize, kSize);
    texture->name = "RadazEzuvRoad_" + pattern;
    // Wherever RoadUV gives a coordinate past 1, the tile starts again instead of stretching its
    // last pixels.
    texture->wrapMode = engine::WrapMode::Repeat;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 t((static_cast<float>(x) + 0.5f) / kSize,
                              (static_cast<float>(y) + 0.5f) / kSize);
            texture->SetPixel(x, y, PatternPixel(pattern, t));
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Mesh> BallMesh(const std::string& model) {
    const float r = kBallRadius;
    if (model == "Slime") {
        engine::Mesh drop = engine::MakeSphere(r * 1.1f, 24, 16);
        std::vector<glm::vec3> vertices = drop.vertices();
        // Squashes the sphere and cuts its bottom flat: with r = 0.06 the top comes to 0.0561,
        // while the lowest vertices, at -0.0561, are raised to -0.042.
        for (glm::vec3& v : vertices) v.y = std::max(v.y * 0.85f, -r * 0.7f);
        drop.SetVertices(vertices);
        drop.RecalculateNormals();
        return std::make_shared<engine::Mesh>(std::move(drop));
    }
    if (model == "Gem") return std::make_shared<engine::Mesh>(engine::MakeOctahedron(r, r * 1.25f));
    if (model == "Cube")
        return std::make_shared<engine::Mesh>(engine::MakeBox(glm::vec3(r * 1.6f)));
    if (model == "Donut") {
        return Moved(engine::MakeTorus(r * 0.68f, r * 0.38f, 24, 12),
                     engine::AngleAxis(90.0f, glm::vec3(1, 0, 0)), glm::vec3(0.0f), "Donut");
    }
    // Serves "Sphere" and also any name without a branch above.
    return std::make_shared<engine::Mesh>(engine::MakeSphere(r, 24, 16));
}

Shape BallPictureShape(const std::string& model) {
    if (model == "Slime") {
        return [](glm::vec2 p) {
            // The larger of two distances keeps only what lies in both shapes: an ellipse centred
            // at y = -0.1, and everything above y = -0.62. The ellipse alone would reach down to
            // about -0.82, so the cut gives the picture a flat base like the mesh's.
            return std::max(Circle({p.x / 1.05f, (p.y + 0.1f) / 0.85f}, {0, 0}, 0.85f),
                            -0.62f - p.y);
        };
    }
    if (model == "Gem") return [](glm::vec2 p) { return Polygon(p, 4, 0.9f, kPi / 2); };
    if (model == "Cube") return [](glm::vec2 p) { return Box(p, glm::vec2(0.72f), 0.14f); };
    if (model == "Donut") {
        // A band 0.3 to each side of radius 0.58, so the hole has radius 0.28 and the outer edge
        // is at 0.88.
        return [](glm::vec2 p) { return std::abs(glm::length(p) - 0.58f) - 0.3f; };
    }
    return [](glm::vec2 p) { return Circle(p, {0, 0}, 0.85f); };
}

}  // namespace

// These names become the keys of ballMeshes and ballPictures. A new one needs a branch in both
// BallMesh and BallPictureShape, or it comes out as a plain sphere and circle.
const std::vector<std::string>& BallModelNames() {
    static const std::vector<std::string> names{"Sphere", "Slime", "Gem", "Cube", "Donut"};
    return names;
}

// A new name needs a branch in PatternPixel, or its texture is plain white.
const std::vector<std::string>& RoadPatternNames() {
    static const std::vector<std::string> names{"plain", "dots", "checker", "waves", "zigzag"};
    return names;
}

std::shared_ptr<RadazEzuvArt> MakeRadazEzuvArt(const std::vector<std::string>& roadPatterns,
                                               const std::vector<int>& zoneBounds,
                                               const std::vector<glm::vec4>& zoneColors) {
    auto art = std::make_shared<RadazEzuvArt>();
    // Both road stripes share this one texture, and each has its own material so that the two can
    // be coloured apart.
    const auto plain = PatternTexture("plain");
    for (int i = 0; i < 2; ++i) {
        auto road =
            minigame::LitMaterial("RadazEzuvRoad_" + std::to_string(i), glm::vec4(1.0f), 0.25f);
        road->SetTexture(engine::Material::kMainTex, plain);
        art->roadMats.push_back(road);
        art->jumper.push_back(
            minigame::LitMaterial("RadazEzuvJumper_" + std::to_string(i), glm::vec4(1.0f), 0.4f));
    }
    for (const std::string& pattern : roadPatterns) {
        auto look = minigame::LitMaterial("RadazEzuvLook_" + pattern, glm::vec4(1.0f), 0.25f);
        // The same texture serves the look's material and its sprite, so the picture of a look
        // shows the tile the road would wear.
        auto texture = PatternTexture(pattern);
        look->SetTexture(engine::Material::kMainTex, texture);
        art->roadLooks.push_back(look);
        art->roadPictures.push_back(engine::Sprite::Create(texture));
    }
    art->ball = minigame::LitMaterial("RadazEzuvBall", glm::vec4(1.0f), 0.85f);
    art->ringPiece =
        minigame::LitMaterial("RadazEzuvRing", glm::vec4(1.0f, 1.0f, 1.0f, 1.0f), 0.9f);
    art->coin = minigame::LitMaterial("RadazEzuvCoin", glm::vec4(1.0f, 0.8f, 0.2f, 1.0f), 0.9f);
    art->coin->SetColor("_EmissionColor", glm::vec4(0.35f, 0.22f, 0.0f, 1.0f));
    art->gem = minigame::LitMaterial("RadazEzuvGem", glm::vec4(0.35f, 0.9f, 1.0f, 1.0f), 0.95f);
    art->gem->SetColor("_EmissionColor", glm::vec4(0.1f, 0.3f, 0.45f, 1.0f));
    art->pad = minigame::LitMaterial("RadazEzuvPad", glm::vec4(1.0f), 0.35f);
    art->targetFace = minigame::LitMaterial("RadazEzuvTargetFace", glm::vec4(1.0f), 0.3f);
    for (size_t i = 0; i < zoneColors.size(); ++i) {
        art->targetZones.push_back(
            minigame::LitMaterial("RadazEzuvTargetZone_" + std::to_string(i), zoneColors[i], 0.3f));
    }

    art->particle = std::make_shared<engine::Material>(std::string(engine::shaders::kParticle));
    art->particle->name = "RadazEzuvParticle";
    art->particle->SetBlendMode(engine::BlendMode::Transparent);
    art->background =
        std::make_shared<engine::Material>(std::string(engine::shaders::kVertexColor));
    art->background->name = "RadazEzuvSky";
    art->background->SetRenderQueue(1000);

    art->segment = SegmentMesh();
    art->ramp = RampMesh();
    // The box is 0.07 high and centred 0.035 below kPadTop, which puts its top exactly at kPadTop.
    // Along z it runs from 0.25 to 0.75.
    art->padMesh = Moved(engine::MakeBox(glm::vec3(2 * kPadHalfWidth, 0.07f, 0.5f)),
                         glm::quat(1, 0, 0, 0), glm::vec3(0.0f, kPadTop - 0.035f, 0.5f), "Pad");
    art->ringPieceMesh = RingPieceMesh();
    art->coinMesh =
        Moved(engine::MakeCylinder(0.065f, 0.018f, 28), FacingTheBall(), glm::vec3(0.0f), "Coin");
    art->gemMesh = std::make_shared<engine::Mesh>(engine::MakeOctahedron(0.05f, 0.08f));
    art->targetBoard = Moved(engine::MakeCylinder(kTargetRadius, 0.04f, 48), FacingTheBall(),
                             glm::vec3(0.0f), "TargetBoard");
    art->targetRim = Moved(engine::MakeTorus(kTargetRadius, 0.018f, 48, 8), FacingTheBall(),
                           glm::vec3(0.0f), "TargetRim");
    // The zones, inside out, each as wide as its reward's bound; the last fills the board.
    float inner = 0.0f;
    for (size_t i = 0; i < zoneBounds.size(); ++i) {
        const bool last = i + 1 == zoneBounds.size();
        // Bounds are thousandths of a unit, capped at the board's radius. With bounds 100, 200 and
        // 300 the zones cover 0 to 0.1, 0.1 to 0.2 and 0.2 to 0.36: the last bound's own value is
        // not used.
        const float outer =
            last ? kTargetRadius
                 : std::min(static_cast<float>(zoneBounds[i]) / 1000.0f, kTargetRadius);
        // A bound no larger than the one before leaves no width for a ring, so no mesh is made for
        // it.
        if (outer <= inner) continue;
        art->targetZoneMeshes.push_back(
            Moved(engine::MakeAnnulus(std::max(inner, 0.001f), outer, 48), FacingTheBall(),
                  glm::vec3(0.0f, 0.0f, -0.022f - 0.001f * static_cast<float>(i)),
                  "TargetZone_" + std::to_string(i)));
        inner = outer;
    }
    art->blob = std::make_shared<engine::Mesh>(engine::MakeSphere(0.5f, 10, 7));
    art->backgroundQuad = minigame::GradientQuad();
    for (const std::string& model : BallModelNames()) {
        art->ballMeshes[model] = BallMesh(model);
        art->ballPictures[model] = Picture("RadazEzuvBall_" + model, 128, BallPictureShape(model));
    }

    // Taking the disc and road icon from the button's own function keeps the two sets alike,
    // though each call makes new sprites.
    RadazEzuvButtonPictures button = MakeRadazEzuvButtonPictures();
    art->disc = std::move(button.disc);
    // A band from 0.8 to 0.96, whose outer edge matches the disc's radius.
    art->ring = Picture("RadazEzuvRing", 128,
                        [](glm::vec2 p) { return std::abs(glm::length(p) - 0.88f) - 0.08f; });
    art->hand = Picture("RadazEzuvHand", 128, Hand);
    art->roadIcon = std::move(button.roadIcon);
    // Fixed seeds give three different blots that do not change from one call to the next.
    for (uint64_t seed = 11; seed <= 13; ++seed) {
        art->blots.push_back(Picture("RadazEzuvBlot_" + std::to_string(seed), 128, Splat(seed)));
    }
    // Has to come after the disc is set above; until then art->disc is null.
    art->particle->SetTexture(engine::Material::kMainTex, art->disc->texture());
    return art;
}

RadazEzuvButtonPictures MakeRadazEzuvButtonPictures() {
    RadazEzuvButtonPictures pictures;
    pictures.disc = Picture("RadazEzuvDisc", 128, [](glm::vec2 p) {
        return Circle(p, {0, 0}, 0.96f);
    });
    // A road running away into the distance: wide at the bottom, narrow at the top.
    pictures.roadIcon = Picture("RadazEzuvRoadIcon", 128, [](glm::vec2 p) {
        // The half width shrinks evenly with height, from about 0.48 at the lower cut (y = -0.9)
        // to about 0.2 at the upper one (y = 0.9).
        const float half = 0.18f + 0.32f * (1.0f - p.y) / 2.0f;
        return std::max(std::abs(p.x) - half, std::abs(p.y) - 0.9f);
    });
    return pictures;
}

}  // namespace slime_road
