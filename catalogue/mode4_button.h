#pragma once
// One option of a maker stage: a base (with the slime kind it kneads into), a colour or
// gradient, or a decoration (-1: none). Its press hands the choice to the maker, which kneads it
// in.
#include "catalogue/maker_table.h"
#include "engine/core/component.h"

namespace catalogue {

class Mode4_Button final : public engine::Component {
public:
    Mode4_TypeBtn type = Mode4_TypeBtn::Texture;
    int NUM = 0;
    int settingsNum = 0;
    bool isNeedEnableAdditionalSettings = false;

    void OnPress();
};

}  // namespace catalogue
