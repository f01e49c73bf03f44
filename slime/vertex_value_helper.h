#pragma once
// The piano's key layout: which key each vertex of the piano mesh belongs to, and which keys the
// fingers hold in this frame.
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Cloth;
}

namespace slime {

class MeshDeformer;

class VertexValueHelper : public engine::Component {
public:
    engine::Handle<engine::Cloth> cloth;
    // The authored cloth distance of each key, in key order.
    std::vector<int> clothDistanceValues;
    // Per vertex of the piano mesh: its key, -1 for none.
    std::vector<int> arrayVertexValues;
    engine::Handle<MeshDeformer> meshDeformer;
    std::vector<bool> arrayIsPressed;
    int temp_vvIndex = -1;

    // Authoring: a vertex belongs to the key whose entry of clothDistanceValues equals its
    // authored cloth distance.
    void FillArrayValues(std::span<const float> clothMaxDistance);
    // Only vertices of the piano mesh count: with another mesh on the slime (a vertex count that
    // differs from the table) no key is pressed.
    void RefreshPressedKeys();

    void Start() override;
};

}  // namespace slime
