#pragma once
// A button that swaps between an on and an off picture (the catalogue's tabs, the play screen's
// touch-sound and music buttons): the sprite widget on its object shows the
// one, and so does its button's normal picture when it has a button.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace core {

class Tab : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;

    void TabSetActive(bool isOn);
    void TabSetActive_True() { TabSetActive(true); }
    void TabSetActive_False() { TabSetActive(false); }
    bool isOn() const { return isOn_; }

private:
    bool isOn_ = false;
};

// Shows `picture` on the object's sprite widget and as its button's normal picture.
void ShowTabPicture(engine::Object& tab, const std::shared_ptr<engine::Sprite>& picture);

}  // namespace core
