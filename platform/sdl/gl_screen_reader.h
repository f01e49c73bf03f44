#pragma once
// The screen reader of the GL back end: the frame buffer as the last frame left it.
#include "engine/core/world.h"
#include "engine/platform/screen_capture.h"

namespace platform {

class GlScreenReader final : public engine::ScreenReader {
public:
    explicit GlScreenReader(engine::World& world) : world_(world) {}
    std::shared_ptr<engine::Texture2D> ReadScreen() override;

private:
    engine::World& world_;
};

}  // namespace platform
