#pragma once
// A ribbon left behind a moving object. After the per-frame steps it adds a point whenever the
// object has moved at least minVertexDistance since the last one, and drops points older than
// `time` seconds (scaled time). Width and colour run from the head (0, the object) to the tail (1).
#include <glm/vec3.hpp>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

struct TrailPoint {
    glm::vec3 position{0.0f};  // world space
    double birthTime = 0.0;
};

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    AnimationCurve widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float widthMultiplier = 1.0f;
    Gradient colorGradient;
    float minVertexDistance = 0.1f;
    // Off: no new points; the old ones still age away.
    bool emitting = true;

    void Clear();
    // Oldest first; the head (the object's current position) is not among them.
    const std::vector<TrailPoint>& points() const { return points_; }
    // 0 at the head to 1 at a point `time` seconds old.
    float AgeFraction(const TrailPoint& point) const;

    void LateUpdate() override;

private:
    std::vector<TrailPoint> points_;
};

}  // namespace engine
