#pragma once
// The wedge of one sector as plain arrays: a slice of a flat ring of radius 1 around the axis,
// from angle 0 to angleUnit · anglePerUnit degrees, partHeight thick, centred on y = 0. Every
// face has vertices of its own so that recalculated normals stay flat; faces wind so that their
// normals point out of the wedge. There is no inner wall: the column hides it.
#include <glm/vec3.hpp>
#include <vector>

namespace helix {

inline constexpr int kVerticesPerUnit = 18;

struct SectorGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // vertex-index triples
};

// A width below one unit has no wedge: the result is empty.
SectorGeometry BuildSectorGeometry(int angleUnit, int anglePerUnit, float partHeight);

}  // namespace helix
