#pragma once
// A toast: a short message that shows for a moment over everything, fades out and removes
// itself. It takes no touches, so the screen under it goes on working.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace core {

// Fades the widget on its own object (and with it everything under it). Times are real seconds,
// so a toast also leaves a screen whose game time stands still.
class Toast : public engine::Component {
public:
    float holdTime = 0;  // at full strength before the fade starts
    float fadeTime = 1;
    double startTime = 0;  // when it first ran
    engine::Handle<engine::Label> label;

    void SetText(const std::string& text);
    void DestroyToast();

    void Start() override;
    void Update() override;
};

// Shows `text` in a toast at the lower middle of the safe area, under `uiRoot`; it stays for
// holdTime seconds, then fades over a second. A toast still showing there gives way to it.
Toast* ShowToast(engine::Object& uiRoot, const std::string& text, float holdTime = 2);

}  // namespace core
