/*
 * Switches a maker tab's picture, page and loading together, and passes a press to the slime
 * maker's method for the tab's stage.
 */
#include "catalogue/make_tab.h"

#include "catalogue/optim_make.h"
#include "catalogue/slime_maker.h"
#include "core/tab.h"
#include "engine/core/object.h"

namespace catalogue {

void MakeTab::TabSetActive(bool isOn) {
    core::ShowTabPicture(gameObject(), isOn ? spriteOn : spriteOff);
    if (container) container->SetActive(isOn);
    // The page is shown before its loader runs; in the built screen the container is the loader's
    // own object.
    if (isOn && optim_Make) optim_Make->Load();
}

void MakeTab::OnPress() {
    SlimeMaker* maker = SlimeMaker::Instance();
    if (!maker) return;
    switch (type) {
        case TypeMakeTab::textures:
            maker->ChangeTab_Textures(tabIndex);
            break;
        case TypeMakeTab::colors:
            maker->ChangeTab_Colors(tabIndex);
            break;
        case TypeMakeTab::items:
            maker->ChangeTab_Items(tabIndex);
            break;
    }
}

}  // namespace catalogue
