#pragma once
// Frame buffers for cameras that draw into a texture instead of the screen. After the camera has
// drawn, its picture is read back into the texture's CPU pixels (and applied), so the texture
// reads, saves and draws like any other picture.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture2d.h"

namespace platform {

class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Draws go into the texture's frame buffer until Finish.
    void Begin(const std::shared_ptr<engine::Texture2D>& texture);
    // Reads the picture into the texture and draws go to the screen again.
    void Finish(engine::Texture2D& texture);
    // Frees the frame buffers of textures that no longer exist.
    void Sweep();

private:
    struct Target {
        std::weak_ptr<engine::Texture2D> texture;
        GLuint frameBuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        glm::ivec2 size{0};
    };
    static void Free(Target& target);

    std::unordered_map<const engine::Texture2D*, Target> targets_;
    std::vector<glm::u8vec4> pixels_;
};

}  // namespace platform
