#pragma once
// The root of a UI: its object holds the widgets, and it owns the UI camera that maps UI units
// to screen pixels. With a manual height the UI is that many units high on every screen (the
// width follows the aspect); without one, a UI unit is a pixel. The root's object stays at the
// origin, so UI space is the world space of the widgets under it.
#include <glm/glm.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/component.h"
#include "engine/ui/widget.h"

namespace engine {

// An orthographic camera in pixel space, origin bottom left, y up.
struct UICamera {
    glm::vec2 screenSize{0.0f};  // pixels
    float scale = 1.0f;          // pixels per UI unit
    glm::vec2 uiSize() const { return screenSize / scale; }
    glm::vec2 ScreenToUI(glm::vec2 pixel) const { return pixel / scale; }
    glm::vec2 UIToScreen(glm::vec2 ui) const { return ui * scale; }
    // UI space to clip space, for the renderer; depth spans -1000 … 1000 UI units.
    glm::mat4 projection() const;
};

class UIRoot : public Component {
public:
    // Lowest order of all: UI touches are routed before any game code looks at touches.
    static constexpr int kExecutionOrder = -1000000;

    // 0 keeps one UI unit per pixel.
    int manualHeight = 0;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    UICamera camera() const;
    // The screen and the safe area (UIRouter::SetSafeArea) in UI units.
    UIRect screenRect() const;
    UIRect safeAreaRect() const;
};

}  // namespace engine
