#pragma once
// The slime surfaces, generated the same way on every run. Local x-y is the plane the fingers
// touch and z is the height, so a surface lies flat and bulges toward +z; triangles wind so that
// their normals point to +z.
#include <glm/glm.hpp>
#include <vector>

namespace slime {

struct SlimeSurface {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> tangents;
    std::vector<int> triangles;
    // The outline, and the piano's gaps between keys: these vertices are pinned.
    std::vector<bool> rim;
    // The piano's key of each vertex (-1 for the gaps and the outline); empty for other surfaces.
    std::vector<int> key;
};

// A round slime on a triangular lattice with `rings` rings around the centre
// (1 + 3 * rings * (rings + 1) vertices: 72 rings give 15,769, 28 give 2,437). The lattice stays
// regular inside and turns round toward the rim, so every triangle is close to equilateral.
SlimeSurface MakeDome(int rings, float radius, float height);
// The same lattice with a flat top and a rounded edge: a puddle of slime.
SlimeSurface MakeDisc(int rings, float radius, float thickness);
// A keyboard of soft keys side by side along x, each `columnsPerKey` columns wide, with a pinned
// column between neighbouring keys so that pressing one key does not drag the next.
SlimeSurface MakePiano(int keys, int columnsPerKey, int rows, float width, float depth,
                       float height);
// A flat sheet the shape of the screen, for painting on.
SlimeSurface MakeScreenSheet(int columns, int rows, float width, float depth, float thickness);

}  // namespace slime
