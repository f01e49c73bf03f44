/*
 * Answers each screen read with a new texture filled with one colour; failed reads are counted
 * too.
 */
#include "platform/headless/fixed_screen.h"

namespace platform {

std::shared_ptr<engine::Texture2D> FixedScreen::ReadScreen() {
    ++reads_;
    const glm::ivec2 size = world_.screenSize();
    auto picture = engine::Texture2D::Create(size.x, size.y);
    if (!picture) return nullptr;
    picture->Fill(color_);
    picture->Apply();
    return picture;
}

}  // namespace platform
