#pragma once
// One slime of a catalogue page. A press loads it on the play screen, unless its lock is still
// closed: then the lock's dialog opens (buy for coins or crystals, or watch videos) and nothing
// is loaded.
#include "engine/core/component.h"

namespace catalogue {

class SelectRirud final : public engine::Component {
public:
    int mode = 1;
    int NUM = 0;
    int settingsNum = 0;
    int itemsNum = -1;

    void OnPress();
};

}  // namespace catalogue
