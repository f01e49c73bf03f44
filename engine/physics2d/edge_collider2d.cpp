/*
 * Stores a line of local points and turns it into one Line shape in the body's frame. Points too
 * close together are dropped on input and again after the transform, because scale can shrink gaps
 * that were wide enough locally.
 */
#include "engine/physics2d/edge_collider2d.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

namespace {

// Box2D cannot hold an edge shorter than its linear slop.
constexpr float kShortest = 0.005f;

// Compares with the last point kept, not the last one offered: x values 0, 0.003 and 0.006 leave 0
// and 0.006.
void AppendDistinct(std::vector<glm::vec2>& line, const glm::vec2& p) {
    if (line.empty() || glm::distance(line.back(), p) > kShortest) line.push_back(p);
}

}  // namespace

bool EdgeCollider2D::SetPoints(std::span<const glm::vec2> points) {
    const auto refuse = [&](const std::string& why) {
        log::Error("EdgeCollider2D on \"" + gameObject().name() + "\": points refused: " + why);
        return false;
    };
    // Built aside, so a refusal part-way leaves points_ untouched.
    std::vector<glm::vec2> line;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!IsFinite(points[i])) {
            return refuse("point " + std::to_string(i) + " is " + Describe(points[i]));
        }
        AppendDistinct(line, points[i]);
    }
    if (line.size() < 2) return refuse("it needs two distinct points");
    points_ = std::move(line);
    GeometryChanged();
    return true;
}

void EdgeCollider2D::AppendShapes(const glm::mat4& worldToBody,
                                  std::vector<Shape2D>& shapes) const {
    const Affine2 toBody = Affine2::FromMatrix(worldToBody * transform().localToWorldMatrix());
    if (!toBody.IsFinite()) return;  // a transform that is not finite gives no shape
    Shape2D line{Shape2D::Kind::Line, {}, {}, 0.0f};
    for (const glm::vec2& p : points_) AppendDistinct(line.points, toBody.Apply(offset() + p));
    // At a scale of 0.001 the default line is 0.001 long, so one point remains and no shape is
    // added.
    if (line.points.size() >= 2) shapes.push_back(std::move(line));
}

}  // namespace engine
