#pragma once
// One vertex of a vertex-grid slime: where it rests, where it is now, and whether it is drifting
// back to rest.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace slime {

class MeshVertex {
public:
    MeshVertex(int index, glm::vec3 position, float regenerationSpeed);

    int index;
    // The marker sphere, when a MeshDeform shows the vertices.
    engine::Handle<engine::Object> selfObject;
    float maxOffset = 1;
    glm::vec3 originalPosition;
    glm::vec3 workPosition;
    bool canRegenerate = true;
    float regenerationSpeed;

    glm::vec3 CurrentPosition() const { return workPosition; }
    // Also applies a delayed change that has come due.
    bool CanRegenerate();

    // Within `distance` of the point in the x-y plane (strictly).
    bool InCursorDistance(glm::vec3 point, float distance) const;
    // Toward rest plus the offset, ten times as fast as the way back.
    void UpdateVertex(glm::vec3 offset);
    // Toward rest, never past it.
    void RegenerateVertex();
    void SetRegenerate(bool value);
    // Sets canRegenerate after `time` seconds of real time.
    void SetRegenerateDelayed(bool value, float time);

private:
    struct Pending {
        bool value;
        double dueRealTime;
    };
    std::optional<Pending> pending_;
};

}  // namespace slime
