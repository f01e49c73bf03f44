/*
 * Builds world-space vertices and indices for sprites, particles, trails and lines, appending to a
 * BatchGeometry the caller clears. Sprites and particles become quads through AppendQuad. Trails
 * and lines take two steps: TrailPoints or LinePoints replaces a list of ribbon points, and
 * AppendRibbon widens that list into a strip facing the camera. Indices are offset by the vertices
 * already present, so several shapes can share one geometry.
 */
#include "platform/sdl/world_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"

namespace platform {

glm::u8vec4 ToVertexColor(const glm::vec4& color) {
    // Clamping first keeps bright or negative colours inside a byte, and the added half rounds to
    // nearest: 0.5 becomes 128, 1.0 becomes 255 and 2.0 also ends at 255.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(c);
}

namespace {

// Corners must go round the quad in order, because the two triangles share the diagonal from
// corner 0 to corner 2. A second quad starts at base 4 and adds 4, 5, 6, 4, 6, 7.
void AppendQuad(BatchGeometry& out, const glm::vec3 (&corners)[4], const glm::vec2 (&uv)[4],
                glm::u8vec4 color) {
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (int i = 0; i < 4; ++i) out.vertices.push_back({corners[i], uv[i], color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
}

}  // namespace

void AppendSprite(const engine::Sprite& sprite, const glm::mat4& localToWorld,
                  const glm::vec4& color, bool flipX, bool flipY, BatchGeometry& out) {
    const engine::Bounds bounds = sprite.bounds();
    glm::vec2 lo(bounds.min());
    glm::vec2 hi(bounds.max());
    // Flipping mirrors around the pivot, which sits at the local origin.
    if (flipX) {
        // Bounds from -0.2 to 0.8 become 0.2 to -0.8. lo stays tied to the picture's left edge, so
        // the picture is mirrored without touching its texture coordinates. One flip alone also
        // reverses the winding of the quad.
        lo.x = -lo.x;
        hi.x = -hi.x;
    }
    if (flipY) {
        lo.y = -lo.y;
        hi.y = -hi.y;
    }
    auto world = [&](float x, float y) { return glm::vec3(localToWorld * glm::vec4(x, y, 0, 1)); };
    const engine::Rect uv = sprite.uvRect();
    const glm::vec3 corners[4] = {world(lo.x, lo.y), world(lo.x, hi.y), world(hi.x, hi.y),
                                  world(hi.x, lo.y)};
    const glm::vec2 uvs[4] = {
        uv.min(), {uv.x, uv.y + uv.height}, uv.max(), {uv.x + uv.width, uv.y}};
    AppendQuad(out, corners, uvs, ToVertexColor(color));
}

void AppendParticles(const engine::ParticleSystem& system, const glm::vec4& tint,
                     const glm::vec3& cameraRight, const glm::vec3& cameraUp, BatchGeometry& out) {
    const glm::mat4 toWorld = system.simulationToWorld();
    static constexpr glm::vec2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const engine::Particle& p : system.particles()) {
        // Only the centre goes through the simulation's matrix. Size is applied along the camera's
        // axes afterwards, so the system's scale moves particles apart without enlarging them, and
        // the axes should have unit length.
        const glm::vec3 centre(toWorld * glm::vec4(p.position, 1.0f));
        const glm::vec3 right = cameraRight * (p.size * 0.5f);
        const glm::vec3 up = cameraUp * (p.size * 0.5f);
        const glm::vec3 corners[4] = {centre - right - up, centre - right + up, centre + right + up,
                                      centre + right - up};
        AppendQuad(out, corners, kUv, ToVertexColor(p.color * tint));
    }
}

void TrailPoints(const engine::TrailRenderer& trail, const glm::vec4& tint,
                 std::vector<RibbonPoint>& out) {
    out.clear();
    auto at = [&](const glm::vec3& position, float age) {
        out.push_back({position, trail.widthCurve.Evaluate(age) * trail.widthMultiplier,
                       trail.colorGradient.Evaluate(age) * tint, age});
    };
    // The head is added even when the trail has no points yet. That gives a single point, from
    // which AppendRibbon draws nothing.
    at(trail.transform().position(), 0.0f);
    const auto& points = trail.points();
    // Walking backwards puts the newest stored point next to the head.
    for (auto p = points.rbegin(); p != points.rend(); ++p) at(p->position, trail.AgeFraction(*p));
}

void LinePoints(const engine::LineRenderer& line, const glm::vec4& tint,
                std::vector<RibbonPoint>& out) {
    out.clear();
    const size_t n = line.positionCount();
    if (n < 2) return;
    const glm::mat4 toWorld =
        line.useWorldSpace ? glm::mat4(1.0f) : line.transform().localToWorldMatrix();
    // A loop repeats its first point: 4 positions give 5 points with t = 0, 0.25, 0.5, 0.75 and 1.
    // Two positions are not closed, as the way back would cover the same segment.
    const size_t count = line.loop && n > 2 ? n + 1 : n;
    for (size_t i = 0; i < count; ++i) {
        // t counts points rather than distance, so uneven spacing stretches the curves and the
        // texture. The early return above keeps count - 1 from being zero.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        out.push_back({glm::vec3(toWorld * glm::vec4(line.positions()[i % n], 1.0f)),
                       line.widthCurve.Evaluate(t) * line.widthMultiplier,
                       line.colorGradient.Evaluate(t) * tint, t});
    }
}

void AppendRibbon(std::span<const RibbonPoint> points, const glm::vec3& cameraPosition,
                  BatchGeometry& out) {
    constexpr float kHair = 1e-5f;
    std::vector<const RibbonPoint*> kept;
    for (const RibbonPoint& p : points) {
        // Each point is compared with the last one kept, not with its direct neighbour, so a run
        // of tiny steps adds up until it is long enough. The first point of a cluster wins, with
        // its width, colour and u.
        if (kept.empty() || glm::length(p.position - kept.back()->position) > kHair) {
            kept.push_back(&p);
        }
    }
    if (kept.size() < 2) return;
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const RibbonPoint& p = *kept[i];
        // Inner points take their direction from both neighbours, which smooths the bends. The two
        // ends use the one neighbour they have.
        const glm::vec3 ahead = kept[std::min(i + 1, kept.size() - 1)]->position;
        const glm::vec3 behind = kept[i == 0 ? 0 : i - 1]->position;
        const glm::vec3 along = glm::normalize(ahead - behind);
        glm::vec3 side = glm::cross(along, cameraPosition - p.position);
        // Seen end on, the ribbon has no broad side; any side will do.
        if (glm::length(side) < kHair) side = glm::cross(along, glm::vec3(0, 1, 0));
        // Reached when the ribbon points at the camera and is vertical as well, where the cross
        // product with the y axis vanishes too.
        if (glm::length(side) < kHair) side = glm::cross(along, glm::vec3(1, 0, 0));
        side = glm::normalize(side) * (p.width * 0.5f);
        const glm::u8vec4 color = ToVertexColor(p.color);
        out.vertices.push_back({p.position - side, {p.u, 0.0f}, color});
        out.vertices.push_back({p.position + side, {p.u, 1.0f}, color});
    }
    for (uint32_t i = 0; i + 1 < kept.size(); ++i) {
        // Each point owns two vertices, so segment i uses pairs i and i + 1. The first segment
        // from base 0 gives 0, 1, 3 and 0, 3, 2.
        const uint32_t a = base + 2 * i;
        for (uint32_t v : {a, a + 1, a + 3, a, a + 3, a + 2}) out.indices.push_back(v);
    }
}

}  // namespace platform
