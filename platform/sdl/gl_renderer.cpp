#include "platform/sdl/gl_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/ui/ui_router.h"

namespace platform {
namespace {

// Caches let go of what was not drawn for this many frames.
constexpr uint64_t kSweepInterval = 60;

}  // namespace

GlRenderer::GlRenderer(engine::World& world)
    : world_(world),
      ready_(programs_.Build()),
      worldPass_(programs_, textures_, batch_),
      uiPass_(programs_, textures_, batch_, atlas_, glyphTexture_) {
    // Both are made on first use, and a system added while the world renders would pull its
    // list of systems from under it.
    engine::RenderRegistry::Of(world);
    engine::UIRouter::Of(world);
}

void GlRenderer::Render() {
    if (!ready_) return;
    const glm::ivec2 screen = world_.screenSize();
    const uint64_t frame = world_.time().frameCount;
    batch_.ResetCounters();
    glViewport(0, 0, screen.x, screen.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    engine::RenderRegistry& registry = engine::RenderRegistry::Of(world_);
    const std::vector<engine::Camera*> cameras = registry.cameras();
    // Pictures made by cameras come first, so the screen can show them in the same frame.
    for (engine::Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled() || !camera->targetTexture) continue;
        const std::shared_ptr<engine::Texture2D> target = camera->targetTexture;
        targets_.Begin(target);
        worldPass_.Draw(*camera, registry, frame);
        targets_.Finish(*target);
    }
    for (engine::Camera* camera : cameras) {
        if (camera->isActiveAndEnabled() && !camera->targetTexture) {
            worldPass_.Draw(*camera, registry, frame);
        }
    }
    uiPass_.Draw(world_);
    // The overlay shows the draw calls of the frame before, as it shows its times.
    overlay_.Draw(screen, programs_, textures_.white(), batch_, atlas_, glyphTexture_);
    overlay_.RecordDrawCalls(batch_.drawCalls() + worldPass_.meshDrawCalls());

    if (frame % kSweepInterval == 0) {
        worldPass_.Sweep(frame);
        textures_.Sweep();
        targets_.Sweep();
    }
}

}  // namespace platform
