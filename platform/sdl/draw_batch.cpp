/*
 * Collects CPU-built triangles and draws each run of equal state with one indexed draw call. Add
 * passes the state to Switch, which flushes pending triangles when it differs, then appends to the
 * CPU arrays; Flush uploads them, draws and empties them. The matrix and state are read at flush
 * time, so both change only after a flush. Callers must Flush after their last Add, since
 * destruction draws nothing, and the GL context must be current throughout.
 */
#include "platform/sdl/draw_batch.h"

#include <cstddef>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "platform/sdl/gl_mesh_cache.h"

namespace platform {

// Floats compare by value, so a NaN in cutoff or the matrix never equals itself and every Add with
// it would flush.
bool BatchState::operator==(const BatchState& other) const {
    return program == other.program && texture == other.texture && blend == other.blend &&
           cutoff == other.cutoff && depthTest == other.depthTest && mask == other.mask &&
           maskFromPosition == other.maskFromPosition &&
           std::memcmp(scissor, other.scissor, sizeof scissor) == 0;
}

DrawBatch::DrawBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this binding, which is why Flush can fill the index buffer without
    // binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(kUvSlot);
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(kColorSlot);
    // GL_TRUE maps bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
}

DrawBatch::~DrawBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void DrawBatch::Begin(const glm::mat4& viewProjection) {
    // Pending triangles belong to the old matrix and must go out before it is replaced.
    Flush();
    viewProjection_ = viewProjection;
    hasState_ = false;
}

void DrawBatch::Add(const BatchState& state, std::span<const BatchVertex> vertices,
                    std::span<const uint32_t> indices) {
    // Returning before Switch keeps an empty addition from splitting the batch, and Flush may rely
    // on a non-null program.
    if (!state.program || vertices.empty() || indices.empty()) return;
    Switch(state);
    // Read after Switch, which may have emptied the array, and before the insert. With 4 vertices
    // pending, a quad's 0,1,2,0,2,3 becomes 4,5,6,4,6,7.
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint32_t i : indices) indices_.push_back(base + i);
}

void DrawBatch::AddQuad(const BatchState& state, const BatchVertex (&corners)[4]) {
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    Add(state, corners, kQuad);
}

void DrawBatch::Switch(const BatchState& state) {
    if (hasState_ && state == state_) return;
    // Flush draws with state_, so it must run before the new state is stored.
    Flush();
    state_ = state;
    hasState_ = true;
}

void DrawBatch::Flush() {
    if (indices_.empty()) return;
    const BatchState& s = state_;
    // glUniform calls write to the program in use, so this comes first.
    s.program->Use();
    glUniformMatrix4fv(s.program->Uniform("u_viewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection_));
    glUniform1i(s.program->Uniform("u_mainTex"), 0);
    glUniform1f(s.program->Uniform("u_cutoff"), s.cutoff);
    glUniform1i(s.program->Uniform("u_opaque"), s.blend == BatchBlend::Opaque);
    if (s.mask != 0) {
        glUniform1i(s.program->Uniform("u_maskTex"), 1);
        glUniformMatrix4fv(s.program->Uniform("u_maskFromPosition"), 1, GL_FALSE,
                           glm::value_ptr(s.maskFromPosition));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, s.mask);
    }
    // Unit 0 is selected again because the mask branch leaves unit 1 active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.texture);
    // Triangles of either winding are drawn, mirrored quads included.
    glDisable(GL_CULL_FACE);
    if (s.blend == BatchBlend::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        glEnable(GL_BLEND);
        // Colours arrive already multiplied by alpha, hence GL_ONE for the source. Blended
        // triangles leave depth unwritten, so they don't hide what is drawn behind them later.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    if (s.depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        // GL also skips depth writes while the test is off, even for an opaque batch with the mask
        // set to true.
        glDisable(GL_DEPTH_TEST);
    }
    if (s.scissor[2] > 0 && s.scissor[3] > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(s.scissor[0], s.scissor[1], s.scissor[2], s.scissor[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Fresh storage each time, so the driver never waits for the previous draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * 4),
                 indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    // Left on, the scissor would also clip later draws and glClear.
    glDisable(GL_SCISSOR_TEST);
    // Clearing keeps the vectors' capacity for the next batch; state_ stays, so an equal state
    // carries on.
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform
