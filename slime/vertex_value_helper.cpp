/*
 * Maps mesh vertices to keys and marks the keys being held. FillArrayValues builds the vertex
 * table, Start sizes the pressed flags to the key list, and RefreshPressedKeys combines that table
 * with the deformer's finger flags.
 */
#include "slime/vertex_value_helper.h"

#include <algorithm>

#include "slime/mesh_deformer.h"

namespace slime {

void VertexValueHelper::Start() {
    meshDeformer = MeshDeformer::Instance();
    arrayIsPressed.assign(clothDistanceValues.size(), false);
}

void VertexValueHelper::FillArrayValues(std::span<const float> clothMaxDistance) {
    arrayVertexValues.assign(clothMaxDistance.size(), -1);
    for (size_t i = 0; i < clothMaxDistance.size(); ++i) {
        // The cast drops the fraction, so the comparison below rejects near matches: 2.5 finds key
        // value 2 but stays at -1. If a value is listed twice, the first key wins.
        const auto key = std::find(clothDistanceValues.begin(), clothDistanceValues.end(),
                                   static_cast<int>(clothMaxDistance[i]));
        if (key != clothDistanceValues.end() && static_cast<float>(*key) == clothMaxDistance[i]) {
            temp_vvIndex = static_cast<int>(key - clothDistanceValues.begin());
            arrayVertexValues[i] = temp_vvIndex;
        }
    }
}

void VertexValueHelper::RefreshPressedKeys() {
    // Cleared before the early returns, so no key stays pressed when there is no matching mesh.
    std::fill(arrayIsPressed.begin(), arrayIsPressed.end(), false);
    if (!meshDeformer) return;
    const VertexFlags& held = meshDeformer->isVertexUnderFinger;
    if (held.size() != arrayVertexValues.size()) return;
    for (size_t i = 0; i < held.size(); ++i) {
        if (!held[i]) continue;
        const int key = arrayVertexValues[i];
        if (key >= 0 && static_cast<size_t>(key) < arrayIsPressed.size()) {
            arrayIsPressed[static_cast<size_t>(key)] = true;
        }
    }
}

}  // namespace slime
