#pragma once
// On a games-menu button of the main scene: a tap loads the game's scene over the main scene. The
// game's controller opens the frame when it first runs. A second tap before then, or while the
// game is open, loads nothing.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class AsyncOperation;
}

namespace minigame {

class MiniGameButton : public engine::Component {
public:
    std::string scene;

    void OnEnable() override;
    void OnDisable() override;

    void OnClick();

private:
    std::shared_ptr<const engine::AsyncOperation> loading_;
};

}  // namespace minigame
