/*
 * Keeps a floating object on its vertex of the slime and turns it. Start fetches the shared
 * controller and varies the tumble interval; LateUpdate turns the object, then puts it at the
 * position that the controller's Update copied from the cloth. The object itself never reads the
 * cloth.
 */
#include "slime/swimming_object.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "slime/mesh_deformer.h"
#include "slime/swimming_objects_controller.h"

namespace slime {

void SwimmingObject::Start() {
    swimmingObjectsController = SwimmingObjectsController::Instance();
    meshDeformer = MeshDeformer::Instance();
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    // So that objects made together do not tumble in step.
    timeChangeRotate += random.Range(-0.4f, 0.4f);
    if (isNeedStartRotateY) {
        transform().Rotate(glm::vec3(0, random.Range(0.0f, 360.0f), 0), engine::Space::World);
    }
}

void SwimmingObject::LateUpdate() {
    const float dt = world().time().deltaTime;
    if (isNeedRotate) {
        if (customRotate != glm::vec3(0)) {
            transform().Rotate(glm::vec3(0, customRotate.y * dt, 0), engine::Space::Self);
        } else {
            transform().SetLocalEulerAngles(transform().localEulerAngles() + randomRotate);
            timerChangeRotate -= dt;
            // The timer starts at 0 unless it is set beforehand, so the first tumbling frame
            // already draws a direction.
            if (timerChangeRotate <= 0) {
                timerChangeRotate = timeChangeRotate;
                randomRotate =
                    world().random().Stream(engine::RandomStreams::kEffects).OnUnitSphere() *
                    speedRotate;
            }
        }
    }
    if (numberOfVertex == -1 || !swimmingObjectsController) return;
    const std::vector<glm::vec3>& vertices = swimmingObjectsController->clothVertices;
    // The list is empty until the controller has copied a cloth; until then the object stays where
    // it was created.
    if (numberOfVertex >= 0 && static_cast<size_t>(numberOfVertex) < vertices.size()) {
        transform().SetLocalPosition(vertices[static_cast<size_t>(numberOfVertex)]);
    }
}

}  // namespace slime
