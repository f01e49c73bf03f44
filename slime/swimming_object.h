#pragma once
// A floating object (decoration, coin or crystal) that rides on one vertex of the slime and
// tumbles a little as it goes.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace slime {

class MeshDeformer;
class SwimmingObjectsController;

class SwimmingObject : public engine::Component {
public:
    int numberOfVertex = -1;
    engine::Handle<SwimmingObjectsController> swimmingObjectsController;
    engine::Handle<MeshDeformer> meshDeformer;
    // Degrees added to the Euler angles each frame.
    glm::vec3 randomRotate{0};
    bool isNeedRotate = true;
    float timeChangeRotate = 0;
    float timerChangeRotate = 0;
    float speedRotate = 0;
    // Not zero: a steady spin about the object's own up axis, degrees per second in y.
    glm::vec3 customRotate{0};
    bool isNeedStartRotateY = false;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace slime
