#pragma once
// A catalogue page's loader. The page's buttons are not built one by one: the loader holds the
// page's item descriptions, and each time the page opens it reuses the buttons under its grid
// (making more from the template when the descriptions outnumber them), fills each from its
// description (picture by name, button values, lock), hides the rest, lays out the grid and lets
// go of the pictures nothing shows any more. Button objects only ever grow to the largest page.
#include <string>
#include <vector>

#include "catalogue/catalogue_table.h"
#include "catalogue/ui_grid_settings.h"
#include "core/page_loader_api.h"
#include "engine/core/handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_grid.h"

namespace catalogue {

class OptimPref_Par;

class Optim_Par : public core::PageLoaderApi {
public:
    // The wallet's lock category of the page's items.
    std::string categoryName;
    // The folder prefix of the pictures.
    std::string resourceSpritesPath;
    std::vector<engine::Handle<OptimPref_Par>> sceneObjects;
    // The resource path of the button template.
    std::string buttonTemplate;
    engine::Handle<engine::UIGrid> gridItems;
    UIGridSettings gridItemsSettings;
    // Found among the grid's parents when not set.
    engine::Handle<engine::ScrollView> itemsScrollView;
    // The picture's size; 0 keeps the widget's own.
    int itemsSizeX = 0;
    int itemsSizeY = 0;

    void Load() override = 0;
    // Waits for the end of the frame, then loads: a tab that opens shows first.
    engine::Routine LoadCor();
    virtual void FindAllItemsOnScene();
    virtual void CreateMoreObjects(int count);
    virtual int GetCountEnableItems() const;
    // Empties the pictures of every button, so the next unload can let them go.
    void Unload();

    static void SetGridSettings(engine::UIGrid& grid, const UIGridSettings& settings);
    void RepositionScrollView();

    // What the last fill did, for the benchmark and the tests.
    struct FillReport {
        int buttonsFilled = 0;
        int picturesMade = 0;
        int assetsReleased = 0;
    };
    const FillReport& lastFill() const { return lastFill_; }

protected:
    // The button a template made; a kind of page may fit one to a button the template left bare.
    virtual OptimPref_Par* ButtonOf(engine::Object& made);
    // Shows the button and gives it the description's picture and lock.
    void FillButton(OptimPref_Par& button, const OptimItemInfo_Par& info);
    // Collects the buttons and makes the missing ones for `needed` descriptions.
    void PrepareButtons(size_t needed);
    // Grid laid out, scroll view back at its start, unused pictures let go.
    void FinishFill();
    void FillLock(OptimPref_Par& button, const OptimItemInfo_Par& info);

public:
    // Gives the button's lock the description's values and the button's overlay; true when the
    // description has a lock and the button one to take it.
    bool PrepareLock(OptimPref_Par& button, const OptimItemInfo_Par& info) const;

protected:
    FillReport lastFill_;
    size_t madeBefore_ = 0;

private:
    bool reportedNoLock_ = false;
};

}  // namespace catalogue
