#pragma once
// The loader of a maker page: its buttons carry Mode4_Button. A base shows its picture, a colour
// its swatch, a gradient its picture (each by name in the page's folder), and a decoration the
// picture the decorations' tables give it; the "none" decoration shows a cross.
#include <glm/glm.hpp>
#include <vector>

#include "catalogue/maker_table.h"
#include "catalogue/optim_par.h"
#include "catalogue/optim_pref.h"

namespace catalogue {

class Mode4_Button;

class OptimPref_Make final : public OptimPref_Par {
public:
    engine::Handle<Mode4_Button> mode4Button;
};

class Optim_Make final : public Optim_Par {
public:
    static constexpr const char* kNoDecorationPicture = "UI/icon_close";
    static constexpr glm::vec4 kDecorationInk{0.6f, 0.45f, 0.88f, 1};

    std::vector<OptimItemInfo_Make> info;

    void Load() override;
    void FillValues(OptimPref_Par& button, const OptimItemInfo_Make& description);
};

}  // namespace catalogue
