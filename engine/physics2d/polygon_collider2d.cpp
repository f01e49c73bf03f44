/*
 * Checks and stores a polygon's outline, and cuts it into convex pieces that Box2D can hold when
 * shapes are asked for. SetPoints keeps the outline as given; AppendShapes does the cutting each
 * time, in the body's frame, so a changed transform starts again from the same points.
 */
#include "engine/physics2d/polygon_collider2d.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

namespace {

// Box2D holds at most eight corners a polygon.
constexpr size_t kMostCorners = 8;

}  // namespace

bool PolygonCollider2D::SetPoints(std::span<const glm::vec2> points) {
    const auto refuse = [&](const std::string& why) {
        log::Error("PolygonCollider2D on \"" + gameObject().name() + "\": points refused: " + why);
        return false;
    };
    if (points.size() < 3) return refuse(std::to_string(points.size()) + " points, 3 needed");
    for (size_t i = 0; i < points.size(); ++i) {
        if (!IsFinite(points[i])) {
            return refuse("point " + std::to_string(i) + " is " + Describe(points[i]));
        }
    }
    std::vector<glm::vec2> outline(points.begin(), points.end());
    // The hull is made from a copy and serves only as an area test; the outline keeps its order
    // and its hollows.
    if (ConvexHull(outline).empty()) return refuse("the outline has no area");
    points_ = std::move(outline);
    GeometryChanged();
    return true;
}

void PolygonCollider2D::AppendShapes(const glm::mat4& worldToBody,
                                     std::vector<Shape2D>& shapes) const {
    const Affine2 toBody = Affine2::FromMatrix(worldToBody * transform().localToWorldMatrix());
    if (!toBody.IsFinite()) return;  // a transform that is not finite gives no shape
    std::vector<glm::vec2> outline;
    // The offset is added before the transform, so it scales and turns too: offset 1 plus point
    // 0.5 under a scale of 2 lands at 3.
    for (const glm::vec2& p : points_) outline.push_back(toBody.Apply(offset() + p));
    std::vector<std::vector<glm::vec2>> pieces;
    if (outline.size() <= kMostCorners && IsConvex(outline)) {
        pieces.push_back(std::move(outline));
    } else {
        pieces = Triangulate(std::move(outline));
    }
    for (auto& piece : pieces) {
        // The hull puts corners in counter-clockwise order, even after a mirroring transform, and
        // comes back empty for a sliver.
        std::vector<glm::vec2> hull = ConvexHull(std::move(piece));
        if (!hull.empty()) shapes.push_back({Shape2D::Kind::Polygon, std::move(hull), {}, 0.0f});
    }
}

}  // namespace engine
