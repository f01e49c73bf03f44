#pragma once
// The loader of the mixing game's palette. A long list of colours is filled over several frames,
// eight buttons a frame; the first colour is there as soon as Load returns, since the painter
// selects it at once. It fills the two rows of the palette it is handed, each button once however
// often it runs; a Load during a fill starts the fill over.
#include <vector>

#include "catalogue/mode3_select_color.h"
#include "catalogue/optim_par.h"

namespace catalogue {

struct OptimItemInfo_Mode3 : OptimItemInfo_Par {
    glm::vec4 color{1};
    Mode3_SelectColor_Type type = Mode3_SelectColor_Type::Up;
};

using ColourRow = std::vector<engine::Handle<Mode3_SelectColor>>;

class Optim_Mode3 final : public Optim_Par {
public:
    // Buttons filled between two pauses, after the first one.
    static constexpr int kButtonsPerFrame = 8;

    std::vector<OptimItemInfo_Mode3> info;

    // The painter's two rows (colorsUP, colorsDown), which the fill keeps.
    void HandRows(ColourRow& up, ColourRow& down);
    void Load() override;
    bool filling() const { return IsRoutineRunning(kFillRoutine); }

private:
    static constexpr const char* kFillRoutine = "Fill";
    engine::Routine Fill();
    void FillColour(OptimPref_Par& button, const OptimItemInfo_Mode3& description);

    ColourRow* colorsUP_ = nullptr;
    ColourRow* colorsDown_ = nullptr;
};

}  // namespace catalogue
