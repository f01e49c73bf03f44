#pragma once
// GL textures for the engine's CPU pictures, uploaded again whenever a picture's version moves
// (its owner called Apply; only the changed part after ApplyRegion) and dropped once the
// picture itself is gone. They go up with
// premultiplied alpha, as every program blends.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture2d.h"

namespace platform {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL name for the picture, current as of its version; a null picture gives plain white.
    GLuint Get(const std::shared_ptr<engine::Texture2D>& texture);
    GLuint white() const { return white_; }
    // Frees the textures of pictures that no longer exist.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<engine::Texture2D> source;
        GLuint name = 0;
        uint64_t version = 0;
        glm::ivec2 size{0};
        engine::FilterMode filter{};
        engine::WrapMode wrap{};
    };
    void Upload(const engine::Texture2D& texture, Entry& entry);
    // The texture is bound and already holds the picture as it was before the region changed.
    void UploadRegion(const engine::Texture2D& texture, const engine::PixelRegion& region);

    std::unordered_map<const engine::Texture2D*, Entry> entries_;
    GLuint white_ = 0;
    std::vector<glm::u8vec4> premultiplied_;
    std::vector<glm::u8vec4> region_;
};

}  // namespace platform
