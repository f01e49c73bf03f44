// Counters, bars and sliders of the UI kit.
#include <algorithm>

#include "core/ui_kit.h"
#include "engine/core/object.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"

namespace core {
namespace {

// AddCounter places the icon and the number by fixed offsets for this plate, whose side edges lie
// 115 units from its centre: resize it and they need moving too.
constexpr glm::vec2 kCounterSize{230, 84};
// How far a fill stays inside its track; a thin track keeps most of its height for the fill.
constexpr float kTrackRim = 8;

engine::SpriteWidget* AddFill(engine::Object& parent, const std::string& picture, glm::vec2 size,
                              int depth) {
    // The rim comes off the whole width and height of a centred fill, so a side gives up half of
    // it. A 40-high track loses 8 and keeps 32; a 24-high one loses 24 / 4 = 6 and keeps 18.
    const float rim = std::min(kTrackRim, size.y / 4);
    engine::SpriteWidget* fill =
        AddPicture(parent, "Fill", picture, {0, 0}, size - glm::vec2(rim), depth);
    // Has to follow AddPicture, which may itself have set Sliced for a picture with borders.
    fill->type = engine::SpriteDrawType::Filled;
    return fill;
}

}  // namespace

Counter AddCounter(engine::Object& parent, const std::string& name, const std::string& icon,
                   glm::vec2 position) {
    Counter counter;
    counter.plate = AddPicture(parent, name, "panel_dark", position, kCounterSize, 0);
    engine::Object& plate = counter.plate->gameObject();
    AddPicture(plate, "Icon", icon, {-78, 0}, {64, 64}, 1);
    counter.value = AddText(plate, "Value", "0", {28, 0}, {150, 60}, 40, 1, glm::vec4(1));
    return counter;
}

engine::SpriteWidget* AddBar(engine::Object& parent, const std::string& name, glm::vec2 position,
                             glm::vec2 size, glm::vec4 colour, int depth) {
    engine::SpriteWidget* track = AddPicture(parent, name, "panel_dark", position, size, depth);
    // The fill is a child of the track, so the whole bar is hidden or moved through the fill's
    // parent object.
    engine::SpriteWidget* fill = AddFill(track->gameObject(), "button_grey", size, depth + 1);
    fill->color = colour;
    return fill;
}

engine::Slider* AddSlider(engine::Object& parent, const std::string& name, glm::vec2 position,
                          glm::vec2 size, int depth) {
    engine::Object* object = parent.CreateChild(name);
    object->transform().SetLocalPosition({position, 0});
    auto* slider = object->AddComponent<engine::Slider>();
    slider->size = size;
    slider->depth = depth;
    object->AddComponent<engine::HitArea>();
    AddPicture(*object, "Track", "panel_dark", {0, 0}, size, depth);
    slider->foreground = AddFill(*object, "button_pink", size, depth + 1);
    // The thumb is a square 16 units larger than the track's height, so it stands out 8 above and
    // below; its depth puts it over the fill.
    engine::SpriteWidget* thumb =
        AddPicture(*object, "Thumb", "button_blue", {0, 0}, glm::vec2(size.y + 16), depth + 2);
    slider->thumb = &thumb->gameObject();
    return slider;
}

}  // namespace core
