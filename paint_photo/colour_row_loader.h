#pragma once
// Fills one row of the mixing game's colour buttons from its colours. The first button is ready
// when Load returns (the painter selects it at once); the rest follow eight a frame, so a long
// row never stalls a frame. Buttons are made once and reused; those past the colours are hidden.
#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "paint_photo/mode3_select_color.h"

namespace paint_photo {

class ColourRowLoader : public engine::Component {
public:
    static constexpr int kButtonsPerFrame = 8;

    std::vector<glm::vec4> colors;
    Mode3_SelectColor_Type type = Mode3_SelectColor_Type::Up;
    // Makes the n-th button of the row.
    std::function<Mode3_SelectColor*(int index)> makeButton;
    std::vector<engine::Handle<Mode3_SelectColor>> buttons;

    void Load();
    bool loading() const { return IsRoutineRunning(kRoutine); }

private:
    static constexpr const char* kRoutine = "FillRow";
    engine::Routine FillRest();
    // The button for colour n, made when missing, shown, coloured and put on its row.
    void FillButton(int n);
};

}  // namespace paint_photo
