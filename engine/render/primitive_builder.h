#pragma once
// Shared by the primitive builders: arrays filled vertex by vertex, then made into a mesh.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine::primitive_detail {

struct MeshBuilder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> indices;

    uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& texCoord) {
        positions.push_back(position);
        normals.push_back(normal);
        uv.push_back(texCoord);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    // With tangents from the UVs.
    Mesh Build(std::string name) const;
};

// Logs and gives false when a builder's parameter is out of range.
bool CheckParameter(bool ok, const char* builder, const char* what);

}  // namespace engine::primitive_detail
