#include "games/common/mini_game_button.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "games/common/mini_game.h"
#include "games/common/mini_game_outside.h"

namespace minigame {

void MiniGameButton::OnEnable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.Add(this, "MiniGameButton", [this] { OnClick(); });
    }
}

void MiniGameButton::OnDisable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.Remove(this, "MiniGameButton");
    }
}

void MiniGameButton::OnClick() {
    if (scene.empty()) return;
    // Loading twice would put two games over each other; the taps of one frame, of the frame the
    // load runs in and of the open game are all one opening.
    if (loading_ && !loading_->isDone()) return;
    if (MiniGame::OpenGame() || world().scenes().GetSceneByName(scene)) return;
    outside::ShowPlusButtons(false);
    loading_ = world().scenes().LoadSceneAsync(scene, engine::LoadMode::Additive);
}

}  // namespace minigame
