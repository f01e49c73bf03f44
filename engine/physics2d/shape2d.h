#pragma once
// Collider geometry in a body's frame, in engine terms: what each 2-D collider hands the physics,
// which turns it into Box2D fixtures. 2-D physics lives in the x-y plane of the transforms.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// An affine map of the plane: collider-local x-y into the body's frame.
struct Affine2 {
    glm::mat2 linear{1.0f};
    glm::vec2 translation{0.0f};

    glm::vec2 Apply(const glm::vec2& p) const { return linear * p + translation; }
    // The x-y part of a 3-D transform matrix.
    static Affine2 FromMatrix(const glm::mat4& m);
    // Within rounding, so a map recomputed from unchanged transforms rebuilds nothing.
    bool Same(const Affine2& other) const;
    bool IsFinite() const;
};

struct Shape2D {
    enum class Kind { Circle, Polygon, Line };
    Kind kind = Kind::Polygon;
    // Polygon: convex, counter-clockwise, 3 to 8 corners. Line: 2 or more points, each segment
    // solid from both sides.
    std::vector<glm::vec2> points;
    glm::vec2 center{0.0f};  // Circle
    float radius = 0.0f;     // Circle
};

// Polygons the physics can hold: welded as Box2D welds them, wrapped in their convex hull,
// counter-clockwise; nothing when fewer than three corners are left or there is no area.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points);
// Whether a simple polygon's outline is convex (either winding).
bool IsConvex(const std::vector<glm::vec2>& outline);
// Twice the signed area: positive for counter-clockwise.
float SignedArea2(const std::vector<glm::vec2>& outline);
// Cuts a simple polygon into triangles (ear clipping); any winding.
std::vector<std::vector<glm::vec2>> Triangulate(std::vector<glm::vec2> outline);

}  // namespace engine
