#pragma once
// The "Loading" overlay shown while a background load started from the main scene runs. The
// caption gains a dot every labelUpdateTime seconds of real time, up to maxPoints, then starts
// over without dots.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"

namespace catalogue {

class LoadingScreen : public engine::Component {
public:
    bool dontDestroy = false;
    engine::Handle<engine::Object> loadingScreen;
    engine::Handle<engine::Label> loadingLabel;
    std::string labelPerfix = "Loading";
    float labelUpdateTime = 1.0f;
    bool isShown = false;
    float labelUpdateTimer = 0.0f;
    int currentPoints = 0;
    int maxPoints = 3;

    static LoadingScreen* Instance();

    void Awake() override;
    void Update() override;

    // Show starts the caption routine and Hide stops it, so the screen owns it whoever loads.
    void Show();
    void Hide();
    engine::Routine LabelUpdate();

private:
    void SetLabel(const std::string& text);
    void SetOverlayShown(bool shown);
    bool overlayShown() const;
};

}  // namespace catalogue
