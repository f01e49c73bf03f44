/*
 * Draws a random start position and flight direction for one particle. SampleShape picks the
 * sampler by shape kind; sphere, cone and circle share RadiusFraction to place points between an
 * inner and an outer radius. The samplers differ in how many values they draw, so changing one
 * shifts what later users of the same stream receive.
 */
#include "engine/render/particle_shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/math/random.h"

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// A radius fraction in [1 - thickness, 1], spread so the area (or volume) is covered evenly.
float RadiusFraction(float thickness, float power, RandomStream& random) {
    // Area grows with the square of the radius and volume with its cube, so the draw is even in
    // the radius raised to power, and the root turns it back. Thickness 0 makes inner 1 and gives
    // only the rim; thickness 0.5 with power 2 and a draw of 0.5 gives sqrt(0.625), about 0.79.
    const float inner = std::pow(1.0f - std::clamp(thickness, 0.0f, 1.0f), power);
    return std::pow(inner + (1.0f - inner) * random.Value(), 1.0f / power);
}

ShapeSample Sphere(const ParticleShapeModule& shape, RandomStream& random, bool hemisphere) {
    glm::vec3 direction = random.OnUnitSphere();
    // Mirroring the lower half keeps the spread even without drawing again.
    if (hemisphere) direction.z = std::fabs(direction.z);
    const float r = shape.radius * RadiusFraction(shape.radiusThickness, 3.0f, random);
    return {direction * r, direction};
}

ShapeSample Cone(const ParticleShapeModule& shape, RandomStream& random) {
    const float around = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float f = RadiusFraction(shape.radiusThickness, 2.0f, random);
    const glm::vec3 radial{std::cos(around), std::sin(around), 0.0f};
    // Particles from the rim tilt out by the full angle, those from the centre fly straight.
    const float tilt = std::clamp(shape.angle, 0.0f, 90.0f) * kDegrees * f;
    // radial is a unit vector at right angles to z, so sine and cosine keep the direction at unit
    // length. An angle of 30 with f at 0.5 tilts by 15 degrees.
    const glm::vec3 direction = radial * std::sin(tilt) + glm::vec3(0, 0, std::cos(tilt));
    return {radial * (shape.radius * f), direction};
}

ShapeSample Circle(const ParticleShapeModule& shape, RandomStream& random) {
    const float around = random.Range(0.0f, std::clamp(shape.arc, 0.0f, 360.0f) * kDegrees);
    const glm::vec3 radial{std::cos(around), std::sin(around), 0.0f};
    const float f = RadiusFraction(shape.radiusThickness, 2.0f, random);
    return {radial * (shape.radius * f), radial};
}

ShapeSample BoxEdge(const ParticleShapeModule& shape, RandomStream& random) {
    // One of the 12 edges: the axis it runs along, and a corner sign for the other two axes.
    const int edge = random.Range(0, 12);
    // Dividing by 4 gives the axis and the two low bits give the corner: edge 6 runs along y, with
    // z at -0.5 and x at 0.5.
    const int along = edge / 4;
    glm::vec3 p;
    p[along] = random.Range(-0.5f, 0.5f);
    p[(along + 1) % 3] = (edge & 1) ? 0.5f : -0.5f;
    p[(along + 2) % 3] = (edge & 2) ? 0.5f : -0.5f;
    return {p * shape.boxSize, {0.0f, 0.0f, 1.0f}};
}

}  // namespace

ShapeSample SampleShape(const ParticleShapeModule& shape, RandomStream& random) {
    if (!shape.enabled) return {};
    switch (shape.shape) {
        case ParticleShape::Sphere:
            return Sphere(shape, random, false);
        case ParticleShape::Hemisphere:
            return Sphere(shape, random, true);
        case ParticleShape::Cone:
            return Cone(shape, random);
        case ParticleShape::Circle:
            return Circle(shape, random);
        case ParticleShape::BoxEdge:
            return BoxEdge(shape, random);
    }
    return {};
}

}  // namespace engine
