/*
 * Builds the renderer's programs and maps a material's shader name to one of them by exact match.
 * Build must have returned true before ForMeshShader is called, because the pointers are
 * dereferenced unchecked.
 */
#include "platform/sdl/gl_programs.h"

#include "engine/render/shader_names.h"
#include "platform/sdl/shader_sources.h"

namespace platform {

bool GlPrograms::Build() {
    namespace src = shader_sources;
    const std::string meshVertex = src::MeshVertex();
    lit = GlProgram::Build("Lit", meshVertex, src::LitFragment());
    glossy = GlProgram::Build("Slime/Glossy", meshVertex, src::GlossyFragment());
    unlit = GlProgram::Build("Unlit", meshVertex, src::UnlitFragment(false));
    vertexColor = GlProgram::Build("VertexColor", meshVertex, src::UnlitFragment(true));
    batch = GlProgram::Build("Batch", src::BatchVertex(), src::BatchFragment());
    batchMasked =
        GlProgram::Build("BatchMasked", src::BatchMaskedVertex(), src::BatchMaskedFragment());
    // Shares the batch vertex stage, so glyphs use the same vertex layout as other batched
    // triangles.
    text = GlProgram::Build("Text", src::BatchVertex(), src::TextFragment());
    sky = GlProgram::Build("Sky", src::SkyVertex(), src::SkyFragment());
    // Tested only after every build was tried, so one run logs all the failures, not just the
    // first.
    return lit && glossy && unlit && vertexColor && batch && batchMasked && text && sky;
}

const GlProgram& GlPrograms::ForMeshShader(std::string_view shader) const {
    namespace names = engine::shaders;
    if (shader == names::kSlimeGlossy) return *glossy;
    if (shader == names::kUnlit) return *unlit;
    // Flat-picture shaders on a mesh draw it unlit, with its colours.
    if (shader == names::kVertexColor || shader == names::kSprite || shader == names::kUI ||
        shader == names::kParticle) {
        return *vertexColor;
    }
    return *lit;
}

}  // namespace platform
