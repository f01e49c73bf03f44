#pragma once
// The few widget shapes the economy's screens are made of: pictures from the generated "UI/"
// set, texts, buttons with a hit area, and modal dialogs (a dimmed screen with a card).
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace economy::ui {

// Depths of the economy's layers: the counters over the screens, the dialogs over everything of
// the game.
inline constexpr int kBarPanelDepth = 50;
inline constexpr int kDialogPanelDepth = 100;

// A picture under "UI/"; a missing one is logged by the resources and leaves the widget empty.
engine::SpriteWidget* AddPicture(engine::Object& parent, const std::string& name,
                                 const std::string& picture, glm::vec2 position, glm::vec2 size,
                                 int depth);
engine::Label* AddText(engine::Object& parent, const std::string& name, const std::string& text,
                       glm::vec2 position, glm::vec2 size, float fontSize, int depth,
                       glm::vec4 colour = {0.24f, 0.16f, 0.36f, 1});
// A button on one of the generated button pictures ("green", "blue", …) with its text.
engine::Button* AddButton(engine::Object& parent, const std::string& name,
                          const std::string& colour, const std::string& text, glm::vec2 position,
                          glm::vec2 size, int depth);
// The loading indicator in a video button's place: while no rewarded video is ready (and from a
// confirmed video until the next check finds one) a greyed copy with `text` stands there instead,
// so a press never falls on nothing.
void AddVideoLoading(engine::Button& videoButton, const std::string& text);
// The round close icon in a card's top right corner.
engine::Button* AddCloseButton(engine::Object& card, glm::vec2 cardSize, int depth);
// fn runs on a click while `owner` lives.
void OnClick(engine::Button& button, const engine::Lived& owner, std::function<void()> fn);
void StretchOverScreen(engine::Widget& widget);

// A modal dialog, hidden until its owner shows it: the screen dimmed, a card in its middle with a
// title. Widgets of the dialog go on `card`, placed from its centre.
struct Dialog {
    engine::Object* root = nullptr;
    engine::Object* card = nullptr;
    glm::vec2 cardSize{0};
};
Dialog AddDialog(engine::Object& parent, const std::string& name, const std::string& title,
                 glm::vec2 cardSize = {600, 660});

}  // namespace economy::ui
