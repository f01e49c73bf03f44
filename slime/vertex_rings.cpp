/*
 * Finds the vertices one, two and three edges away from each vertex of a triangle mesh.
 * BuildAdjacency first turns the triangles into sorted neighbour lists without repeats.
 * BuildVertexRings then walks outward from each vertex, each ring starting from the one before it.
 * With triangles 0,1,2 and 2,1,3, vertex 0 gets the rings {1, 2}, {3} and an empty third.
 */
#include "slime/vertex_rings.h"

#include <algorithm>

namespace slime {
namespace {

// Edge lists in one flat array (compressed rows), so sixteen thousand vertices cost three
// allocations instead of sixteen thousand.
struct Adjacency {
    std::vector<int> start;  // vertexCount + 1 offsets into neighbours
    // The neighbours of v lie from start[v] up to, but not including, start[v + 1]; equal offsets
    // mean v has none.
    std::vector<int> neighbours;
};

bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

Adjacency BuildAdjacency(const std::vector<int>& triangles, int vertexCount) {
    std::vector<std::vector<int>> lists(static_cast<size_t>(vertexCount));
    // An incomplete triple at the end of the list is ignored.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (!InRange(a, vertexCount) || !InRange(b, vertexCount) || !InRange(c, vertexCount)) {
            continue;
        }
        const int corners[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const int from = corners[i], to = corners[(i + 1) % 3];
            // A triangle that repeats a corner would otherwise make a vertex its own neighbour.
            if (from == to) continue;
            lists[static_cast<size_t>(from)].push_back(to);
            lists[static_cast<size_t>(to)].push_back(from);
        }
    }
    Adjacency adjacency;
    adjacency.start.reserve(static_cast<size_t>(vertexCount) + 1);
    adjacency.start.push_back(0);
    for (auto& list : lists) {
        // An edge shared by two triangles is entered twice. Sorting puts the repeats side by side,
        // as std::unique needs: 0, 2, 2, 3 becomes 0, 2, 3.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        adjacency.neighbours.insert(adjacency.neighbours.end(), list.begin(), list.end());
        adjacency.start.push_back(static_cast<int>(adjacency.neighbours.size()));
    }
    return adjacency;
}

}  // namespace

VertexRings BuildVertexRings(const std::vector<int>& triangles, int vertexCount) {
    VertexRings rings;
    if (vertexCount <= 0) return rings;
    const Adjacency adjacency = BuildAdjacency(triangles, vertexCount);
    const size_t count = static_cast<size_t>(vertexCount);
    rings.first.resize(count);
    rings.second.resize(count);
    rings.third.resize(count);

    // seenBy[v] == i marks v as already placed on a ring of vertex i.
    std::vector<int> seenBy(count, -1);
    for (int i = 0; i < vertexCount; ++i) {
        // Marking the vertex itself keeps it off its own rings. As each vertex stamps its own
        // number, the marks need no clearing between vertices.
        seenBy[static_cast<size_t>(i)] = i;
        std::vector<int>* ringOut[3] = {&rings.first[static_cast<size_t>(i)].neighborsIndexes,
                                        &rings.second[static_cast<size_t>(i)].neighborsIndexes,
                                        &rings.third[static_cast<size_t>(i)].neighborsIndexes};
        std::vector<int> previous{i};
        for (std::vector<int>* ring : ringOut) {
            for (int from : previous) {
                for (int k = adjacency.start[static_cast<size_t>(from)];
                     k < adjacency.start[static_cast<size_t>(from) + 1]; ++k) {
                    const int to = adjacency.neighbours[static_cast<size_t>(k)];
                    // Rings are filled from the inside out, so the first mark is the shortest
                    // distance and a vertex cannot return on a farther ring.
                    if (seenBy[static_cast<size_t>(to)] == i) continue;
                    seenBy[static_cast<size_t>(to)] = i;
                    ring->push_back(to);
                }
            }
            std::sort(ring->begin(), ring->end());
            // An empty ring leaves nothing to start from, so the rings after it stay empty too.
            previous = *ring;
        }
    }
    return rings;
}

}  // namespace slime
