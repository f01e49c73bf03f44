/*
 * Records a tab's state and hands the matching sprite to ShowTabPicture, which looks for widget
 * and button separately, so an object with only one still works.
 */
#include "core/tab.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"

namespace core {

void ShowTabPicture(engine::Object& tab, const std::shared_ptr<engine::Sprite>& picture) {
    if (auto* widget = tab.GetComponent<engine::SpriteWidget>()) widget->sprite = picture;
    if (auto* button = tab.GetComponent<engine::Button>()) button->SetNormalSprite(picture);
}

void Tab::TabSetActive(bool isOn) {
    isOn_ = isOn;
    ShowTabPicture(gameObject(), isOn ? spriteOn : spriteOff);
}

}  // namespace core
