#pragma once
// The loader of the mixing game's colours (a row of the palette, or the third-colour picker). A
// long list of colours is filled over several frames, eight buttons a frame; the first colour is
// there as soon as Load returns, since the painter selects it at once. Its Up and Down buttons
// go onto the painter's two rows, each once however often it runs; a Load during a fill starts
// the fill over.
#include <vector>

#include "catalogue/optim_par.h"
#include "core/colour_button_api.h"

namespace catalogue {

struct OptimItemInfo_Mode3 : OptimItemInfo_Par {
    glm::vec4 color{1};
    core::Mode3_SelectColor_Type type = core::Mode3_SelectColor_Type::Up;
};

class Optim_Mode3 final : public Optim_Par {
public:
    // Buttons filled between two pauses, after the first one.
    static constexpr int kButtonsPerFrame = 8;

    std::vector<OptimItemInfo_Mode3> info;

    void Load() override;
    bool IsFilling() const override { return IsRoutineRunning(kFillRoutine); }

protected:
    // The painter's swatch template makes a bare colour button: it becomes this page's button.
    OptimPref_Par* ButtonOf(engine::Object& made) override;

private:
    static constexpr const char* kFillRoutine = "Fill";
    engine::Routine Fill();
    void FillColour(OptimPref_Par& button, const OptimItemInfo_Mode3& description);
};

}  // namespace catalogue
