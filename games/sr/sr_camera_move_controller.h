#pragma once
// The rail the ball's camera glides along: points the road generator lays as it builds each
// segment, and the point on it at the depth of the ball (plus an offset) the camera heads for.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"

namespace sr {

class SR_CameraMoveController : public engine::Component {
public:
    static SR_CameraMoveController* Instance();

    std::vector<glm::vec3> cameraPositions;  // world points, in the order laid
    glm::vec3 offset{0.0f};                  // added to the ball before the look-up

    void Awake() override;

    // count points from point, each delta further along z.
    void AddVector(glm::vec3 point, int count = 1, float delta = 0);
    void Clear() { cameraPositions.clear(); }
    glm::vec3 GetCameraPosition(glm::vec3 ballPosition) const;
};

}  // namespace sr
