/*
 * Polls the scene manager every frame and matches the overlay to it. Update compares the loading
 * state with the overlay object's own active flag, so Show and Hide normally run only when the two
 * differ. Between them the LabelUpdate routine adds the dots, and Hide resets the caption and the
 * count for the next load.
 */
#include "catalogue/loading_screen.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace catalogue {

LoadingScreen* LoadingScreen::Instance() {
    return engine::Instance<LoadingScreen>::Get();
}

void LoadingScreen::Awake() {
    if (dontDestroy) {
        // One screen survives the loads; a later copy (the main scene loaded again) gives way.
        if (LoadingScreen* existing = Instance(); existing && existing != this) {
            // Returning here, before Set, keeps Instance() pointing at the surviving screen.
            world().Destroy(&gameObject());
            return;
        }
        engine::Instance<LoadingScreen>::Set(this);
        world().DontDestroyOnLoad(&gameObject());
    } else {
        engine::Instance<LoadingScreen>::Set(this);
    }
    SetOverlayShown(false);
    SetLabel(labelPerfix);
}

void LoadingScreen::Update() {
    const engine::SceneManager& scenes = world().scenes();
    const bool loading = scenes.isLoadingLevel();
    if (loading && !overlayShown()) {
        const engine::Scene* active = scenes.activeScene();
        // Only a load begun while the scene with build index 0 is active brings up the overlay.
        if (active && active->buildIndex() == 0) Show();
    } else if (!loading && overlayShown()) {
        Hide();
    }
}

void LoadingScreen::Show() {
    SetOverlayShown(true);
    isShown = true;
    SetLabel(labelPerfix);
    // Stopping first keeps a repeated Show from leaving two routines adding dots to one caption.
    StopRoutine("LabelUpdate");
    StartRoutine(LabelUpdate(), "LabelUpdate");
}

void LoadingScreen::Hide() {
    SetOverlayShown(false);
    isShown = false;
    labelUpdateTimer = 0.0f;
    SetLabel(labelPerfix);
    currentPoints = 0;
    StopRoutine("LabelUpdate");
}

engine::Routine LoadingScreen::LabelUpdate() {
    while (true) {
        co_await engine::WaitRealSeconds{labelUpdateTime};
        currentPoints += 1;
        // With maxPoints 3, three waits add a dot each and the fourth clears them, so a cycle
        // takes four waits.
        if (currentPoints > maxPoints) {
            currentPoints = 0;
            SetLabel(labelPerfix);
        } else if (engine::Label* label = loadingLabel.get()) {
            SetLabel(label->text + ".");
        }
    }
}

void LoadingScreen::SetLabel(const std::string& text) {
    if (engine::Label* label = loadingLabel.get()) label->text = text;
}

void LoadingScreen::SetOverlayShown(bool shown) {
    if (engine::Object* overlay = loadingScreen.get()) overlay->SetActive(shown);
}

bool LoadingScreen::overlayShown() const {
    const engine::Object* overlay = loadingScreen.get();
    return overlay && overlay->activeSelf();
}

}  // namespace catalogue
