/*
 * Runs the steps that the page loaders share: collecting buttons, making missing ones, filling
 * picture and lock, and laying out the grid. A derived Load calls PrepareButtons first, then
 * FillButton for each shown description, then FinishFill. sceneObjects carries the buttons between
 * these steps in grid order, and button i shows description i. lastFill_ and madeBefore_ gather
 * the report from the first step to the last.
 */
#include "catalogue/optim_par.h"

#include "catalogue/optim_pref.h"
#include "catalogue/resources_loader.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace catalogue {

engine::Routine Optim_Par::LoadCor() {
    co_await engine::WaitEndOfFrame{};
    Load();
}

// Looks only at the grid's direct children, hidden ones included, so buttons put away by a smaller
// fill are found again. Without a grid the list ends up empty.
void Optim_Par::FindAllItemsOnScene() {
    sceneObjects.clear();
    if (!gridItems) return;
    engine::Object& grid = gridItems->gameObject();
    for (size_t i = 0; i < grid.childCount(); ++i) {
        if (auto* button = grid.child(i)->GetComponent<OptimPref_Par>()) {
            sceneObjects.emplace_back(button);
        }
    }
}

// Appends to sceneObjects without searching the grid first. It stops at the first template that
// yields no button, so the list can stay shorter than asked and callers must bound their loops by
// its size.
void Optim_Par::CreateMoreObjects(int count) {
    if (!gridItems) return;
    for (int i = 0; i < count; ++i) {
        engine::Object* made =
            ResourcesLoader::LoadObjectTemplate(buttonTemplate, &gridItems->gameObject());
        OptimPref_Par* button = made ? ButtonOf(*made) : nullptr;
        if (!button) {
            engine::log::Error("Optim_Par: the template \"" + buttonTemplate +
                               "\" makes no catalogue button");
            return;
        }
        sceneObjects.emplace_back(button);
    }
}

OptimPref_Par* Optim_Par::ButtonOf(engine::Object& made) {
    return made.GetComponent<OptimPref_Par>();
}

// Counts each button's own active flag, so the result is right only after the fill has shown and
// hidden the buttons.
int Optim_Par::GetCountEnableItems() const {
    int count = 0;
    for (const auto& button : sceneObjects) {
        count += button && button->gameObject().activeSelf() ? 1 : 0;
    }
    return count;
}

void Optim_Par::Unload() {
    for (const auto& button : sceneObjects) {
        if (button && button->ui2dSprite) button->ui2dSprite->sprite.reset();
    }
}

// Only x and y come from the settings; the grid keeps its z. The fields are set before the
// off-and-on switch, because that switch is what applies them.
void Optim_Par::SetGridSettings(engine::UIGrid& grid, const UIGridSettings& settings) {
    glm::vec3 position = grid.transform().localPosition();
    grid.transform().SetLocalPosition({settings.positionGrid, position.z});
    grid.arrangement = settings.arrangement;
    grid.cellWidth = settings.cellWidth;
    grid.cellHeight = settings.cellHeight;
    grid.maxPerLine = settings.rowLimit;
    // Enabling lays the grid out again.
    grid.SetEnabled(false);
    grid.SetEnabled(true);
}

void Optim_Par::RepositionScrollView() {
    if (!itemsScrollView && gridItems) {
        itemsScrollView = gridItems->gameObject().GetComponentInParent<engine::ScrollView>();
    }
    if (itemsScrollView) itemsScrollView->ResetPosition();
}

void Optim_Par::PrepareButtons(size_t needed) {
    lastFill_ = {};
    madeBefore_ = world().resources().madeCount();
    FindAllItemsOnScene();
    // The sizes are unsigned, so the difference is taken only when it is positive: 5 buttons found
    // and 8 needed make 3 more.
    if (sceneObjects.size() < needed) {
        CreateMoreObjects(static_cast<int>(needed - sceneObjects.size()));
    }
}

void Optim_Par::FillButton(OptimPref_Par& button, const OptimItemInfo_Par& info) {
    button.gameObject().SetActive(true);
    if (button.ui2dSprite) {
        // A custom path is used whole, without the folder prefix, and wins over the name. With
        // both empty the button keeps the picture it had, which the derived loader may then
        // replace.
        if (!info.customPath.empty()) {
            button.ui2dSprite->sprite = ResourcesLoader::LoadSprite(info.customPath);
        } else if (!info.nameSprite.empty()) {
            button.ui2dSprite->sprite =
                ResourcesLoader::LoadSprite(resourceSpritesPath + info.nameSprite);
        }
        if (itemsSizeX != 0 && itemsSizeY != 0) {
            button.ui2dSprite->size = {static_cast<float>(itemsSizeX),
                                       static_cast<float>(itemsSizeY)};
        }
    }
    FillLock(button, info);
    ++lastFill_.buttonsFilled;
}

// An item without a lock gets its lock component switched off, which SelectRirud::OnPress treats
// as open. With a lock, the values and widgets go in before InitLockItem, so that it starts from
// this description and not from the button's previous one.
void Optim_Par::FillLock(OptimPref_Par& button, const OptimItemInfo_Par& info) {
    core::LockItemApi* lock = button.lockItem.get();
    auto showOverlay = [&button](bool shown) {
        if (button.lockWidgets.localLockUI) button.lockWidgets.localLockUI->SetActive(shown);
    };
    if (!info.IsEnableLockItem) {
        if (lock) lock->SetEnabled(false);
        showOverlay(false);
        return;
    }
    if (!lock) {
        // A scene without the economy has no locks: its items are all open.
        if (!reportedNoLock_) {
            engine::log::Warning("Optim_Par: the page's buttons have no lock; its items are open");
            reportedNoLock_ = true;
        }
        showOverlay(false);
        return;
    }
    PrepareLock(button, info);
    lock->SetEnabled(true);
    lock->InitLockItem();
}

// Neither enables nor initialises the lock, so it can also be called while the screen is being
// built, before a page has opened.
bool Optim_Par::PrepareLock(OptimPref_Par& button, const OptimItemInfo_Par& info) const {
    core::LockItemApi* lock = button.lockItem.get();
    if (!lock || !info.IsEnableLockItem) return false;
    core::LockItemSettings settings;
    settings.categoryName = categoryName;
    settings.typeLock = info.typeLock;
    settings.currencyType = info.currencyType;
    settings.lockOnStart = info.lockOnStart;
    settings.useGlobalLock = info.useGlobalLock;
    settings.itemIndex = info.itemIndex;
    settings.price = info.price;
    settings.countADS = info.countADS;
    lock->Configure(settings);
    lock->SetWidgets(button.lockWidgets);
    return true;
}

void Optim_Par::FinishFill() {
    if (gridItems) SetGridSettings(*gridItems, gridItemsSettings);
    RepositionScrollView();
    // Released only after the whole fill, when the buttons have already swapped their old pictures
    // for new ones and no longer hold them.
    lastFill_.assetsReleased = static_cast<int>(ResourcesLoader::UnloadUnusedAssets());
    lastFill_.picturesMade = static_cast<int>(world().resources().madeCount() - madeBefore_);
}

}  // namespace catalogue
