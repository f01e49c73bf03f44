#pragma once
// The play screen's own widget shapes, beside the pictures and texts of economy/ui/ui_kit.h:
// picture buttons with a hit area, bars that empty as a bonus runs out and sliders.
// Positions are UI units from the centre of the parent.
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class Label;
class Lived;
class Object;
class Slider;
class SpriteWidget;
}  // namespace engine

namespace slime::ui {

// A button on a generated picture ("button_pink", "icon_close", …), running onClick while
// `owner` lives.
engine::Button* Button(engine::Object& parent, const std::string& name, const std::string& picture,
                       glm::vec2 position, glm::vec2 size, int depth, const engine::Lived& owner,
                       std::function<void()> onClick);
// A bar over a dark track whose fill the caller sets.
engine::SpriteWidget* Bar(engine::Object& parent, const std::string& name, glm::vec2 position,
                          glm::vec2 size, glm::vec4 colour, int depth);
engine::Slider* Slider(engine::Object& parent, const std::string& name, glm::vec2 position,
                       glm::vec2 size, int depth);

}  // namespace slime::ui
