/*
 * Fills a slime page's buttons and puts as many shelf boards behind them as the shown slimes need.
 * Load prepares and fills the buttons, then CheckBoards counts the active ones, and FinishFill
 * lays out the slimes and resets the scroll view. FillValues also works alone, on buttons that
 * have not been loaded yet.
 */
#include "catalogue/optim_select.h"

#include "catalogue/optim_pref.h"
#include "catalogue/resources_loader.h"
#include "catalogue/select_rirud.h"
#include "catalogue/select_rules.h"
#include "engine/core/object.h"

namespace catalogue {

void Optim_Select::FillValues(OptimPref_Par& button, const OptimItemInfo_Select& description) {
    if (auto* pref = dynamic_cast<OptimPref_Select*>(&button); pref && pref->selectRirud) {
        SelectRirud& select = *pref->selectRirud;
        select.mode = description.mode;
        select.NUM = description.NUM;
        select.settingsNum = description.settingsNum;
        select.itemsNum = description.itemsNum;
    }
}

void Optim_Select::Load() {
    PrepareButtons(info.size());
    for (size_t i = 0; i < sceneObjects.size(); ++i) {
        OptimPref_Par* button = sceneObjects[i].get();
        if (!button) continue;
        // Buttons past the last description, and those whose description is switched off, are
        // hidden and kept for a later fill.
        if (i >= info.size() || !info[i].IsEnableItem) {
            button->gameObject().SetActive(false);
            continue;
        }
        FillButton(*button, info[i]);
        FillValues(*button, info[i]);
    }
    // Must come after the loop, since the number of boards depends on which buttons it left
    // active.
    CheckBoards();
    FinishFill();
}

void Optim_Select::CheckBoards() {
    if (!gridBoards) return;
    engine::Object& parent = gridBoards->gameObject();
    listBoards.clear();
    for (size_t i = 0; i < parent.childCount(); ++i) listBoards.emplace_back(parent.child(i));
    // With a share of 0.25 and 7 shown slimes the product is 1.75, so two boards stand; with no
    // shown slimes there are none.
    const int boards = rules::BoardCount(boardsPerSelectItem, GetCountEnableItems());
    while (static_cast<int>(listBoards.size()) < boards) {
        engine::Object* board = ResourcesLoader::LoadObjectTemplate(boardTemplate, &parent);
        if (!board) break;
        listBoards.emplace_back(board);
    }
    // Surplus boards are hidden, not destroyed, and the next call finds them again among the
    // parent's children.
    for (size_t i = 0; i < listBoards.size(); ++i) {
        if (listBoards[i]) listBoards[i]->SetActive(static_cast<int>(i) < boards);
    }
    SetGridSettings(*gridBoards, gridBoardsSettings);
}

}  // namespace catalogue
