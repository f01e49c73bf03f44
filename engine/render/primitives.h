#pragma once
// Meshes built in code, for content and tests, each centred on the origin with normals, UVs and
// tangents, and front faces outward (or up). CollisionShapeOf turns any mesh into the welded
// positions and indices a triangle-mesh collider wants.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// Positions merged where the mesh splits a vertex for its UV seams or hard edges, and triangles
// that collapse under that merge dropped.
struct CollisionShape {
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
};
CollisionShape CollisionShapeOf(const Mesh& mesh);

Mesh MakeBox(glm::vec3 size = glm::vec3(1.0f));
// A gem: four faces up to a point on +y and four down to one on -y, flat shaded.
Mesh MakeOctahedron(float halfWidth = 0.5f, float halfHeight = 0.5f);
// A UV sphere: rings of latitude from the top pole (+y) down, each split into segments.
Mesh MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
// The upper half (y >= 0) of the UV sphere, open at the bottom.
Mesh MakeDome(float radius = 0.5f, int segments = 24, int rings = 8);
// Upright along y, capped at both ends.
Mesh MakeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// A ring round the y axis: the tube's centre line has radius majorRadius.
Mesh MakeTorus(float majorRadius = 1.0f, float minorRadius = 0.25f, int segments = 32,
               int tubeSegments = 12);
// A flat ring in the x-z plane facing +y, over `arcDegrees` from +x toward +z.
Mesh MakeAnnulus(float innerRadius = 0.5f, float outerRadius = 1.0f, int segments = 32,
                 float arcDegrees = 360.0f);
// A flat grid in the x-z plane facing +y: (cellsX + 1) * (cellsZ + 1) vertices, row by row from
// -z to +z, each row from -x to +x.
Mesh MakeGrid(glm::vec2 size, int cellsX, int cellsZ);

// A flat disc in the x-y plane facing -z (toward a camera that looks along +z at it), made of a
// centre vertex and `rings` concentric rings with 6k vertices on ring k: 1 + 3 * rings * (rings
// + 1) vertices, vertex 0 the centre, then each ring in turn counter-clockwise from +x, so the
// rim is the last 6 * rings vertices.
Mesh MakeDiscGrid(float radius, int rings);
inline constexpr int kDiscGridRingsHigh = 73;  // 16,207 vertices
inline constexpr int kDiscGridRingsLow = 28;   // 2,437 vertices
// True for the rim vertices of a disc grid of that many rings.
std::vector<bool> DiscGridRim(int rings);

}  // namespace engine
