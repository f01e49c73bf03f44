#pragma once
// A widget is a rectangle of the UI on an object: the object's transform places it, the widget
// gives it a size around a pivot, a depth in the draw order and a colour. Alpha multiplies down
// the hierarchy, so fading a panel fades everything in it. Widgets draw and take touches only
// under a UIRoot, whose space is UI units with the origin at the bottom left of the screen.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class UIPanel;
class UIRoot;

// What an anchored edge follows.
enum class AnchorTarget { Screen, SafeArea };

// One edge of a widget held to a line of the screen or the safe area: relative 0 is the left (or
// bottom) of the target, 1 its right (or top); offset is in UI units on top of that.
struct AnchorEdge {
    bool enabled = false;
    AnchorTarget target = AnchorTarget::Screen;
    float relative = 0.0f;
    float offset = 0.0f;
};

// With both edges of an axis anchored the widget stretches; with one it keeps its size and moves.
struct WidgetAnchors {
    AnchorEdge left, right, bottom, top;
    bool any() const { return left.enabled || right.enabled || bottom.enabled || top.enabled; }
};

struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class Widget : public Component {
public:
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};  // 0,0 bottom left; 1,1 top right
    int depth = 0;                // higher draws later, on top, within its panel
    glm::vec4 color{1.0f};        // the alpha channel is the widget's own alpha
    WidgetAnchors anchors;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Own alpha times the alpha of every widget above it.
    float finalAlpha() const;
    glm::vec4 finalColor() const { return {glm::vec3(color), finalAlpha()}; }

    // The rectangle in the object's own space.
    UIRect localRect() const;
    // Corners in UI space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> corners() const;
    // The axis-aligned bounds of the corners in UI space.
    UIRect uiRect() const;
    // True when the UI point lies inside the rectangle (rotation and scale included).
    bool ContainsUIPoint(glm::vec2 uiPoint) const;

    // The nearest panel above or on this object, and the root of the UI the widget is in.
    UIPanel* panel() const;
    UIRoot* root() const;
    // The nearest clipping panel whose area cuts this widget, if any.
    UIPanel* clipPanel() const;
};

}  // namespace engine
