/*
 * Turns a parent object, a position, a size and a depth into a ready widget on a new child object.
 * A picture name is first resolved to a sprite, so both AddPicture overloads end in the same code;
 * a button starts as such a picture and gets its touch parts added to the same object. AddCaption
 * then reads the button's picture back to size its text, so it needs a button whose target is set,
 * as MakeButton does. The anchor helpers only write a widget's anchors.
 */
#include "core/ui_kit.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace core {
namespace {

engine::Object* Child(engine::Object& parent, const std::string& name, glm::vec2 position) {
    engine::Object* object = parent.CreateChild(name);
    object->transform().SetLocalPosition({position, 0});
    return object;
}

// The picture's own object becomes the button, with no extra child. The normal sprite is taken
// from the face as it is now, so the face needs its sprite before this call.
engine::Button* MakeButton(engine::SpriteWidget& face) {
    engine::Object& object = face.gameObject();
    object.AddComponent<engine::HitArea>();
    auto* button = object.AddComponent<engine::Button>();
    button->target = &face;
    button->normalSprite = face.sprite;
    return button;
}

}  // namespace

void StretchOverScreen(engine::Widget& widget) {
    widget.anchors.left = {true, engine::AnchorTarget::Screen, 0, 0};
    widget.anchors.right = {true, engine::AnchorTarget::Screen, 1, 0};
    widget.anchors.bottom = {true, engine::AnchorTarget::Screen, 0, 0};
    widget.anchors.top = {true, engine::AnchorTarget::Screen, 1, 0};
}

// Only the left and bottom edges are anchored, each moved back by half the size to bring the
// centre to the point. The size is read here once, so set it first: 640 by 112 at offset (0, 250)
// puts the bottom edge at 250 - 56 = 194.
void PinToSafeArea(engine::Widget& widget, glm::vec2 relative, glm::vec2 offset) {
    widget.anchors.left = {true, engine::AnchorTarget::SafeArea, relative.x,
                           offset.x - widget.size.x / 2};
    widget.anchors.bottom = {true, engine::AnchorTarget::SafeArea, relative.y,
                             offset.y - widget.size.y / 2};
}

std::shared_ptr<engine::Sprite> UiPicture(engine::World& world, const std::string& picture) {
    return world.resources().Load<engine::Sprite>("UI/" + picture);
}

engine::SpriteWidget* AddPicture(engine::Object& parent, const std::string& name,
                                 const std::string& picture, glm::vec2 position, glm::vec2 size,
                                 int depth) {
    return AddPicture(parent, name, UiPicture(parent.world(), picture), position, size, depth);
}

engine::SpriteWidget* AddPicture(engine::Object& parent, const std::string& name,
                                 std::shared_ptr<engine::Sprite> sprite, glm::vec2 position,
                                 glm::vec2 size, int depth, glm::vec4 colour) {
    auto* widget = Child(parent, name, position)->AddComponent<engine::SpriteWidget>();
    widget->sprite = std::move(sprite);
    // The parameter is empty after the move, so the test reads the widget's sprite. A null sprite,
    // or one with no border, leaves the widget's default draw type.
    if (widget->sprite && widget->sprite->border() != glm::vec4(0)) {
        widget->type = engine::SpriteDrawType::Sliced;
    }
    widget->size = size;
    widget->depth = depth;
    widget->color = colour;
    return widget;
}

engine::Label* AddText(engine::Object& parent, const std::string& name, const std::string& text,
                       glm::vec2 position, glm::vec2 size, float fontSize, int depth,
                       glm::vec4 colour) {
    auto* label = Child(parent, name, position)->AddComponent<engine::Label>();
    label->text = text;
    label->size = size;
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    label->overflow = engine::LabelOverflow::Shrink;
    label->depth = depth;
    label->color = colour;
    return label;
}

engine::Button* AddButton(engine::Object& parent, const std::string& name,
                          const std::string& picture, glm::vec2 position, glm::vec2 size,
                          int depth) {
    engine::Button* button = MakeButton(*AddPicture(parent, name, picture, position, size, depth));
    const std::string pressed = "UI/" + picture + "_pressed";
    engine::Resources& resources = parent.world().resources();
    // Asking first keeps a picture with no pressed variant from being logged as missing;
    // pressedSprite is then left untouched.
    if (resources.Has<engine::Sprite>(pressed)) {
        button->pressedSprite = resources.Load<engine::Sprite>(pressed);
    }
    return button;
}

engine::Button* AddButton(engine::Object& parent, const std::string& name,
                          std::shared_ptr<engine::Sprite> sprite, glm::vec2 position,
                          glm::vec2 size, int depth, glm::vec4 colour) {
    return MakeButton(*AddPicture(parent, name, std::move(sprite), position, size, depth, colour));
}

engine::Label* AddCaption(engine::Button& button, const std::string& text) {
    // The text box and font follow the picture: a 380 by 120 face gives a 340 by 90 box, a font
    // size of 50.4 and a depth one above the face.
    const engine::SpriteWidget& face = *button.target;
    // A little above the middle: the pictures' lower rim is their shadow.
    return AddText(button.gameObject(), "Text", text, {0, 4}, face.size - glm::vec2(40, 30),
                   face.size.y * 0.42f, face.depth + 1, glm::vec4(1));
}

void OnClick(engine::Button& button, const engine::Lived& owner, std::function<void()> fn) {
    button.onClick.Add(&owner, "click", std::move(fn));
}

}  // namespace core
