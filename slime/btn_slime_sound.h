#pragma once
// A button of the play screen's touch-sound panel: a press chooses touch sound NUM, and its Tab
// shows whether it is the chosen one.
#include "engine/core/component.h"

namespace slime {

class BtnSlimeSound final : public engine::Component {
public:
    int NUM = 0;

    void OnPress();
    void SetActiveSoundIcon(bool isActive);
};

}  // namespace slime
