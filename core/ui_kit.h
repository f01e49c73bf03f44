#pragma once
// The one UI kit: the widget shapes every screen of the game is built from, with the game's look
// (the generated "UI/" pictures, the ink of texts on light cards, the depths of the shared
// layers). Positions are UI units from the parent's origin. A picture is named under "UI/", or
// given as a sprite when a screen paints its own (the mini-games' art).
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

// Users hold and set up the widgets the kit returns.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"

namespace engine {
class Lived;
class World;
}  // namespace engine

namespace core {

// Depths of the shared layers: the counters over the screens, the dialogs over everything of the
// game, the toasts over the dialogs (the loading overlay and the test ads lie above them all).
inline constexpr int kBarPanelDepth = 50;
inline constexpr int kDialogPanelDepth = 100;
inline constexpr int kToastPanelDepth = 200;
// Texts on the light cards.
inline constexpr glm::vec4 kInk{0.24f, 0.16f, 0.36f, 1};

// ---- placing -----------------------------------------------------------------------------------

void StretchOverScreen(engine::Widget& widget);
// Keeps the widget's size and holds its centre at `relative` of the safe area (0, 0 bottom left;
// 1, 1 top right) plus `offset` UI units, so it stays clear of a banner or a notch.
void PinToSafeArea(engine::Widget& widget, glm::vec2 relative, glm::vec2 offset);

// ---- pictures, texts, buttons ------------------------------------------------------------------

// A picture under "UI/"; a missing one is logged by the resources and reads empty.
std::shared_ptr<engine::Sprite> UiPicture(engine::World& world, const std::string& picture);

// Pictures with slice borders (panels, buttons) are drawn sliced; the others stretch.
engine::SpriteWidget* AddPicture(engine::Object& parent, const std::string& name,
                                 const std::string& picture, glm::vec2 position, glm::vec2 size,
                                 int depth);
engine::SpriteWidget* AddPicture(engine::Object& parent, const std::string& name,
                                 std::shared_ptr<engine::Sprite> sprite, glm::vec2 position,
                                 glm::vec2 size, int depth, glm::vec4 colour = glm::vec4(1));
// Centred; a text too long for its box is made smaller until it fits.
engine::Label* AddText(engine::Object& parent, const std::string& name, const std::string& text,
                       glm::vec2 position, glm::vec2 size, float fontSize, int depth,
                       glm::vec4 colour = kInk);

// A picture that takes touches. On a "UI/" picture the "_pressed" one shows while it is held,
// when there is one.
engine::Button* AddButton(engine::Object& parent, const std::string& name,
                          const std::string& picture, glm::vec2 position, glm::vec2 size,
                          int depth);
engine::Button* AddButton(engine::Object& parent, const std::string& name,
                          std::shared_ptr<engine::Sprite> sprite, glm::vec2 position,
                          glm::vec2 size, int depth, glm::vec4 colour);
// The white caption of a button on one of the generated button pictures, clear of its rim.
engine::Label* AddCaption(engine::Button& button, const std::string& text);
// fn runs on each click while `owner` lives.
void OnClick(engine::Button& button, const engine::Lived& owner, std::function<void()> fn);

// ---- counters, bars, sliders -------------------------------------------------------------------

// An icon and a number on a dark plate (the coins, the crystals).
struct Counter {
    engine::SpriteWidget* plate = nullptr;
    engine::Label* value = nullptr;
};
Counter AddCounter(engine::Object& parent, const std::string& name, const std::string& icon,
                   glm::vec2 position);
// A bar over a dark track; the caller sets the returned fill's amount.
engine::SpriteWidget* AddBar(engine::Object& parent, const std::string& name, glm::vec2 position,
                             glm::vec2 size, glm::vec4 colour, int depth);
// A slider on a dark track with a pink fill and a round blue thumb.
engine::Slider* AddSlider(engine::Object& parent, const std::string& name, glm::vec2 position,
                          glm::vec2 size, int depth);

// ---- layers and modal cards --------------------------------------------------------------------

// A full-screen layer on its own panel, dimmed when `dim` has any alpha. A modal layer takes
// every touch while it shows, so nothing under it (widget or world) gets one.
engine::Object* AddLayer(engine::Object& parent, const std::string& name, int panelDepth,
                         bool modal, glm::vec4 dim = glm::vec4(0));

// A modal card, hidden until its owner shows `root`: the screen dimmed, a card in its middle with
// a title. The card's widgets go on `card`, placed from its centre.
struct ModalCard {
    engine::Object* root = nullptr;
    engine::Object* card = nullptr;
    glm::vec2 cardSize{0};
};
ModalCard AddModalCard(engine::Object& parent, const std::string& name, const std::string& title,
                       glm::vec2 cardSize = {600, 660});
// The round close icon in a modal card's top right corner.
engine::Button* AddCloseButton(const ModalCard& card, int depth);
// The wide button with its caption at the bottom of a modal card that says yes to it.
engine::Button* AddConfirmButton(const ModalCard& card, const std::string& picture,
                                 const std::string& caption, int depth);

}  // namespace core
