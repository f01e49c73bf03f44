#pragma once
// The loader of a slime page: its buttons carry SelectRirud, and the page stands on shelf boards,
// one board for every boardsPerSelectItem of shown slimes.
#include <string>
#include <vector>

#include "catalogue/optim_par.h"

namespace catalogue {

class Optim_Select final : public Optim_Par {
public:
    std::vector<OptimItemInfo_Select> info;
    std::vector<engine::Handle<engine::Object>> listBoards;
    engine::Handle<engine::UIGrid> gridBoards;
    UIGridSettings gridBoardsSettings;
    int gridBoards_RowLimit = 1;
    std::string boardTemplate;
    float boardsPerSelectItem = 0;

    void Load() override;
    void CheckBoards();
    // Gives a button its description's values (made ready before the page ever opens, so that
    // the wallet finds every lock numbered).
    void FillValues(OptimPref_Par& button, const OptimItemInfo_Select& description);
};

}  // namespace catalogue
