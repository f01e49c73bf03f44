// Primitives made of rings round the y axis: sphere, dome, cylinder, torus and annulus.
#include <cmath>
#include <numbers>

#include "engine/render/primitive_builder.h"
#include "engine/render/primitives.h"

namespace engine {

using primitive_detail::CheckParameter;
using primitive_detail::MeshBuilder;

namespace {

constexpr double kPi = std::numbers::pi;

// Angles are taken by the column index modulo the count, so the seam column repeats the first
// column's positions exactly and the collision shape welds it shut.
glm::vec2 Around(int column, int count, double arcRadians = 2.0 * kPi) {
    // The tolerance absorbs rounding when the caller converts 360 degrees to radians. A partial
    // arc must not wrap, or its last column would land back on its first.
    const bool full = std::fabs(arcRadians - 2.0 * kPi) < 1e-9;
    // On a full turn the last column gets angle 0, not 2 pi, whose computed sine is a tiny nonzero
    // number and would fail the bitwise weld. For a 90 degree arc in 2 segments the columns fall
    // at 0, 45 and 90 degrees.
    const double angle = arcRadians * (full ? column % count : column) / count;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

// Rings of latitude from the top pole down to polar angle maxTheta, as a UV sphere.
Mesh LatitudeRings(const char* name, float radius, int segments, int rings, double maxTheta,
                   bool closesAtBottom) {
    // Lays out rings + 1 rows of segments + 1 vertices, then joins neighbouring rows. maxTheta has
    // to be pi when closesAtBottom is true and pi / 2 when it is false, because the last row's
    // sine and cosine are overwritten with the values for those angles.
    MeshBuilder b;
    for (int r = 0; r <= rings; ++r) {
        const double theta = maxTheta * r / rings;
        // The poles and the equator exactly, so the seams weld.
        double sinT = std::sin(theta);
        double cosT = std::cos(theta);
        if (r == 0) sinT = 0, cosT = 1;
        // The computed sine of pi is not quite 0, which would scatter the pole's vertices into a
        // minute circle instead of one point.
        if (r == rings && closesAtBottom) sinT = 0, cosT = -1;
        // Puts the open rim at exactly y = 0.
        if (r == rings && !closesAtBottom) sinT = 1, cosT = 0;
        // A pole row also gets a vertex per column, all at one position but each with its own u.
        for (int s = 0; s <= segments; ++s) {
            const glm::vec2 c = Around(s, segments);
            // The unit direction n serves as both the normal and, times the radius, the position.
            const glm::vec3 n{static_cast<float>(sinT) * c.x, static_cast<float>(cosT),
                              static_cast<float>(sinT) * c.y};
            b.Add(n * radius, n,
                  {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    const auto at = [segments](int r, int s) {
        return static_cast<uint32_t>(r * (segments + 1) + s);
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // Along s is +z and down the rings is -y where the normal is +x: (a, b, c) faces out.
            if (r > 0) b.Triangle(at(r, s), at(r, s + 1), at(r + 1, s));
            // A quad touching a pole has one edge shrunk to a point, so one of its two triangles
            // has no area. The top row leaves out the first triangle and a closed bottom row the
            // second. A sphere of 24 segments and 16 rings thus has 2 * 24 * 15 = 720 triangles.
            if (r + 1 < rings || !closesAtBottom) {
                b.Triangle(at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
            }
        }
    }
    return b.Build(name);
}

}  // namespace

Mesh MakeSphere(float radius, int segments, int rings) {
    // With a single ring both rows would be poles and no triangle would be made, so a sphere needs
    // at least 2.
    if (!CheckParameter(std::isfinite(radius) && radius > 0 && segments >= 3 && rings >= 2,
                        "MakeSphere",
                        "the radius must be positive, segments 3 or more, rings 2 or more")) {
        return {};
    }
    return LatitudeRings("Sphere", radius, segments, rings, kPi, true);
}

Mesh MakeDome(float radius, int segments, int rings) {
    // One ring is enough here: it makes a fan from the pole straight down to the open rim.
    if (!CheckParameter(std::isfinite(radius) && radius > 0 && segments >= 3 && rings >= 1,
                        "MakeDome",
                        "the radius must be positive, segments 3 or more, rings 1 or more")) {
        return {};
    }
    return LatitudeRings("Dome", radius, segments, rings, kPi / 2, false);
}

Mesh MakeCylinder(float radius, float height, int segments) {
    if (!CheckParameter(std::isfinite(radius) && std::isfinite(height) && radius > 0 &&
                            height > 0 && segments >= 3,
                        "MakeCylinder", "radius and height must be positive, segments 3 or more")) {
        return {};
    }
    // Builds the side first and then the two caps. The caps have vertices of their own because
    // their normals point along y while the side's point outward; CollisionShapeOf joins the two
    // again, as both compute the rim positions alike.
    MeshBuilder b;
    const float top = height * 0.5f;
    for (int row = 0; row < 2; ++row) {
        for (int s = 0; s <= segments; ++s) {
            const glm::vec2 c = Around(s, segments);
            const glm::vec3 n{c.x, 0.0f, c.y};
            b.Add(glm::vec3(c.x * radius, row == 0 ? top : -top, c.y * radius), n,
                  {static_cast<float>(s) / segments, row == 0 ? 1.0f : 0.0f});
        }
    }
    for (int s = 0; s < segments; ++s) {
        // The upper row takes indices 0 to segments and the lower row follows, so the vertex below
        // s is segments + 1 + s.
        const uint32_t a = s;
        const uint32_t upperNext = s + 1;
        const uint32_t lower = segments + 1 + s;
        const uint32_t lowerNext = lower + 1;
        b.Triangle(a, upperNext, lower);
        b.Triangle(upperNext, lowerNext, lower);
    }
    for (const float y : {top, -top}) {
        const glm::vec3 n{0.0f, y > 0 ? 1.0f : -1.0f, 0.0f};
        const uint32_t centre = b.Add({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
        for (int s = 0; s < segments; ++s) {
            const glm::vec2 c = Around(s, segments);
            b.Add({c.x * radius, y, c.y * radius}, n, {c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f});
        }
        for (int s = 0; s < segments; ++s) {
            const uint32_t here = centre + 1 + s;
            // Caps wrap round to their first rim vertex instead of repeating it: their UVs come
            // from the position, so there is no texture seam to split.
            const uint32_t next = centre + 1 + (s + 1) % segments;
            // The bottom cap is seen from below, where the same turn runs the other way, so its
            // order is reversed.
            if (y > 0) {
                b.Triangle(centre, next, here);
            } else {
                b.Triangle(centre, here, next);
            }
        }
    }
    return b.Build("Cylinder");
}

Mesh MakeTorus(float majorRadius, float minorRadius, int segments, int tubeSegments) {
    // Keeping the tube thinner than the ring leaves the hole open and stops the surface from
    // crossing the axis.
    if (!CheckParameter(std::isfinite(majorRadius) && std::isfinite(minorRadius) &&
                            minorRadius > 0 && majorRadius > minorRadius && segments >= 3 &&
                            tubeSegments >= 3,
                        "MakeTorus",
                        "the radii must be positive with the tube thinner than the ring, and "
                        "segments 3 or more")) {
        return {};
    }
    MeshBuilder b;
    for (int i = 0; i <= segments; ++i) {
        const glm::vec2 ring = Around(i, segments);
        const glm::vec3 out{ring.x, 0.0f, ring.y};
        for (int j = 0; j <= tubeSegments; ++j) {
            const glm::vec2 tube = Around(j, tubeSegments);
            // Tilts the outward direction toward +y by the tube angle. With radii 1 and 0.25, j =
            // 0 lies 1.25 from the axis and half way round the tube lies 0.75 from it.
            const glm::vec3 n = out * tube.x + glm::vec3(0.0f, tube.y, 0.0f);
            b.Add(out * majorRadius + n * minorRadius, n,
                  {static_cast<float>(i) / segments, static_cast<float>(j) / tubeSegments});
        }
    }
    // Both directions repeat their first column for the UV seam, hence the stride of tubeSegments
    // + 1. The default torus has 33 * 13 = 429 vertices, which weld to 32 * 12 = 384 positions.
    const auto at = [tubeSegments](int i, int j) {
        return static_cast<uint32_t>(i * (tubeSegments + 1) + j);
    };
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < tubeSegments; ++j) {
            // Round the ring is +z and round the tube +y where the normal is +x.
            b.Triangle(at(i, j), at(i, j + 1), at(i + 1, j));
            b.Triangle(at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
        }
    }
    return b.Build("Torus");
}

Mesh MakeAnnulus(float innerRadius, float outerRadius, int segments, float arcDegrees) {
    if (!CheckParameter(std::isfinite(innerRadius) && std::isfinite(outerRadius) &&
                            std::isfinite(arcDegrees) && innerRadius >= 0 &&
                            outerRadius > innerRadius && segments >= 1 && arcDegrees > 0 &&
                            arcDegrees <= 360,
                        "MakeAnnulus",
                        "the outer radius must exceed the inner, segments 1 or more and the arc "
                        "above 0 up to 360 degrees")) {
        return {};
    }
    MeshBuilder b;
    // Worked in double so that 360 degrees lands within the tolerance by which Around recognises a
    // full turn.
    const double arc = arcDegrees * kPi / 180.0;
    const glm::vec3 up{0, 1, 0};
    for (int s = 0; s <= segments; ++s) {
        const glm::vec2 c = Around(s, segments, arc);
        // Inner before outer, so even indices are inner and odd ones outer; the index arithmetic
        // below depends on it.
        for (const float r : {innerRadius, outerRadius}) {
            // The texture is laid flat over the outer circle's bounding square. With radii 0.5 and
            // 1, the first column gets u = 0.75 and u = 1.
            b.Add({c.x * r, 0.0f, c.y * r}, up,
                  {c.x * r / (2 * outerRadius) + 0.5f, c.y * r / (2 * outerRadius) + 0.5f});
        }
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t inner = 2 * s;
        const uint32_t outer = inner + 1;
        const uint32_t innerNext = inner + 2;
        const uint32_t outerNext = inner + 3;
        // Round the ring is +z and outward +x at the start: (inner, innerNext, outer) faces up.
        b.Triangle(inner, innerNext, outer);
        // With an inner radius of 0 this is the triangle of the pair that keeps its area, so the
        // shape becomes a filled sector or disc.
        b.Triangle(innerNext, outerNext, outer);
    }
    return b.Build("Annulus");
}

}  // namespace engine
