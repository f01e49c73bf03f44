/*
 * Fills a maker page's buttons from its descriptions and gives decorations their own picture and
 * tint. Load follows the base's sequence: PrepareButtons collects or makes the buttons, FillButton
 * and FillValues run for each shown one, and FinishFill lays out and releases. Buttons are reused
 * between fills, so what depends on the description is written again each time.
 */
#include "catalogue/optim_make.h"

#include "catalogue/catalogue_outside.h"
#include "catalogue/mode4_button.h"
#include "catalogue/resources_loader.h"
#include "engine/core/object.h"

namespace catalogue {
namespace {

bool IsDecoration(Mode4_TypeBtn type) {
    return type == Mode4_TypeBtn::Item_2d || type == Mode4_TypeBtn::Item_3d;
}

}  // namespace

// A button that is not an OptimPref_Make, or has no Mode4_Button, is left as it is without a
// message.
void Optim_Make::FillValues(OptimPref_Par& button, const OptimItemInfo_Make& description) {
    auto* pref = dynamic_cast<OptimPref_Make*>(&button);
    if (!pref || !pref->mode4Button) return;
    Mode4_Button& option = *pref->mode4Button;
    option.type = description.type;
    option.NUM = description.NUM;
    option.settingsNum = description.settingsNum;
    option.isNeedEnableAdditionalSettings = description.isNeedEnableAdditionalSettings;
}

void Optim_Make::Load() {
    PrepareButtons(info.size());
    for (size_t i = 0; i < sceneObjects.size(); ++i) {
        OptimPref_Par* button = sceneObjects[i].get();
        if (!button) continue;
        if (i >= info.size() || !info[i].IsEnableItem) {
            button->gameObject().SetActive(false);
            continue;
        }
        FillButton(*button, info[i]);
        FillValues(*button, info[i]);
        const OptimItemInfo_Make& d = info[i];
        // Decorations are white pictures the game tints; on the white frame they take an ink.
        if (button->ui2dSprite) {
            // Written for other types too: a reused button may still carry the ink of the
            // decoration it showed before, and white leaves a picture untinted.
            button->ui2dSprite->color =
                IsDecoration(d.type) && d.NUM != -1 ? kDecorationInk : glm::vec4(1);
        }
        if (IsDecoration(d.type) && d.customPath.empty() && button->ui2dSprite) {
            // The decorations' tables number the 3-D ones from 100: Item_3d with NUM 5 asks for
            // picture 105, Item_2d with NUM 5 for picture 5.
            const int itemsNum = d.type == Mode4_TypeBtn::Item_3d ? d.NUM + 100 : d.NUM;
            button->ui2dSprite->sprite = d.NUM == -1
                                             ? ResourcesLoader::LoadSprite(kNoDecorationPicture)
                                             : outside::DecorationPicture(itemsNum);
        }
    }
    FinishFill();
}

}  // namespace catalogue
