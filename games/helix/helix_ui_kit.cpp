/*
 * Creates widgets as named children of a parent object and fills in their fields. Button builds on
 * Picture and adds its touch parts to the picture's own object. The three builders leave the
 * anchors alone, so the caller places the returned widget afterwards with Pin or Stretch.
 */
#include "games/helix/helix_ui_kit.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace helix::ui {

// Reads the size once, so set it before pinning and pin again after a resize. The anchors hold the
// left and bottom edges, hence half the size comes off: a 200 x 80 widget with offset (0, 100)
// gets edge offsets of -100 and 60.
void Pin(engine::Widget& widget, glm::vec2 relative, glm::vec2 offset) {
    widget.anchors.left = {true, engine::AnchorTarget::SafeArea, relative.x,
                           offset.x - widget.size.x / 2};
    widget.anchors.bottom = {true, engine::AnchorTarget::SafeArea, relative.y,
                             offset.y - widget.size.y / 2};
}

// Anchors to Screen where Pin uses SafeArea, so the widget also covers the margins outside the
// safe area.
void Stretch(engine::Widget& widget) {
    widget.anchors.left = {true, engine::AnchorTarget::Screen, 0.0f, 0.0f};
    widget.anchors.right = {true, engine::AnchorTarget::Screen, 1.0f, 0.0f};
    widget.anchors.bottom = {true, engine::AnchorTarget::Screen, 0.0f, 0.0f};
    widget.anchors.top = {true, engine::AnchorTarget::Screen, 1.0f, 0.0f};
}

engine::SpriteWidget* Picture(engine::Object& parent, const std::string& name,
                              std::shared_ptr<engine::Sprite> sprite, glm::vec2 size,
                              glm::vec4 color, int depth) {
    auto* picture = parent.CreateChild(name)->AddComponent<engine::SpriteWidget>();
    picture->sprite = std::move(sprite);
    // Tests the member because the parameter was moved from. One non-zero border component is
    // enough for sliced drawing; without a sprite or a border the widget keeps its default type.
    if (picture->sprite && picture->sprite->border() != glm::vec4(0.0f)) {
        picture->type = engine::SpriteDrawType::Sliced;
    }
    picture->size = size;
    picture->color = color;
    picture->depth = depth;
    return picture;
}

engine::Label* Text(engine::Object& parent, const std::string& name, const std::string& text,
                    float fontSize, glm::vec2 size, glm::vec4 color, int depth) {
    auto* label = parent.CreateChild(name)->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->size = size;
    label->color = color;
    label->depth = depth;
    label->alignment = engine::TextAlignment::Center;
    return label;
}

engine::Button* Button(engine::Object& parent, const std::string& name,
                       std::shared_ptr<engine::Sprite> sprite, glm::vec2 size, glm::vec4 color,
                       int depth, const engine::Lived* owner, std::function<void()> onClick) {
    engine::SpriteWidget* picture = Picture(parent, name, std::move(sprite), size, color, depth);
    engine::Object& object = picture->gameObject();
    object.AddComponent<engine::HitArea>();
    auto* button = object.AddComponent<engine::Button>();
    button->target = picture;
    button->onClick.Add(owner, "click", std::move(onClick));
    return button;
}

}  // namespace helix::ui
