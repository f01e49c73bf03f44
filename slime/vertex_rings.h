#pragma once
// The neighbour rings of every vertex, from the triangles that share its edges: the first ring
// is the vertices one edge away, the second those two edges away, the third three. A vertex is
// never its own neighbour and appears on one ring only.
#include <vector>

#include "slime/vertex_neighbors.h"

namespace slime {

struct VertexRings {
    std::vector<VertexNeighbors> first;
    std::vector<VertexNeighbors> second;
    std::vector<VertexNeighbors> third;
};

// Triangle indices outside [0, vertexCount) are skipped, so a broken mesh gives shorter lists
// rather than lists that point past the vertices.
VertexRings BuildVertexRings(const std::vector<int>& triangles, int vertexCount);

}  // namespace slime
