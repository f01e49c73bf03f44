/*
 * Builds the helix game's materials, meshes and sprites in code and returns them together in one
 * HelixArt. Pictures come from shape tests on a square running from -1 to 1, which Paint turns
 * into antialiased pixels and Picture wraps in a sprite. Meshes come from engine primitives, some
 * reshaped or faceted, or from vertices listed here. Most pictures are white or grey, so a tint
 * can give them their colour.
 */
#include "games/helix/helix_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <span>

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace helix {
namespace {

constexpr float kPi = 3.14159265f;

// ---- pictures --------------------------------------------------------------------------------

// inside(p) for p from -1 to 1 across the picture, and shade(p) its colour. Both are called for
// every sample, sixteen a pixel, so they are plain callables on shapes built once, never
// std::function calls nor shapes made again per sample.
// Coverage from 4 x 4 samples a pixel, so every outline is smooth whatever its shape.
template <class Inside, class Shade>
std::shared_ptr<engine::Texture2D> Paint(int size, const Inside& inside, const Shade& shade) {
    auto texture = engine::Texture2D::Create(size, size);
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Each sample sits in the middle of its quarter of the pixel, then maps to the
                    // -1 to 1 square. For size 128, the first sample of pixel 0 is 0.125 / 128 * 2
                    // - 1, about -0.998.
                    const glm::vec2 p(
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) /
                                static_cast<float>(size) * 2.0f -
                            1.0f,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) /
                                static_cast<float>(size) * 2.0f -
                            1.0f);
                    hits += inside(p) ? 1 : 0;
                }
            }
            // Pixels outside the shape are not written and keep what Create gave them.
            if (hits == 0) continue;
            // The colour is taken once, at the pixel's centre. On an outline that centre may lie
            // just outside the shape, so shade must give a sensible colour there too.
            const glm::vec2 centre(
                (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f,
                (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f);
            glm::vec4 color = shade(centre);
            // Coverage scales the alpha the shade chose: 8 hits of 16 halve it.
            color.a *= static_cast<float>(hits) / (kSamples * kSamples);
            texture->SetPixel(x, y, color);
        }
    }
    texture->Apply();
    return texture;
}

template <class Inside, class Shade>
std::shared_ptr<engine::Sprite> Picture(const std::string& name, int size, const Inside& inside,
                                        const Shade& shade, glm::vec4 border = glm::vec4(0.0f)) {
    // The sprite covers the whole texture and shares its name. If the sprite cannot be created,
    // the null is passed on to the caller.
    auto texture = Paint(size, inside, shade);
    texture->name = name;
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect{0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)},
        glm::vec2(0.5f), 100.0f, border);
    if (sprite) sprite->name = name;
    return sprite;
}

glm::vec4 White(glm::vec2) {
    return glm::vec4(1.0f);
}

// A ball lit from the top left: bright toward the light, a soft highlight, darker at the rim.
glm::vec4 BallShade(glm::vec2 p) {
    const float rim = std::clamp(glm::length(p), 0.0f, 1.0f);
    const glm::vec2 light(-0.35f, 0.4f);
    const float highlight = std::exp(-glm::dot(p - light, p - light) * 9.0f);
    // At the light's own point the sum is about 1.17, which the next line cuts to 1. At radius 1
    // on the far side the highlight has faded out and the tone falls to about 0.72.
    const float tone = 0.72f + 0.28f * (1.0f - rim * rim) + 0.25f * highlight;
    return glm::vec4(glm::vec3(std::min(tone, 1.0f)), 1.0f);
}

bool InDisc(glm::vec2 p, float r = 0.96f) {
    // Squared lengths are compared, which saves a root per sample. The default radius leaves a
    // margin of 0.04, about 2.5 pixels in a 128-pixel picture, so the smooth edge is not cut off
    // by the border.
    return glm::dot(p, p) <= r * r;
}

bool InRoundedBox(glm::vec2 p, glm::vec2 half, float radius) {
    // This is a signed distance test, and half includes the rounding. For half 1 and radius 0.8,
    // the point (1, 0) gives q (0.8, -0.2) and distance 0.8, just inside; the corner (1, 1) gives
    // (0.8, 0.8) and about 1.13, outside.
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) <= radius;
}

bool InPolygon(glm::vec2 p, std::span<const glm::vec2> corners) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[i], b = corners[j];
        // Even-odd rule: each edge crossed by a ray toward +x flips the answer, so the corners may
        // run either way round. The first test also rejects horizontal edges, which keeps the
        // division by b.y - a.y away from zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<glm::vec2> StarCorners(float outer, float inner) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, start straight up. Even ones lie on the outer radius and
        // odd ones on the inner, giving five points.
        const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 == 0 ? outer : inner;
        corners.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return corners;
}

std::vector<glm::vec2> RegularCorners(int count, float radius, float turn) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < count; ++i) {
        // turn is in radians. Six corners with a turn of kPi / 6 start at 30 degrees, so one falls
        // at 90 and the hexagon stands on a point.
        const float angle = turn + static_cast<float>(i) * 2 * kPi / static_cast<float>(count);
        corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return corners;
}

bool InSlime(glm::vec2 p) {
    // A drop sitting on its flat bottom, a little wider than tall.
    const glm::vec2 q(p.x / 0.95f, (p.y + 0.12f) / 0.8f);
    // The ellipse is centred at y -0.12 and reaches 0.95 to each side and up to 0.68. Its lower
    // end would be at -0.92, but the cut at -0.72 makes the flat bottom.
    return glm::dot(q, q) <= 1.0f && p.y >= -0.72f;
}

// A splat: a round middle and droplets thrown around it, different for every seed.
auto Splat(uint64_t seed) {
    // A stream of its own, so the same seed draws the same splat each time and no world stream is
    // advanced.
    engine::RandomStream random(seed);
    struct Drop {
        glm::vec2 at;
        float r;
    };
    std::vector<Drop> drops{{glm::vec2(0.0f), 0.5f}};
    // Outer droplets: the farthest centre, 0.8, plus the largest radius, 0.2, just reaches 1, so
    // they stay within the picture.
    for (int i = 0; i < 9; ++i) {
        const float angle = random.Range(0.0f, 2 * kPi);
        const float distance = random.Range(0.45f, 0.8f);
        drops.push_back(
            {distance * glm::vec2(std::cos(angle), std::sin(angle)), random.Range(0.06f, 0.2f)});
    }
    // These six overlap the edge of the middle, whose radius is 0.5, and reach at most 0.66, which
    // makes its outline uneven.
    for (int i = 0; i < 6; ++i) {
        const float angle = random.Range(0.0f, 2 * kPi);
        drops.push_back(
            {0.38f * glm::vec2(std::cos(angle), std::sin(angle)), random.Range(0.18f, 0.28f)});
    }
    // The returned test owns the drops, so it stays valid after this function's locals are gone.
    return [drops = std::move(drops)](glm::vec2 p) {
        return std::any_of(drops.begin(), drops.end(), [&](const Drop& d) {
            return glm::dot(p - d.at, p - d.at) <= d.r * d.r;
        });
    };
}

bool InCross(glm::vec2 p) {
    // These are distances from the two diagonals, each multiplied by the square root of 2. A limit
    // of 0.2 therefore makes a bar about 0.14 to either side of its diagonal.
    const glm::vec2 a(std::abs(p.x + p.y), std::abs(p.x - p.y));
    const bool bar = (a.x <= 0.2f && a.y <= 1.2f) || (a.y <= 0.2f && a.x <= 1.2f);
    // The square limit trims the bar ends: a corner at (0.7, 0.5) would belong to a bar, but lies
    // beyond 0.62.
    return bar && std::max(std::abs(p.x), std::abs(p.y)) <= 0.62f;
}

bool InVideo(glm::vec2 p) {
    static const glm::vec2 kLens[] = {{0.35f, -0.1f}, {0.35f, 0.1f}, {0.85f, 0.4f}, {0.85f, -0.4f}};
    // The body spans x from -0.7 to 0.3 and the lens begins at 0.35, so a narrow gap separates
    // them. The lens then widens from 0.2 high to 0.8.
    const bool body = InRoundedBox(p - glm::vec2(-0.2f, 0.0f), glm::vec2(0.5f, 0.4f), 0.12f);
    return body || InPolygon(p, kLens);
}

// ---- meshes ----------------------------------------------------------------------------------

// Every triangle with vertices of its own, so the surface shows flat facets.
std::shared_ptr<engine::Mesh> Faceted(const engine::Mesh& smooth) {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;
    // Only positions are carried over, so any other vertex data of the source is lost. With no
    // vertex shared, RecalculateNormals has no neighbouring faces to average.
    for (uint32_t index : smooth.triangles()) {
        triangles.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back(smooth.vertices()[index]);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<engine::Mesh> Shaped(engine::Mesh mesh,
                                     const std::function<glm::vec3(glm::vec3)>& move) {
    // The mesh arrives by value, so the caller's copy is untouched. Triangles stay as they were;
    // normals and bounds are worked out again because they depend on the moved positions.
    std::vector<glm::vec3> vertices = mesh.vertices();
    for (glm::vec3& v : vertices) v = move(v);
    mesh.SetVertices(vertices);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

// A five-pointed star standing in the x-y plane, thick along z.
std::shared_ptr<engine::Mesh> StarPrism(float outer, float inner, float thickness) {
    const std::vector<glm::vec2> corners = StarCorners(outer, inner);
    const float front = -thickness / 2, back = thickness / 2;
    engine::Mesh mesh;
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;
    auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        for (const glm::vec3& v : {a, b, c}) {
            // Each triangle gets three new vertices, so shading stays flat and the edges between
            // faces and sides stay sharp.
            triangles.push_back(static_cast<uint32_t>(vertices.size()));
            vertices.push_back(v);
        }
    };
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last corner to the first. Each of the ten edges gives four
        // triangles, 40 in all with 120 vertices.
        const glm::vec2 a = corners[i], b = corners[(i + 1) % n];
        // Faces wind clockwise seen from outside: the front looks along -z, the back along +z.
        tri({0, 0, front}, {b.x, b.y, front}, {a.x, a.y, front});
        tri({0, 0, back}, {a.x, a.y, back}, {b.x, b.y, back});
        // This triangle and the next close the side wall between the front and back faces along
        // this edge.
        tri({a.x, a.y, front}, {b.x, b.y, front}, {b.x, b.y, back});
        tri({a.x, a.y, front}, {b.x, b.y, back}, {a.x, a.y, back});
    }
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    mesh.RecalculateNormals();
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

std::shared_ptr<engine::Mesh> GradientQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    // The order is bottom left, top left, top right, bottom right. Code that colours a vertical
    // gradient must give the top colour to vertices 1 and 2; white is only the starting colour.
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

}  // namespace

const std::vector<std::string>& BallModelNames() {
    // These names are the keys of ballMeshes and ballPictures, so a name added here needs an entry
    // in both maps in MakeHelixArt.
    static const std::vector<std::string> names{"Sphere", "Gem", "Cube", "Slime", "Star"};
    return names;
}

std::shared_ptr<HelixArt> MakeHelixArt(const std::vector<glm::vec4>& deathColors) {
    auto art = std::make_shared<HelixArt>();
    art->basic = Lit("HelixBasic", glm::vec4(1.0f), 0.35f);
    // One material per colour in the same order, so deaths can be indexed like deathColors; an
    // empty list leaves it empty.
    for (size_t i = 0; i < deathColors.size(); ++i) {
        art->deaths.push_back(Lit("HelixDeath_" + std::to_string(i), deathColors[i], 0.6f));
    }
    art->column = Lit("HelixColumn", glm::vec4(1.0f), 0.2f);
    art->transparent = Lit("HelixSmashed", glm::vec4(1.0f, 1.0f, 1.0f, 0.4f), 0.3f);
    // The alpha of 0.4 needs this blend mode to show as see-through.
    art->transparent->SetBlendMode(engine::BlendMode::Transparent);
    art->ball = Lit("HelixBall", glm::vec4(1.0f), 0.8f);
    art->crystal = Lit("HelixCrystal", glm::vec4(0.35f, 0.85f, 1.0f, 1.0f), 0.9f);
    art->crystal->SetColor("_EmissionColor", glm::vec4(0.1f, 0.3f, 0.45f, 1.0f));
    art->bonus = Lit("HelixBonus", glm::vec4(1.0f, 0.25f, 0.15f, 1.0f), 0.9f);
    art->bonus->SetColor("_EmissionColor", glm::vec4(0.5f, 0.08f, 0.02f, 1.0f));

    art->disc = Picture(
        "HelixDisc", 128, [](glm::vec2 p) { return InDisc(p); }, White);
    art->particle = std::make_shared<engine::Material>(std::string(engine::shaders::kParticle));
    art->particle->name = "HelixParticle";
    // The particle material borrows the disc sprite's texture, so the disc has to be made before
    // this point.
    art->particle->SetTexture(engine::Material::kMainTex, art->disc->texture());
    art->particle->SetBlendMode(engine::BlendMode::Transparent);
    art->background =
        std::make_shared<engine::Material>(std::string(engine::shaders::kVertexColor));
    art->background->name = "HelixBackground";
    art->background->SetRenderQueue(1000);

    // Lowers every vertex by 1, moving the column down relative to its own origin.
    art->columnMesh = Shaped(engine::MakeCylinder(0.62f, 2.0f, 40),
                             [](glm::vec3 v) { return v - glm::vec3(0.0f, 1.0f, 0.0f); });
    art->crystalMesh = std::make_shared<engine::Mesh>(engine::MakeOctahedron(0.16f, 0.27f));
    art->bonusMesh = std::make_shared<engine::Mesh>(engine::MakeSphere(0.17f, 20, 12));
    art->bonusRingMesh = std::make_shared<engine::Mesh>(engine::MakeTorus(0.27f, 0.035f, 28, 8));
    art->backgroundQuad = GradientQuad();

    art->ballMeshes["Sphere"] = std::make_shared<engine::Mesh>(engine::MakeSphere(0.25f, 28, 18));
    // The low division counts leave few, large triangles, which Faceted turns into the flat sides
    // of a cut stone.
    art->ballMeshes["Gem"] = Faceted(engine::MakeSphere(0.27f, 7, 5));
    art->ballMeshes["Cube"] = std::make_shared<engine::Mesh>(engine::MakeBox(glm::vec3(0.4f)));
    art->ballMeshes["Slime"] = Shaped(engine::MakeSphere(0.28f, 28, 18), [](glm::vec3 v) {
        // Squashing takes the lowest point from -0.28 to -0.224; raising everything below -0.17 to
        // that height then makes a flat base.
        v.y = std::max(v.y * 0.8f, -0.17f);
        return v;
    });
    art->ballMeshes["Star"] = StarPrism(0.32f, 0.14f, 0.2f);

    art->ballPictures["Sphere"] = Picture(
        "HelixBallSphere", 128, [](glm::vec2 p) { return InDisc(p, 0.9f); }, BallShade);
    art->ballPictures["Gem"] = Picture(
        "HelixBallGem", 128,
        [hexagon = RegularCorners(6, 0.92f, kPi / 6)](glm::vec2 p) {
            return InPolygon(p, hexagon);
        },
        [](glm::vec2 p) {
            // The angle is shifted to run from 0 to a full turn and split into six 60-degree
            // sectors. The point (0.5, 0.1) falls in sector 3 and gets tone 0.85; sectors 0 to 5
            // run from 0.7 to 0.95.
            const float facet = std::floor((std::atan2(p.y, p.x) + kPi) / (kPi / 3));
            return glm::vec4(glm::vec3(0.7f + 0.05f * facet), 1.0f);
        });
    // The tone rises toward the top left, matching the light on the ball: about 0.92 near that
    // corner against 0.68 at the opposite one.
    art->ballPictures["Cube"] = Picture(
        "HelixBallCube", 128, [](glm::vec2 p) { return InRoundedBox(p, glm::vec2(0.78f), 0.14f); },
        [](glm::vec2 p) { return glm::vec4(glm::vec3(0.8f + 0.15f * (p.y - p.x) * 0.5f), 1.0f); });
    art->ballPictures["Slime"] = Picture("HelixBallSlime", 128, InSlime, BallShade);
    // The star corners are computed once and kept in the capture, then tested per sample. The tone
    // grows with height, to about 0.97 at the top point.
    art->ballPictures["Star"] = Picture(
        "HelixBallStar", 128,
        [star = StarCorners(0.98f, 0.42f)](glm::vec2 p) { return InPolygon(p, star); },
        [](glm::vec2 p) { return glm::vec4(glm::vec3(0.82f + 0.15f * p.y), 1.0f); });

    art->ring = Picture(
        "HelixRing", 128,
        [](glm::vec2 p) {
            const float d = glm::length(p);
            // The band is 0.17 wide, about 11 pixels of the 128.
            return d <= 0.97f && d >= 0.8f;
        },
        White);
    // 96 pixels with 40-pixel corners; the slice borders keep the corners round at any size.
    art->panel = Picture(
        "HelixPanel", 96, [](glm::vec2 p) { return InRoundedBox(p, glm::vec2(1.0f), 0.8f); }, White,
        glm::vec4(44.0f));
    art->close = Picture("HelixClose", 96, InCross, White);
    art->video = Picture("HelixVideo", 96, InVideo, White);
    // Fixed seeds give the same three blots on every run, and the seed also ends each sprite's
    // name.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        art->blots.push_back(Picture("HelixBlot_" + std::to_string(seed), 128, Splat(seed), White));
    }
    return art;
}

}  // namespace helix
