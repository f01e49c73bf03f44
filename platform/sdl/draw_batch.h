#pragma once
// Triangles built on the CPU (sprites, particles, trails, lines, widgets, glyphs) gathered into
// as few draw calls as the state allows: consecutive additions with the same program, texture
// and blending go out together.
#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/sdl/gl_program.h"

namespace platform {

struct BatchVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255};  // straight alpha; the vertex stage premultiplies it
};

enum class BatchBlend { Opaque, Premultiplied };

struct BatchState {
    const GlProgram* program = nullptr;
    GLuint texture = 0;
    BatchBlend blend = BatchBlend::Premultiplied;
    float cutoff = 0.0f;  // alpha test, for cutout materials
    bool depthTest = true;
    GLint scissor[4] = {0, 0, 0, 0};  // zero size: no clipping
    // For the masked program: the mask on texture unit 1, and the matrix that takes a vertex
    // position to its place on the mask.
    GLuint mask = 0;
    glm::mat4 maskFromPosition{1.0f};
    bool operator==(const BatchState& other) const;
};

class DrawBatch {
public:
    DrawBatch();
    ~DrawBatch();
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    // Everything added until the next Begin is seen through this matrix.
    void Begin(const glm::mat4& viewProjection);
    // Triangles with indices into `vertices`.
    void Add(const BatchState& state, std::span<const BatchVertex> vertices,
             std::span<const uint32_t> indices);
    // Corners in order around the quad.
    void AddQuad(const BatchState& state, const BatchVertex (&corners)[4]);
    void Flush();

    size_t drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    void Switch(const BatchState& state);

    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    glm::mat4 viewProjection_{1.0f};
    BatchState state_;
    bool hasState_ = false;
    std::vector<BatchVertex> vertices_;
    std::vector<uint32_t> indices_;
    size_t drawCalls_ = 0;
};

}  // namespace platform
