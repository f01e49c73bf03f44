#include "catalogue/tab_mode.h"

#include "core/tab.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace catalogue {

void TabMode::Awake() {
    prefKeyPrefix = "TabButton_";
}

std::string TabMode::SeenKey() const {
    return prefKeyPrefix + gameObject().name();
}

void TabMode::TabSetActive(bool isOn) {
    isOn_ = isOn;
    engine::KeyValueStore& store = world().store();
    if (isOn && useNewSprite) store.SetInt(SeenKey(), 1);
    // Once seen, the tab wears its later pictures (the first ones carry the "new" mark).
    const bool seen = store.HasKey(SeenKey());
    currentSpriteOn = seen ? newSpriteOn : spriteOn;
    currentSpriteOff = seen ? newSpriteOff : spriteOff;
    core::ShowTabPicture(gameObject(), isOn ? currentSpriteOn : currentSpriteOff);
}

}  // namespace catalogue
