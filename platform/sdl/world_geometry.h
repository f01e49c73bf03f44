#pragma once
// Flat things of the world turned into triangles for the batch, already in world space: sprites,
// particles as quads facing the camera, and ribbons (trails and lines) that turn their broad
// side to it.
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/sdl/draw_batch.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Sprite;
class TrailRenderer;
}  // namespace engine

namespace platform {

struct BatchGeometry {
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

glm::u8vec4 ToVertexColor(const glm::vec4& color);

void AppendSprite(const engine::Sprite& sprite, const glm::mat4& localToWorld,
                  const glm::vec4& color, bool flipX, bool flipY, BatchGeometry& out);

// cameraRight and cameraUp span the plane the quads lie in.
void AppendParticles(const engine::ParticleSystem& system, const glm::vec4& tint,
                     const glm::vec3& cameraRight, const glm::vec3& cameraUp, BatchGeometry& out);

struct RibbonPoint {
    glm::vec3 position{0.0f};
    float width = 1.0f;
    glm::vec4 color{1.0f};
    float u = 0.0f;  // texture coordinate along the ribbon
};

// A trail from its head (the object, u = 0) to its oldest point (u = its age as a fraction of the
// trail's time), widths and colours from its curves, colours times the tint.
void TrailPoints(const engine::TrailRenderer& trail, const glm::vec4& tint,
                 std::vector<RibbonPoint>& out);
// A line from its first point (u = 0) to its last (u = 1), back to the first when it loops.
void LinePoints(const engine::LineRenderer& line, const glm::vec4& tint,
                std::vector<RibbonPoint>& out);

// Points closer together than a hair are merged, so a ribbon never folds on a zero-length step.
void AppendRibbon(std::span<const RibbonPoint> points, const glm::vec3& cameraPosition,
                  BatchGeometry& out);

}  // namespace platform
