/*
 * Builds road segments one after another so that neighbours meet without a gap. BuildSegment
 * places and turns a new object, has StitchBackEdge reshape its back edge from the previous
 * segment's rotation, and then moves it to the previous one's front. NextRoll and NextEndPosition
 * work out the roll and start of the following segment.
 */
#include "games/road_core/road_segment.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/math/random.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "games/road_core/road_path.h"

namespace road_core {

std::vector<VertexInfo> CalculateVertexInfo(std::span<const glm::vec3> vertices) {
    std::vector<VertexInfo> info;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The comparison is exact, so the list should come from the unstitched mesh: stitching can
        // move back-edge vertices off z = 0.
        if (vertices[i].z == 0.0f) info.push_back({static_cast<int>(i), vertices[i]});
    }
    return info;
}

glm::quat SegmentRotation(glm::vec3 step, float rollDegrees) {
    const glm::quat along = engine::LookRotation(step);
    // For a step straight along z this is the segment's own forward and the turn is a pure bank;
    // the more the step veers, the further the axis leaves it.
    const glm::vec3 worldForward = along * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::normalize(along * engine::AngleAxis(rollDegrees, worldForward));
}

float NextRoll(float roll, int k, int n, engine::RandomStream& random) {
    // With n = 20, k from 0 to 14 wanders; from 15 on the roll shrinks to 0.6 of itself, so 10
    // becomes 6 and then 3.6.
    if (k + 5 < n) {
        roll += random.Range(-2.0f, 2.0f);
    } else {
        roll += -0.4f * roll;
    }
    return std::clamp(roll, -kMaxRoll, kMaxRoll);
}

void StitchBackEdge(std::vector<glm::vec3>& vertices, std::span<const VertexInfo> info,
                    glm::vec3 endPosition, glm::quat previousRotation, glm::vec3 segmentPosition,
                    glm::quat segmentRotation) {
    const glm::quat toSegment = glm::inverse(segmentRotation);
    for (const VertexInfo& v : info) {
        // An index outside this mesh is skipped, so a list taken from a larger mesh cannot write
        // out of bounds.
        if (v.vertexIndex < 0 || v.vertexIndex >= static_cast<int>(vertices.size())) continue;
        // The point is found in the parent's frame, then the segment's position and rotation are
        // undone to bring it into the segment's own.
        const glm::vec3 point = endPosition + previousRotation * v.delta;
        vertices[static_cast<size_t>(v.vertexIndex)] = toSegment * (point - segmentPosition);
    }
}

glm::vec3 PositionAfter(glm::vec3 previousPosition, glm::quat previousRotation) {
    return previousPosition + previousRotation * glm::vec3(0.0f, 0.0f, kStepLength);
}

glm::vec3 NextEndPosition(EndPositionRule rule, glm::vec3 endPosition, glm::vec3 step,
                          glm::vec3 segmentPosition) {
    return rule == EndPositionRule::AddStep ? endPosition + step : segmentPosition;
}

engine::Object* BuildSegment(engine::World& world, std::string_view templatePath,
                             engine::Object& parent, const SegmentPlacement& placement,
                             const engine::Object* previous, std::span<const VertexInfo> info,
                             ColliderMesh colliderMesh) {
    engine::Object* segment = world.Instantiate(templatePath, &parent);
    if (!segment) return nullptr;
    engine::Transform& t = segment->transform();
    t.SetLocalPosition(placement.endPosition);
    t.SetLocalRotation(SegmentRotation(placement.step, placement.rollDegrees));

    auto* filter = segment->GetComponent<engine::MeshFilter>();
    engine::Mesh* mesh = filter ? filter->mesh() : nullptr;
    // The segment is already placed here, so without a mesh it is still returned, only unstitched
    // and with its collider untouched.
    if (!mesh) {
        engine::log::Error(std::string(templatePath) + ": a road segment needs its mesh");
        return segment;
    }
    if (previous) {
        std::vector<glm::vec3> vertices = mesh->vertices();
        const engine::Transform& p = previous->transform();
        // Stitched while the segment still stands at endPosition, so the positions cancel and only
        // the difference in rotation shapes the edge. Moving it first would bake the shift into
        // the vertices.
        StitchBackEdge(vertices, info, placement.endPosition, p.localRotation(), t.localPosition(),
                       t.localRotation());
        mesh->SetVertices(vertices);
        // The stitched edge now lies on the previous segment's cross-section, one segment length
        // along that segment's forward axis.
        t.SetLocalPosition(PositionAfter(p.localPosition(), p.localRotation()));
    }
    if (colliderMesh == ColliderMesh::Stitched) {
        if (auto* collider = segment->GetComponent<engine::MeshCollider>())
            collider->SetMesh(*mesh);
    }
    return segment;
}

}  // namespace road_core
