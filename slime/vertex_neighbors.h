#pragma once
#include <vector>

namespace slime {

// One vertex's neighbours on a ring of the mesh: indices into the same mesh's vertex array.
struct VertexNeighbors {
    std::vector<int> neighborsIndexes;
};

}  // namespace slime
