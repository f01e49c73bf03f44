#pragma once
// A tab of the row along the top of the selection screen. A tab with useNewSprite is new to the
// player until it is first switched on, which is remembered under "TabButton_" + the tab object's
// name; from then on it wears newSpriteOn and newSpriteOff instead of spriteOn and spriteOff
// (which carry the "new" mark).
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace catalogue {

class TabMode : public engine::Component {
public:
    bool useNewSprite = false;
    std::shared_ptr<engine::Sprite> spriteOn, spriteOff;
    std::shared_ptr<engine::Sprite> newSpriteOn, newSpriteOff;
    std::string prefKeyPrefix;
    std::shared_ptr<engine::Sprite> currentSpriteOn, currentSpriteOff;

    void Awake() override;
    void TabSetActive(bool isOn);
    bool isOn() const { return isOn_; }
    std::string SeenKey() const;

private:
    bool isOn_ = false;
};

}  // namespace catalogue
