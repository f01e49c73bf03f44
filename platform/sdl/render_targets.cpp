/*
 * Gives each texture that is drawn into a frame buffer of its own, kept between frames and looked
 * up by the texture's address. Begin creates or reuses the buffer and binds it, the caller draws,
 * and Finish reads the pixels back and binds frame buffer 0 again. Sweep drops entries whose
 * texture is gone. The GL context must be current for all of it, the destructor included.
 */
#include "platform/sdl/render_targets.h"

#include <algorithm>

namespace platform {

RenderTargets::~RenderTargets() {
    for (auto& [texture, target] : targets_) Free(target);
}

void RenderTargets::Free(Target& target) {
    glDeleteFramebuffers(1, &target.frameBuffer);
    glDeleteRenderbuffers(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
    target = Target{};
}

void RenderTargets::Begin(const std::shared_ptr<engine::Texture2D>& texture) {
    Target& target = targets_[texture.get()];
    const glm::ivec2 size(texture->width(), texture->height());
    // An address can be handed out again once a texture has died, so the key alone is not enough;
    // comparing owners tells a new texture from the dead one. A fresh entry holds an empty weak
    // pointer and counts as reused too, but GL ignores deletes of name 0.
    const bool reused =
        target.texture.owner_before(texture) || texture.owner_before(target.texture);
    if (reused || target.size != size) Free(target);
    if (!target.frameBuffer) {
        target.texture = texture;
        target.size = size;
        glGenFramebuffers(1, &target.frameBuffer);
        glGenRenderbuffers(1, &target.color);
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  target.color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
}

void RenderTargets::Finish(engine::Texture2D& texture) {
    pixels_.resize(static_cast<size_t>(texture.width()) * texture.height());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The frame buffer holds premultiplied colour; pictures keep theirs straight.
    for (glm::u8vec4& p : pixels_) {
        if (p.a == 0 || p.a == 255) continue;
        // Divides the alpha out: 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap holds
        // channels above their alpha: 200 at alpha 100 gives 510, which would wrap in a byte.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255, p[c] * 255 / p.a));
    }
    texture.SetPixels32(pixels_);
    texture.Apply();
}

void RenderTargets::Sweep() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (!it->second.texture.expired()) {
            ++it;
            continue;
        }
        Free(it->second);
        it = targets_.erase(it);
    }
}

}  // namespace platform
