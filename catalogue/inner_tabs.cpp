/*
 * Opens one sub-tab of a group at a time and has its page filled. A button press goes to the
 * selection screen; OpenInnerTab then turns all tabs off and one on, which shows its objects,
 * starts its loader and changes its picture. The isTabActive flags are the only record of the open
 * tab while running, and the stored number is what Init reopens.
 */
#include "catalogue/inner_tabs.h"

#include "catalogue/optim_par.h"
#include "catalogue/select_rules.h"
#include "catalogue/zod_select.h"
#include "core/stored_values.h"
#include "core/tab.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace catalogue {

void InnerTab::TabSetActive(bool isActive) {
    isTabActive = isActive;
    for (const auto& object : objects) {
        if (object) object->SetActive(isActive);
    }
    // The objects are shown first, because LoadPage skips a loader whose object is not active in
    // the hierarchy.
    if (isActive) LoadPage();
    if (ui2dSpriteTab) core::ShowTabPicture(*ui2dSpriteTab, isActive ? spriteOn : spriteOff);
}

void InnerTab::LoadPage() {
    // A page under a hidden panel is filled when its panel shows.
    if (!optimSelectInfo || !optimSelectInfo->gameObject().activeInHierarchy()) return;
    // The running fill is stopped by name first, so opening a tab twice does not leave two fills
    // working on one page.
    optimSelectInfo->StopRoutine("LoadCor");
    optimSelectInfo->StartRoutine(optimSelectInfo->LoadCor(), "LoadCor");
}

void InnerTabs::Init(engine::KeyValueStore& store) {
    if (innerTab.empty()) return;
    const int stored = core::ReadStoredInt(store, LastIndexKey()).value_or(0);
    std::vector<bool> hasPage;
    for (const InnerTab& tab : innerTab) hasPage.push_back(static_cast<bool>(tab.optimSelectInfo));
    const rules::InnerTabStart start = rules::InnerTabAtStart(stored, hasPage);
    // A refused number is only logged; start.index is opened either way, and OpenInnerTab then
    // stores it over the bad one.
    if (start.refused) {
        engine::log::Warning("InnerTabs \"" + name + "\": the stored sub-tab " +
                             std::to_string(stored) + " is not one of its " +
                             std::to_string(innerTab.size()) + " tabs; sub-tab 0 opens");
    }
    OpenInnerTab(start.index, store);
}

void InnerTabs::OpenInnerTab(int tabIndex, engine::KeyValueStore& store) {
    for (InnerTab& tab : innerTab) tab.TabSetActive(false);
    if (tabIndex < 0 || tabIndex >= static_cast<int>(innerTab.size())) return;
    innerTab[static_cast<size_t>(tabIndex)].TabSetActive(true);
    store.SetInt(LastIndexKey(), tabIndex);
}

int InnerTabs::openIndex() const {
    for (size_t i = 0; i < innerTab.size(); ++i) {
        if (innerTab[i].isTabActive) return static_cast<int>(i);
    }
    return -1;
}

void InnerTabs::LoadOpenPage() {
    const int open = openIndex();
    if (open >= 0) innerTab[static_cast<size_t>(open)].LoadPage();
}

void InnerTabs::UnloadPages() {
    for (InnerTab& tab : innerTab) {
        if (tab.optimSelectInfo) tab.optimSelectInfo->Unload();
    }
}

void BtnInnerTab::OnPress() {
    if (ZodSelect* select = ZodSelect::Instance()) select->OpenTab(mode, tabIndex);
}

}  // namespace catalogue
