#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once.
#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class GlProgram {
public:
    // Null, with the compiler's words in the log, when a stage fails to compile or link.
    static std::unique_ptr<GlProgram> Build(std::string_view name, std::string_view vertex,
                                            std::string_view fragment);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    // -1 for a uniform the program does not have (GL then ignores the value).
    GLint Uniform(const std::string& name) const;
    const std::string& name() const { return name_; }

private:
    GlProgram(std::string name, GLuint id) : name_(std::move(name)), id_(id) {}

    std::string name_;
    GLuint id_;
    mutable std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace platform
