#pragma once
// One segment of a road: turned along its step and banked by the road's roll, its back edge
// reshaped onto the front edge of the segment before it so the road has no gaps, and placed one
// segment on from that one. The pure parts are here for tests; BuildSegment does it to a
// template's object.
//
// Everything is in the frame of the parts' parent, which has no rotation or scale, so "local" to
// it and "world" directions agree.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class RandomStream;
class World;
}  // namespace engine

namespace road_core {

// A back-edge vertex of the segment mesh (z exactly 0) and its place in that mesh.
struct VertexInfo {
    int vertexIndex = 0;
    glm::vec3 delta{0.0f};
};

std::vector<VertexInfo> CalculateVertexInfo(std::span<const glm::vec3> vertices);

// Forward along step with the world up kept, then turned by rollDegrees about the axis whose
// components in the segment's own frame are those of its world forward: nearly its own forward
// axis, so the turn banks the road.
glm::quat SegmentRotation(glm::vec3 step, float rollDegrees);

// The roll of the segment after segment k of n: it wanders by up to 2 degrees a segment, loses
// 40 percent a segment over the last five, and never passes 15 degrees either way. Draws one
// number while k + 5 < n and none after.
inline constexpr float kMaxRoll = 15.0f;
float NextRoll(float roll, int k, int n, engine::RandomStream& random);

// The vertices with the back edge moved onto the previous segment's cross-section: each listed
// vertex becomes, in the segment's frame (segmentPosition, segmentRotation), the point
// endPosition + previousRotation * delta.
void StitchBackEdge(std::vector<glm::vec3>& vertices, std::span<const VertexInfo> info,
                    glm::vec3 endPosition, glm::quat previousRotation, glm::vec3 segmentPosition,
                    glm::quat segmentRotation);

// Where a segment goes after previous: one segment on, along previous's own forward axis.
glm::vec3 PositionAfter(glm::vec3 previousPosition, glm::quat previousRotation);

// Where the next segment starts.
enum class EndPositionRule {
    AddStep,          // the previous end plus the step: the path's own points
    SegmentPosition,  // where the segment ended up after stitching
};
glm::vec3 NextEndPosition(EndPositionRule rule, glm::vec3 endPosition, glm::vec3 step,
                          glm::vec3 segmentPosition);

// Which mesh the segment's collider takes.
enum class ColliderMesh { Stitched, Template };

struct SegmentPlacement {
    glm::vec3 endPosition{0.0f};  // where it starts, in the parent's frame
    glm::vec3 step{0.0f, 0.0f, 1.0f};
    float rollDegrees = 0;
};

// Builds the template at templatePath under parent: placed and turned, stitched to previous when
// there is one (its shape from info), its own mesh and, as asked, its collider given the
// stitched vertices. The template carries its mesh filter (and collider) on its root object.
// Null (logged) when the template is missing.
engine::Object* BuildSegment(engine::World& world, std::string_view templatePath,
                             engine::Object& parent, const SegmentPlacement& placement,
                             const engine::Object* previous, std::span<const VertexInfo> info,
                             ColliderMesh colliderMesh);

}  // namespace road_core
