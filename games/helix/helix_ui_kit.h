#pragma once
// Small builders for the helix game's screen: pictures, labels and buttons placed on the
// screen's edges, so the layout code reads as a list of what is where.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace engine {
class Button;
class Label;
class Lived;
class Object;
class Sprite;
class SpriteWidget;
class Widget;
}  // namespace engine

namespace helix::ui {

// Keeps the widget's size and puts its centre at `relative` of the screen (0, 0 bottom left,
// 1, 1 top right) plus `offset` UI units.
void Pin(engine::Widget& widget, glm::vec2 relative, glm::vec2 offset);
// Stretches the widget over the whole screen.
void Stretch(engine::Widget& widget);

engine::SpriteWidget* Picture(engine::Object& parent, const std::string& name,
                              std::shared_ptr<engine::Sprite> sprite, glm::vec2 size,
                              glm::vec4 color, int depth);
engine::Label* Text(engine::Object& parent, const std::string& name, const std::string& text,
                    float fontSize, glm::vec2 size, glm::vec4 color, int depth);
// A picture that takes touches and runs onClick, owned by `owner`.
engine::Button* Button(engine::Object& parent, const std::string& name,
                       std::shared_ptr<engine::Sprite> sprite, glm::vec2 size, glm::vec4 color,
                       int depth, const engine::Lived* owner, std::function<void()> onClick);

}  // namespace helix::ui
