/*
 * Checks and stores a mesh's geometry. The data setters that return a bool test their whole input
 * before changing anything, so a refused call logs an error and leaves the mesh as it was.
 * Vertices come first: attributes, triangle indices and blend shape deltas are all measured
 * against the current vertex count, and a change of that count drops the attributes and shapes.
 * Every accepted change ends in one of the Touch calls, chosen by whether the layout, only the
 * positions or other data changed.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

template <int N>
bool AllFinite(std::span<const glm::vec<N, float>> values) {
    for (const auto& v : values) {
        for (int i = 0; i < N; ++i) {
            if (!std::isfinite(v[i])) return false;
        }
    }
    // An empty span passes, so an attribute can be cleared and a blend shape can come without
    // normals.
    return true;
}

// The box round the points, or nothing when one of them is not finite: one pass for both, as
// a mesh reshaped every frame pays for it every frame. v - v is 0 for a finite value and NaN
// otherwise, so the sum of those says whether any was not, without a branch per value.
std::optional<Bounds> FiniteBounds(std::span<const glm::vec3> points) {
    // No points is a valid mesh with a default box; nullopt is kept for refused input.
    if (points.empty()) return Bounds{};
    glm::vec3 lo = points[0], hi = points[0], nonFinite(0.0f);
    for (const glm::vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        nonFinite += p - p;
    }
    // One NaN stays in the sum whatever is added after it, and NaN compares unequal to zero. This
    // relies on IEEE arithmetic: under a fast-math option the compiler may fold p - p to zero and
    // let bad points through.
    if (nonFinite != glm::vec3(0.0f)) return std::nullopt;
    return Bounds::FromMinMax(lo, hi);
}

std::string Prefix(const std::string& name) {
    return "Mesh \"" + name + "\": ";
}

// Gives 0 for no indices as well as for a real highest index of 0, so SetVertices tests for an
// empty list itself.
uint32_t MaxIndex(const std::vector<uint32_t>& indices) {
    return indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end());
}

}  // namespace

// Member-wise, so vectors keep their storage when a copy of the same size lands on them.
template <class Other>
void Mesh::AssignFrom(Other&& other) {
    // For an rvalue each forward moves out only the member it names, so forwarding the same object
    // repeatedly never reads a member already moved from. For a const source the same lines copy.
    name = std::forward<Other>(other).name;
    vertices_ = std::forward<Other>(other).vertices_;
    normals_ = std::forward<Other>(other).normals_;
    uv_ = std::forward<Other>(other).uv_;
    colors_ = std::forward<Other>(other).colors_;
    tangents_ = std::forward<Other>(other).tangents_;
    triangles_ = std::forward<Other>(other).triangles_;
    subMeshes_ = std::forward<Other>(other).subMeshes_;
    blendShapes_ = std::forward<Other>(other).blendShapes_;
    bounds_ = other.bounds_;
    dynamic_ = other.dynamic_;
    TouchTopology();
}

Mesh::Mesh(const Mesh& other) {
    AssignFrom(other);
}

Mesh::Mesh(Mesh&& other) {
    AssignFrom(std::move(other));
}

Mesh& Mesh::operator=(const Mesh& other) {
    // Moving a vector onto itself would leave its contents unspecified.
    if (this != &other) AssignFrom(other);
    return *this;
}

Mesh& Mesh::operator=(Mesh&& other) {
    if (this != &other) AssignFrom(std::move(other));
    return *this;
}

// With an unchanged count the other attributes and blend shapes stay, which suits a mesh reshaped
// in place; its normals are not recomputed. The triangles survive a new count too, provided they
// still fit: if the highest index is 7, 8 vertices are accepted and 6 are refused.
bool Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    const std::optional<Bounds> box = FiniteBounds(vertices);
    if (!box) {
        log::Error(Prefix(name) + "vertices hold NaN or infinity; refused");
        return false;
    }
    // Must be taken before the assignment below makes the sizes equal. With the same count the
    // indices were already checked against it, so the scan for the highest one is skipped.
    const bool countChanges = vertices.size() != vertices_.size();
    if (countChanges && !triangles_.empty() && MaxIndex(triangles_) >= vertices.size()) {
        log::Error(Prefix(name) + "the triangles use vertex " +
                   std::to_string(MaxIndex(triangles_)) + " but only " +
                   std::to_string(vertices.size()) + " vertices were given; refused");
        return false;
    }
    vertices_.assign(vertices.begin(), vertices.end());
    if (countChanges) {
        normals_.clear();
        uv_.clear();
        colors_.clear();
        tangents_.clear();
        blendShapes_.clear();
        TouchTopology();
    } else {
        TouchPositions();
    }
    bounds_ = *box;
    return true;
}

// Shared by the four attribute setters. Values must match the vertex count one for one, or be
// empty, which removes the attribute.
template <class T>
bool Mesh::SetAttribute(std::vector<T>& target, std::span<const T> values, const char* what) {
    if (!values.empty() && values.size() != vertices_.size()) {
        log::Error(Prefix(name) + std::to_string(values.size()) + " " + what + " for " +
                   std::to_string(vertices_.size()) + " vertices; refused");
        return false;
    }
    if (!AllFinite(values)) {
        log::Error(Prefix(name) + what + " hold NaN or infinity; refused");
        return false;
    }
    target.assign(values.begin(), values.end());
    Touch();
    return true;
}

bool Mesh::SetNormals(std::span<const glm::vec3> normals) {
    return SetAttribute(normals_, normals, "normals");
}
bool Mesh::SetUV(std::span<const glm::vec2> uv) {
    return SetAttribute(uv_, uv, "UVs");
}
bool Mesh::SetColors(std::span<const glm::vec4> colors) {
    return SetAttribute(colors_, colors, "colours");
}
bool Mesh::SetTangents(std::span<const glm::vec4> tangents) {
    return SetAttribute(tangents_, tangents, "tangents");
}

// An empty list passes. Otherwise every index must lie below the current vertex count, the rule
// SetVertices upholds from its side.
bool Mesh::CheckIndices(std::span<const uint32_t> indices) const {
    if (indices.size() % 3 != 0) {
        log::Error(Prefix(name) + std::to_string(indices.size()) +
                   " triangle indices is not a whole number of triangles; refused");
        return false;
    }
    for (const uint32_t index : indices) {
        if (index >= vertices_.size()) {
            log::Error(Prefix(name) + "triangle index " + std::to_string(index) + " is past the " +
                       std::to_string(vertices_.size()) + " vertices; refused");
            return false;
        }
    }
    return true;
}

bool Mesh::SetTriangles(std::span<const uint32_t> triangles) {
    if (!CheckIndices(triangles)) return false;
    triangles_.assign(triangles.begin(), triangles.end());
    // One submesh spans the whole list, even when the list is empty.
    subMeshes_.assign(1, SubMesh{0, static_cast<uint32_t>(triangles_.size())});
    TouchTopology();
    return true;
}

bool Mesh::SetSubMeshes(const std::vector<std::vector<uint32_t>>& subMeshTriangles) {
    // All parts are checked before the old triangles are cleared, so a bad last part cannot leave
    // the mesh half replaced.
    for (const auto& part : subMeshTriangles) {
        if (!CheckIndices(part)) return false;
    }
    triangles_.clear();
    subMeshes_.clear();
    for (const auto& part : subMeshTriangles) {
        // The start is read before the part is appended. Parts of 6 and 3 indices become {0, 6}
        // and {6, 3}. Indices count from the mesh's first vertex, not from the part's.
        subMeshes_.push_back(
            {static_cast<uint32_t>(triangles_.size()), static_cast<uint32_t>(part.size())});
        triangles_.insert(triangles_.end(), part.begin(), part.end());
    }
    TouchTopology();
    return true;
}

// The span views the mesh's own storage, so it must not be kept across a call that changes the
// triangles. A submesh out of range reads as empty.
std::span<const uint32_t> Mesh::GetTriangles(size_t subMesh) const {
    if (subMesh >= subMeshes_.size()) return {};
    const SubMesh& part = subMeshes_[subMesh];
    return std::span<const uint32_t>(triangles_).subspan(part.indexStart, part.indexCount);
}

bool Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                              std::span<const glm::vec3> deltaVertices,
                              std::span<const glm::vec3> deltaNormals) {
    const std::string what = "blend shape \"" + shapeName + "\": ";
    if (deltaVertices.size() != vertices_.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
        log::Error(Prefix(name) + what + "deltas must have one entry per vertex (" +
                   std::to_string(vertices_.size()) + "); refused");
        return false;
    }
    if (!std::isfinite(frameWeight) || !AllFinite(deltaVertices) || !AllFinite(deltaNormals)) {
        log::Error(Prefix(name) + what + "NaN or infinity in the frame; refused");
        return false;
    }
    const int index = GetBlendShapeIndex(shapeName);
    // A new shape starts from 0, so its first weight must be positive, and each later one must
    // exceed the last: 50 then 100 is accepted, a second 100 is not. Reading back() is valid
    // because a shape is only ever created together with a frame.
    const float below = index >= 0 ? blendShapes_[index].frames.back().weight : 0.0f;
    if (frameWeight <= below) {
        log::Error(Prefix(name) + what + "frame weights must be above 0 and rise; refused");
        return false;
    }
    // Created only after every check, so a refusal leaves no shape without frames.
    BlendShape& shape = index >= 0 ? blendShapes_[index] : blendShapes_.emplace_back();
    shape.name = shapeName;
    shape.frames.push_back({frameWeight,
                            {deltaVertices.begin(), deltaVertices.end()},
                            {deltaNormals.begin(), deltaNormals.end()}});
    Touch();
    return true;
}

// Names stay unique because a frame added under a known name extends that shape. Gives -1 when
// there is none.
int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    }
    return -1;
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    Touch();
}

// The name and the dynamic flag are kept.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    tangents_.clear();
    triangles_.clear();
    subMeshes_.clear();
    blendShapes_.clear();
    bounds_ = {};
    TouchTopology();
}

// Holds until the next accepted SetVertices, a Clear or an assignment replaces the box.
void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    Touch();
}

}  // namespace engine
