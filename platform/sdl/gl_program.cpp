/*
 * Compiles and links a pair of shader stages and remembers uniform locations by name. Build hands
 * out a GlProgram, which owns the GL program, once both stages and the link succeed; on failure it
 * logs the reason, deletes what it made and returns null.
 */
#include "platform/sdl/gl_program.h"

#include "engine/core/log.h"

namespace platform {
namespace {

GLuint Compile(std::string_view programName, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a null character.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::log::Error("Shader \"" + std::string(programName) + "\" (" +
                       (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                       ") does not compile: " + log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(std::string_view name, std::string_view vertex,
                                            std::string_view fragment) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    // Both stages are compiled before this check, so one run logs the errors of both. Deleting
    // shader 0 does nothing.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is just marked here; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        engine::log::Error("Shader \"" + std::string(name) + "\" does not link: " + log);
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<GlProgram>(new GlProgram(std::string(name), program));
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

GLint GlProgram::Uniform(const std::string& name) const {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) {
        // A missing uniform's -1 is stored as well, so GL is asked once per name.
        it = uniforms_.emplace(name, glGetUniformLocation(id_, name.c_str())).first;
    }
    return it->second;
}

}  // namespace platform
