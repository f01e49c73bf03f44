/*
 * Makes the game's meshes, textures, pictures, materials and splat sound in code. MakeSlimeHitArt
 * runs the helpers and gathers their results in one shared SlimeHitArt, while
 * MakeSlimeHitButtonPictures can also be called alone for just the button's pictures. Noise comes
 * from fixed seeds, so the same arguments give the same art each time. Shapes are given as
 * formulas: Picture samples a coverage function into a sprite, and MakePieceMesh samples a bulge
 * over a piece of a ring.
 */
#include "games/slime_hit/slime_hit_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "games/common/mini_game_content.h"

namespace slime_hit {
namespace {

constexpr float kPi = 3.14159265f;

// ---- meshes ----------------------------------------------------------------------------------

// Appends a triangle wound so that its front faces `outward`.
void Facing(std::vector<uint32_t>& triangles, const std::vector<glm::vec3>& vertices, uint32_t a,
            uint32_t b, uint32_t c, glm::vec3 outward) {
    // The cross product is the normal for the order a, b, c. If it points against outward,
    // swapping b and c turns the triangle over; one with no area, or edge-on to outward, keeps its
    // order.
    const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (glm::dot(face, outward) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

// How far a pillow bulges at s, q in -1 … 1 across it: flat in the middle, rounding off to
// nothing at the rim.
float Bulge(float s, float q) {
    // The power keeps the middle flat: at s = 0.5 this is about 0.82, which gives a bulge of 0.91
    // at q = 0, and at s = 1 it is 0.
    const float across = 1.0f - std::pow(std::abs(s), 2.5f);
    const float along = 1.0f - std::pow(std::abs(q), 2.5f);
    // The square root makes the surface rise steeply from the rim, and max keeps a tiny negative
    // product from rounding out of it.
    return std::sqrt(std::max(across * along, 0.0f));
}

std::shared_ptr<engine::Mesh> BlobMesh(float radius) {
    engine::Mesh sphere = engine::MakeSphere(radius, 24, 16);
    // A drop of jelly, a little wider than deep.
    std::vector<glm::vec3> vertices = sphere.vertices();
    for (glm::vec3& v : vertices) v.z *= 0.85f;
    sphere.SetVertices(vertices);
    // Squashing changes the slopes and the extent, so the sphere's own normals and bounds no
    // longer fit.
    sphere.RecalculateNormals();
    sphere.RecalculateBounds();
    return std::make_shared<engine::Mesh>(std::move(sphere));
}

std::shared_ptr<engine::Mesh> StuckBlobMesh(float radius) {
    // Half a blob standing out of a piece's outer face, which looks along -z of the piece.
    engine::Mesh dome = engine::MakeDome(radius, 20, 8);
    std::vector<glm::vec3> vertices = dome.vertices();
    // Lays the dome over: its height y becomes -z, so a vertex 0.5 high ends at z = -0.4. Swapping
    // the axes with one sign changed is a turn and not a mirroring, so the triangles still face
    // outward.
    for (glm::vec3& v : vertices) v = glm::vec3(v.x, v.z * 0.85f, -v.y * 0.8f);
    dome.SetVertices(vertices);
    dome.RecalculateNormals();
    dome.RecalculateBounds();
    return std::make_shared<engine::Mesh>(std::move(dome));
}

// ---- textures --------------------------------------------------------------------------------

// Smooth value noise that wraps every `period` cells, so a map tiles.
class WrappingNoise {
public:
    WrappingNoise(uint64_t seed, int period) : period_(period) {
        engine::RandomStream random(seed);
        // One random value for each grid corner. period must be at least 1, because Cell takes
        // remainders by it.
        values_.resize(static_cast<size_t>(period * period));
        for (float& v : values_) v = random.Value();
    }
    float At(float x, float y) const {
        // floor, unlike a plain cast, rounds negative coordinates down too, so the fractions below
        // stay between 0 and 1.
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const float fx = Smooth(x - static_cast<float>(x0)),
                    fy = Smooth(y - static_cast<float>(y0));
        const float a = Cell(x0, y0), b = Cell(x0 + 1, y0);
        const float c = Cell(x0, y0 + 1), d = Cell(x0 + 1, y0 + 1);
        // Blends the four surrounding corners, along x on both rows and then along y between the
        // rows.
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }

private:
    // The slope is zero at 0 and 1, so neighbouring cells join without a crease; 0.25 becomes
    // about 0.16.
    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
    float Cell(int x, int y) const {
        // The remainder of a negative number is negative in C++, so period_ is added and the
        // remainder taken again: with a period of 3, -1 becomes 2 and 3 becomes 0.
        const int wx = ((x % period_) + period_) % period_,
                  wy = ((y % period_) + period_) % period_;
        return values_[static_cast<size_t>(wy * period_ + wx)];
    }
    int period_;
    std::vector<float> values_;
};

// A normal map of soft lumps: a height field of two octaves of noise, its slopes written as the
// tangent-space normal, pixel by pixel.
std::shared_ptr<engine::Texture2D> NormalMap(uint64_t seed, int cells, float strength) {
    constexpr int kSize = 64;
    // The fine layer has its own seed, so its lumps do not simply repeat the coarse ones. Both
    // layers fit a whole number of cells across the map, which is what lets it tile.
    const WrappingNoise coarse(seed, cells), fine(seed * 7919 + 1, cells * 2);
    auto height = [&](int x, int y) {
        // Adding kSize wraps the neighbours asked for at the borders: -1 becomes 63 and 64 becomes
        // 0, so slopes match across the seam.
        const float u = static_cast<float>((x + kSize) % kSize) / kSize;
        const float v = static_cast<float>((y + kSize) % kSize) / kSize;
        return coarse.At(u * static_cast<float>(cells), v * static_cast<float>(cells)) +
               0.4f * fine.At(u * static_cast<float>(cells * 2), v * static_cast<float>(cells * 2));
    };
    auto texture = engine::Texture2D::Create(kSize, kSize);
    texture->name = "SlimeHitNormal_" + std::to_string(seed);
    texture->wrapMode = engine::WrapMode::Repeat;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The slope comes from the pixels on either side, and strength scales it: a larger
            // value tilts the normals more and makes the lumps look deeper.
            const float dx = (height(x + 1, y) - height(x - 1, y)) * strength;
            const float dy = (height(x, y + 1) - height(x, y - 1)) * strength;
            const glm::vec3 n = glm::normalize(glm::vec3(-dx, -dy, 1.0f));
            // Packs components from -1 to 1 into 0 to 1, so level ground is stored as (0.5, 0.5,
            // 1).
            texture->SetPixel(x, y, glm::vec4(n * 0.5f + 0.5f, 1.0f));
        }
    }
    texture->Apply();
    return texture;
}

// ---- pictures --------------------------------------------------------------------------------

using Inside = std::function<float(glm::vec2)>;  // coverage of p, from -1 to 1 across

// Draws a shape in white with its coverage as alpha. Each pixel averages 16 samples on a 4 by 4
// grid, so an edge that covers 8 of them gets an alpha of 0.5 and looks smooth.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, int size, const Inside& inside) {
    auto texture = engine::Texture2D::Create(size, size);
    texture->name = name;
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float alpha = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of the grid's squares, mapped to -1 to 1: in a
                    // picture 96 wide, the first one lies at about -0.997.
                    const glm::vec2 p((static_cast<float>(x) + (sx + 0.5f) / kSamples) /
                                              static_cast<float>(size) * 2.0f -
                                          1.0f,
                                      (static_cast<float>(y) + (sy + 0.5f) / kSamples) /
                                              static_cast<float>(size) * 2.0f -
                                          1.0f);
                    alpha += inside(p);
                }
            }
            alpha /= kSamples * kSamples;
            // Pixels the shape does not touch are left as Create made them.
            if (alpha > 0) texture->SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture);
    if (sprite) sprite->name = name;
    return sprite;
}

float InDisc(glm::vec2 p, float r) {
    return glm::dot(p, p) <= r * r ? 1.0f : 0.0f;
}

// A drop of jelly with a pointed top, as the blobs are drawn on the indicators.
float InBlob(glm::vec2 p) {
    // The round body is an ellipse centred at y = -0.1, reaching from -0.88 up to 0.68.
    const glm::vec2 q(p.x / 0.82f, (p.y + 0.1f) / 0.78f);
    const bool round = glm::dot(q, q) <= 1.0f;
    // The tip's half width narrows from 0.62 at y = 0.2 to about 0.04 at y = 0.92. It starts well
    // inside the body, so the two join without a notch.
    const bool tip = std::abs(p.x) < 0.42f - (p.y - 0.45f) * 0.8f && p.y > 0.2f && p.y < 0.92f;
    return round || tip ? 1.0f : 0.0f;
}

// ---- the splat of a landing ------------------------------------------------------------------

std::shared_ptr<engine::AudioClip> SplatSound() {
    constexpr int kRate = 44100;
    constexpr double kSeconds = 0.22;
    const int frames = static_cast<int>(kRate * kSeconds);
    // At this rate 0.22 seconds comes to about 9,700 samples.
    std::vector<float> samples(static_cast<size_t>(frames));
    // A fixed seed, so the splat is the same each time it is made.
    engine::RandomStream random(0x51A7);
    // Carried from sample to sample: each time it moves 18 percent of the way to a new noise
    // value, which takes the hiss out of the noise.
    float low = 0;
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // A wet slap of low-passed noise, and under it a thump that falls in pitch.
        low += (random.Range(-1.0f, 1.0f) - low) * 0.18f;
        const float slap = low * std::exp(-t * 38.0f) * 1.6f;
        // Starts at 350 cycles a second and sinks toward 90.
        const double pitch = 90.0 + 260.0 * std::exp(-t * 30.0f);
        // The phase is summed sample by sample, in cycles, because the pitch keeps changing;
        // multiplying the current pitch by the time would give a different, wrong glide.
        phase += pitch / kRate;
        const float thump = static_cast<float>(std::sin(2.0 * kPi * phase)) * std::exp(-t * 22.0f);
        // Fades in over 2 milliseconds, about 88 samples, so the sound starts from silence without
        // a click.
        const float attack = std::min(t / 0.002f, 1.0f);
        samples[static_cast<size_t>(i)] =
            std::clamp((slap + 0.7f * thump) * attack * 0.7f, -1.0f, 1.0f);
    }
    return std::make_shared<engine::AudioClip>("slime_hit_splat", std::move(samples), kRate, 1);
}

std::shared_ptr<engine::Material> Glossy(const std::string& name, glm::vec4 color) {
    // Each call makes a material of its own, so a colour set on one later does not reach the
    // others.
    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kSlimeGlossy));
    material->name = name;
    material->SetColor(engine::Material::kColor, color);
    material->SetFloat("_Glossiness", 0.7f);
    material->SetColor("_RimColor", glm::vec4(0.3f, 0.3f, 0.35f, 1.0f));
    material->SetColor("_EnvColor", glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
    return material;
}

}  // namespace

std::shared_ptr<engine::Mesh> MakePieceMesh(int countParts, float distance) {
    // The piece is a slice of a flat ring whose centre lies at z = distance, so the piece's own
    // origin is at its middle radius and its outer edge looks along -z. With 10 pieces each share
    // is 36 degrees and the piece fills 33.84 of them. Counts below 3 are treated as 3, which also
    // rules out a division by zero.
    constexpr int kAcross = 8, kAlong = 6;
    // Each piece spans its share of the turn less a hair, so the pieces read as pieces.
    const float half = kPi / static_cast<float>(std::max(countParts, 3)) * 0.94f;
    const float inner = distance - kPieceInner, outer = distance + kPieceOuter;
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;
    for (int face = 0; face < 2; ++face) {
        // The face toward the player (-y) bulges out fully, the back one half as much.
        const float depth = face == 0 ? -kPieceThickness : kPieceThickness * 0.5f;
        // Where this face's vertices begin: 0 for the front and 63 for the back, as each face has
        // 9 by 7 of them.
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        for (int j = 0; j <= kAlong; ++j) {
            for (int i = 0; i <= kAcross; ++i) {
                const float s = 2.0f * static_cast<float>(i) / kAcross - 1.0f;
                const float q = 2.0f * static_cast<float>(j) / kAlong - 1.0f;
                const float phi = s * half;
                const float r = inner + (outer - inner) * (q + 1.0f) * 0.5f;
                // Bulge is 0 all round the rim, so the front and back faces meet there and the
                // piece closes without side walls.
                vertices.emplace_back(r * std::sin(phi), depth * Bulge(s, q),
                                      distance - r * std::cos(phi));
            }
        }
        const glm::vec3 outward(0.0f, depth < 0 ? -1.0f : 1.0f, 0.0f);
        for (int j = 0; j < kAlong; ++j) {
            for (int i = 0; i < kAcross; ++i) {
                // Rows are kAcross + 1 = 9 vertices apart, so the first cell has corners 0, 1, 9
                // and 10, split into the triangles 0, 1, 10 and 0, 10, 9. Facing settles the
                // winding, so one order serves both faces.
                const uint32_t a = first + static_cast<uint32_t>(j * (kAcross + 1) + i);
                const uint32_t b = a + 1, c = a + kAcross + 1, d = c + 1;
                Facing(triangles, vertices, a, b, d, outward);
                Facing(triangles, vertices, a, d, c, outward);
            }
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "SlimeHitPiece";
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    // Run after both vertices and triangles are in place, since normals are worked out from the
    // two together.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// countParts and distance shape only the piece mesh; the rest of the set does not depend on them.
// distance should match the radius at which the pieces are placed, since it sets their curve.
std::shared_ptr<SlimeHitArt> MakeSlimeHitArt(int countParts, float distance) {
    auto art = std::make_shared<SlimeHitArt>();
    art->pieceBasic = Glossy("SlimeHitPiece", glm::vec4(0.9f, 0.88f, 0.98f, 1.0f));
    art->pieceHitted = Glossy("SlimeHitPieceHitted", glm::vec4(1.0f));
    art->blob = Glossy("SlimeHitBlob", glm::vec4(1.0f));
    art->slime = Glossy("SlimeHitSlime", glm::vec4(1.0f));

    // One pixel wide, so colour can vary only along the height; it starts plain white.
    art->gradTex = engine::Texture2D::Create(1, kGradientHeight);
    art->gradTex->name = "SlimeHitGradient";
    art->gradTex->Fill(glm::vec4(1.0f));
    art->gradTex->Apply();
    art->slime->SetTexture(engine::Material::kMainTex, art->gradTex);
    for (int i = 0; i < kNormalMapCount; ++i) {
        // Cell counts run through 3 to 6 and strengths through 0.9, 1.05 and 1.2, so a pairing
        // returns only after 12 maps. For i = 5 that is seed 6, 4 cells and strength 1.2.
        art->normalMaps.push_back(NormalMap(static_cast<uint64_t>(i + 1), 3 + i % 4,
                                            0.9f + 0.15f * static_cast<float>(i % 3)));
    }
    // Takes the first map as the starting one, so kNormalMapCount must be at least 1.
    art->slime->SetTexture("_BumpMap", art->normalMaps.front());

    art->pieceMesh = MakePieceMesh(countParts, distance);
    art->slimeBasicMesh = std::make_shared<engine::Mesh>(engine::MakeDome(0.5f, 48, 14));
    art->blobMesh = BlobMesh(kBlobRadius);
    art->stuckBlobMesh = StuckBlobMesh(kBlobRadius * 0.9f);
    art->backgroundQuad = minigame::GradientQuad();

    // Made before the particle material below, which takes its texture from the disc.
    SlimeHitButtonPictures button = MakeSlimeHitButtonPictures();
    art->disc = std::move(button.disc);
    art->ring = std::move(button.ring);
    art->blobIcon = std::move(button.blobIcon);
    art->blobSlot = Picture("SlimeHitBlobSlot", 96, [](glm::vec2 p) {
        // Scaling p up by 1.12 tests against a smaller blob, and only points in the full blob but
        // outside the small one are kept. That leaves an outline: at the bottom it runs from y =
        // -0.88 to about -0.79.
        const float inside = InBlob(p * 1.12f);
        return InBlob(p) > 0 && inside == 0 ? 1.0f : 0.0f;
    });
    art->particle = std::make_shared<engine::Material>(std::string(engine::shaders::kParticle));
    art->particle->name = "SlimeHitParticle";
    art->particle->SetTexture(engine::Material::kMainTex, art->disc->texture());
    art->particle->SetBlendMode(engine::BlendMode::Transparent);
    art->background =
        std::make_shared<engine::Material>(std::string(engine::shaders::kVertexColor));
    art->background->name = "SlimeHitBackground";
    art->background->SetRenderQueue(1000);

    art->soundHit = SplatSound();
    return art;
}

SlimeHitButtonPictures MakeSlimeHitButtonPictures() {
    SlimeHitButtonPictures pictures;
    // A radius just under 1 leaves about 2.5 pixels free at the border, so the softened edge is
    // not cut off.
    pictures.disc = Picture("SlimeHitDisc", 128, [](glm::vec2 p) { return InDisc(p, 0.96f); });
    pictures.ring = Picture("SlimeHitRing", 128, [](glm::vec2 p) {
        const float d = glm::length(p);
        // The band from 0.8 to 0.97 comes out about 11 pixels thick at this size.
        return d <= 0.97f && d >= 0.8f ? 1.0f : 0.0f;
    });
    pictures.blobIcon = Picture("SlimeHitBlobIcon", 96, InBlob);
    return pictures;
}

}  // namespace slime_hit
