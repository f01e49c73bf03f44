#pragma once
// The renderer: a world system that draws, once a frame after the late steps, the cameras that
// draw into textures, then every other camera of the world in depth order, then the UI above
// them, then the frame-time overlay. The GL context
// must be current on the main thread while it lives.
#include <memory>

#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "platform/sdl/draw_batch.h"
#include "platform/sdl/frame_time_overlay.h"
#include "platform/sdl/gl_programs.h"
#include "platform/sdl/gl_texture_cache.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/glyph_texture.h"
#include "platform/sdl/render_targets.h"
#include "platform/sdl/ui_pass.h"
#include "platform/sdl/world_pass.h"

namespace platform {

class GlRenderer : public engine::WorldSystem {
public:
    explicit GlRenderer(engine::World& world);

    // False when a program did not build (the log has the driver's words); nothing is drawn.
    bool ready() const { return ready_; }
    void Render() override;

    FrameTimeOverlay& overlay() { return overlay_; }

private:
    engine::World& world_;
    GlPrograms programs_;
    bool ready_;
    GlTextureCache textures_;
    DrawBatch batch_;
    GlyphAtlas atlas_;
    GlyphTexture glyphTexture_;
    RenderTargets targets_;
    WorldPass worldPass_;
    UiPass uiPass_;
    FrameTimeOverlay overlay_;
};

}  // namespace platform
