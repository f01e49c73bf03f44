#pragma once
// Every program the renderer draws with, built once when the renderer starts.
#include <memory>
#include <string_view>

#include "platform/sdl/gl_program.h"

namespace platform {

struct GlPrograms {
    std::unique_ptr<GlProgram> lit;
    std::unique_ptr<GlProgram> glossy;
    std::unique_ptr<GlProgram> unlit;
    std::unique_ptr<GlProgram> vertexColor;
    std::unique_ptr<GlProgram> batch;
    std::unique_ptr<GlProgram> batchMasked;
    std::unique_ptr<GlProgram> text;
    std::unique_ptr<GlProgram> sky;

    // False (with the compiler's words in the log) when any of them failed.
    bool Build();
    // The mesh program for a material's shader name; unknown names draw lit.
    const GlProgram& ForMeshShader(std::string_view shader) const;
};

}  // namespace platform
