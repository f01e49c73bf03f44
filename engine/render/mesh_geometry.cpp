// The derived data of a mesh: normals, tangents and bounds, recalculated from its positions,
// texture coordinates and triangles.
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float squared = glm::dot(v, v);
    return squared > 0.0f ? v * (1.0f / std::sqrt(squared)) : glm::vec3(0.0f);
}

}  // namespace

void Mesh::RecalculateNormals() {
    // The unnormalised cross product is twice the triangle's area along its normal, so summing
    // it weights each face by its area without a square root per face.
    normals_.assign(vertices_.size(), glm::vec3(0.0f));
    const glm::vec3* p = vertices_.data();
    glm::vec3* n = normals_.data();
    const uint32_t* index = triangles_.data();
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const uint32_t a = index[t];
        const uint32_t b = index[t + 1];
        const uint32_t c = index[t + 2];
        const glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (glm::vec3& normal : normals_) normal = NormalizedOrZero(normal);
    Touch();
    normalsFromVersion_ = version_;
}

void Mesh::RecalculateTangents() {
    if (normals_.size() != vertices_.size() || uv_.size() != vertices_.size()) {
        log::Error("Mesh \"" + name + "\": tangents need normals and UVs; not recalculated");
        return;
    }
    std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0.0f));
    std::vector<glm::vec3> bitangents(vertices_.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const uint32_t i[3] = {triangles_[t], triangles_[t + 1], triangles_[t + 2]};
        const glm::vec3 e1 = vertices_[i[1]] - vertices_[i[0]];
        const glm::vec3 e2 = vertices_[i[2]] - vertices_[i[0]];
        const glm::vec2 d1 = uv_[i[1]] - uv_[i[0]];
        const glm::vec2 d2 = uv_[i[2]] - uv_[i[0]];
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (det == 0.0f) continue;  // the face has no UV area to take a direction from
        const float r = 1.0f / det;
        const glm::vec3 tangent = (e1 * d2.y - e2 * d1.y) * r;
        const glm::vec3 bitangent = (e2 * d1.x - e1 * d2.x) * r;
        for (const uint32_t v : i) {
            sums[v] += tangent;
            bitangents[v] += bitangent;
        }
    }
    tangents_.resize(vertices_.size());
    for (size_t v = 0; v < vertices_.size(); ++v) {
        const glm::vec3& n = normals_[v];
        glm::vec3 t = NormalizedOrZero(sums[v] - n * glm::dot(n, sums[v]));
        if (t == glm::vec3(0.0f)) {
            // Any direction in the surface will do where the UVs give none.
            const glm::vec3 axis =
                std::fabs(n.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
            t = NormalizedOrZero(axis - n * glm::dot(n, axis));
        }
        const float w = glm::dot(glm::cross(n, t), bitangents[v]) < 0.0f ? -1.0f : 1.0f;
        tangents_[v] = glm::vec4(t, w);
    }
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
    } else {
        glm::vec3 lo = vertices_[0];
        glm::vec3 hi = vertices_[0];
        for (const glm::vec3& v : vertices_) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    Touch();
}

}  // namespace engine
