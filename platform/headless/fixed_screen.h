#pragma once
// The screen of a run with no window: one plain picture of the world's screen size, so code
// that saves screenshots runs headless and tests can check what it wrote.
#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/platform/screen_capture.h"

namespace platform {

class FixedScreen final : public engine::ScreenReader {
public:
    explicit FixedScreen(engine::World& world, glm::vec4 color = {0.5f, 0.5f, 0.5f, 1.0f})
        : world_(world), color_(color) {}
    std::shared_ptr<engine::Texture2D> ReadScreen() override;
    int reads() const { return reads_; }

private:
    engine::World& world_;
    glm::vec4 color_;
    int reads_ = 0;
};

}  // namespace platform
