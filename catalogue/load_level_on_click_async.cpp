#include "catalogue/load_level_on_click_async.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace catalogue {

void LoadLevelOnClickAsync::OnEnable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.Add(this, "LoadLevelOnClickAsync", [this] { OnPress(); });
    }
}

void LoadLevelOnClickAsync::OnDisable() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.Remove(this, "LoadLevelOnClickAsync");
    }
}

void LoadLevelOnClickAsync::OnPress() {
    if (levelName.empty()) return;
    // A second press while a load runs would start a second load and a second caption chain.
    if (loading_ || world().scenes().isLoadingLevel()) return;
    StartRoutine(LoadNewLevel(), "LoadNewLevel");
}

engine::Routine LoadLevelOnClickAsync::LoadNewLevel() {
    auto operation = world().scenes().LoadSceneAsync(levelName);
    if (!operation) co_return;  // unknown scene: logged by the scene manager
    loading_ = true;
    co_await engine::WaitFor{operation};
    loading_ = false;
}

}  // namespace catalogue
