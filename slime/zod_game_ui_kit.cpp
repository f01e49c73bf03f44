/*
 * Composes buttons, bars and sliders from the pictures of the economy UI kit. Each function hangs
 * its widget under the given parent and returns the component that the caller goes on to store or
 * set. Bars and sliders stack their parts by counting up from the given depth, so a caller leaves
 * those levels free.
 */
#include "slime/zod_game_ui_kit.h"

#include <memory>

#include "economy/ui/ui_kit.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"

namespace slime::ui {
namespace {

engine::Object* Child(engine::Object& parent, const std::string& name, glm::vec2 position) {
    engine::Object* object = parent.CreateChild(name);
    object->transform().SetLocalPosition({position, 0});
    return object;
}

std::shared_ptr<engine::Sprite> Load(engine::Object& parent, const std::string& picture) {
    return parent.world().resources().Load<engine::Sprite>("UI/" + picture);
}

}  // namespace

engine::Button* Button(engine::Object& parent, const std::string& name, const std::string& picture,
                       glm::vec2 position, glm::vec2 size, int depth, const engine::Lived& owner,
                       std::function<void()> onClick) {
    engine::SpriteWidget* face =
        economy::ui::AddPicture(parent, name, picture, position, size, depth);
    engine::Object& object = face->gameObject();
    object.AddComponent<engine::HitArea>();
    auto* button = object.AddComponent<engine::Button>();
    button->target = face;
    button->normalSprite = face->sprite;
    // The pressed picture is optional: "button_pink" looks for "UI/button_pink_pressed". Asking
    // first leaves pressedSprite untouched for pictures that have none.
    if (parent.world().resources().Has<engine::Sprite>("UI/" + picture + "_pressed")) {
        button->pressedSprite = Load(parent, picture + "_pressed");
    }
    button->onClick.Add(&owner, "PlayScreen", std::move(onClick));
    return button;
}

engine::SpriteWidget* Bar(engine::Object& parent, const std::string& name, glm::vec2 position,
                          glm::vec2 size, glm::vec4 colour, int depth) {
    engine::SpriteWidget* track =
        economy::ui::AddPicture(parent, name, "panel_dark", position, size, depth);
    // Eight units smaller each way, which leaves a border of 4: a track of 150 by 22 gets a fill
    // of 142 by 14. The fill is a child of the track and is what the caller receives, so hiding it
    // leaves the dark track visible.
    engine::SpriteWidget* fill = economy::ui::AddPicture(track->gameObject(), "Fill", "button_grey",
                                                         {0, 0}, size - glm::vec2(8), depth + 1);
    fill->type = engine::SpriteDrawType::Filled;
    fill->color = colour;
    return fill;
}

engine::Slider* Slider(engine::Object& parent, const std::string& name, glm::vec2 position,
                       glm::vec2 size, int depth) {
    engine::Object* object = Child(parent, name, position);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->size = size;
    slider->depth = depth;
    object->AddComponent<engine::HitArea>();
    economy::ui::AddPicture(*object, "Track", "panel_dark", {0, 0}, size, depth);
    engine::SpriteWidget* fill = economy::ui::AddPicture(*object, "Fill", "button_pink", {0, 0},
                                                         size - glm::vec2(8), depth + 1);
    fill->type = engine::SpriteDrawType::Filled;
    slider->foreground = fill;
    // A square 16 units larger than the slider's height, so it stands out above and below the
    // track: a height of 34 gives a thumb of 50 by 50.
    engine::SpriteWidget* thumb = economy::ui::AddPicture(*object, "Thumb", "button_blue", {0, 0},
                                                          {size.y + 16, size.y + 16}, depth + 2);
    slider->thumb = &thumb->gameObject();
    return slider;
}

}  // namespace slime::ui
