#pragma once
// The selection screen: a row of mode tabs, under each a panel (the slime groups with their
// sub-tabs and pages, the mini-games' list), and the loading of a chosen slime for its mode onto
// the play screen. The panel last opened is reopened at the next start ("LastSelect").
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/inner_tabs.h"
#include "catalogue/select_rules.h"
#include "core/selection_api.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_grid.h"

namespace engine {
class Material;
class Sprite;
class Texture2D;
}  // namespace engine

namespace catalogue {

class TabMode;

class ZodSelect final : public core::SelectionScreenApi {
public:
    static constexpr const char* kLastSelectKey = "LastSelect";
    static constexpr const char* kModeKey = "mode";
    // The elements of innerTabsSettings that hold the groups of modes 1 and 10.
    static constexpr int kGroupMode1 = 1;
    static constexpr int kGroupMode10 = 2;
    // The elements of tabs that switch each panel.
    static constexpr int kTabMode1 = 0;
    static constexpr int kTabMode3 = 2;
    static constexpr int kTabMode4 = 3;
    static constexpr int kTabMode5 = 4;
    static constexpr int kTabGames = 8;
    static constexpr int kTabMode10 = 9;
    // The slime kind drawing is done on.
    static constexpr int kPaintingKind = 59;

    engine::Handle<engine::Object> selectContainer;
    int itemIndex = 0;
    engine::Handle<engine::Object> select_1, select_3, select_4, select_5, select_10;
    engine::Handle<engine::Object> selectContainer_3;
    engine::Handle<engine::Object> gamesSelectContainer_9;
    std::vector<InnerTabs> innerTabsSettings;
    engine::Handle<engine::Object> selectBackGround;
    // The small decorative slime standing on the screen, shown with it.
    engine::Handle<engine::Object> menuSlime;
    engine::Handle<engine::Object> makerContainer;
    std::vector<engine::Handle<engine::Object>> offObjectsInMaker;
    engine::Handle<engine::Object> tabsParent;
    std::vector<engine::Handle<TabMode>> tabs;
    // The mode tabs in the order of the row; a tab whose room the scene lacks goes at start and
    // the others share the row.
    std::vector<engine::Handle<engine::Object>> tabRow;
    float tabRowWidth = 700;
    std::string resourceMaterialPath_mode_6;
    std::vector<std::string> materialNames_Rirud_mode_6;
    std::vector<engine::Handle<engine::UIGrid>> gridsUI;
    // The white bases of the player's own slimes: materials and pictures by folder prefix + name.
    std::string resourcePath_mode_4_Materials;
    std::vector<std::string> materialsNames_WhiteMode4;
    std::string resourcePath_mode_4_Sprites;
    std::vector<std::string> spritesNames_WhiteMode4;
    // The shelf of the player's slimes: board and shadow templates and the grids they stand in.
    std::string select4_board, select4_shadow;
    engine::Handle<engine::Object> boards_parent, shadows_parent;
    // The panel the play screen's back button returns to.
    int lastPanel = 1;

    static ZodSelect* Instance();

    void Awake() override;
    void Start() override;

    void ShowSelect();
    void ShowGame();
    void CloseSelects() override;
    void CloseSelection() override;
    void OpenSelectContainer() override;
    void BackToSelection() override;
    void ShowSelect_01();
    void ShowSelect_10();
    // The shelf of the player's slimes, laid out anew once per showing.
    void ShowSelect_04();
    // The maker over the screen, from its first stage.
    void OpenMaker();
    // Drawing: the choice between plain painting and the mixing game, then mode 3 on the slime.
    void OpenSelectContainer_Mode3();
    void ShowSelect_03_JustDraw() { LoadGame_Mode3(false); }
    void ShowSelect_03_MixingColors() { LoadGame_Mode3(true); }
    void LoadGame_Mode3(bool isMixingGame);
    // The drawing button: the palette opens, or closes and counts one drawing.
    void BtnDrawing();
    // The photo booth's panel; the panel reopened at start stays as it was.
    void ShowSelect_05();

    // Sets the slime up for the mode and opens the play screen on it. An entry whose sub-tab,
    // material, kind or decoration is not in the tables is refused (logged) before anything
    // changes; returns whether the slime was loaded.
    bool LoadGame(int _mode, int _itemIndex, int _settingsNum, int _itemsNum);
    // Opens the play screen on the slime as it is set up.
    void LoadGame();
    // A slime of the player's own: base, colour or gradient, decoration and kind. Refused
    // (logged) before anything changes when one of them is not in the lists.
    bool LoadGame_Mode4(int _texture, int _color, int _items, int _settings);
    // None (logged) for a number outside the bases.
    std::shared_ptr<engine::Material> GetMaterialRirudWhiteMode4(int index) const;
    std::shared_ptr<engine::Sprite> GetSpriteRirudWhiteMode4(int index) const;
    int BaseCountMode4() const;
    void OpenTab(int _mode, int tabIndex);
    // The photo slime: mode 5 wearing the picture.
    void LoadGame_Mode5(std::shared_ptr<engine::Texture2D> tex,
                        bool _isCanChangeTextureInSettings) override;

    // On the photo slime's play screen: back to the booth for another photo.
    engine::Handle<engine::Object> btnTakePhoto;
    // Mode 5's material, whose main texture becomes the photo.
    std::shared_ptr<engine::Material> slimePhotoMaterial;
    bool isCanChangeTextureInSettings = false;

    // The panel reopened at start (see rules::PanelAtStart).
    int PanelAtStart() const;

private:
    // Shows the selection screen on one panel with its tab on, and remembers it.
    // lastSelect: the panel to reopen at the next start; none keeps the one stored.
    void OpenPanel(const engine::Handle<engine::Object>& panel, int tab,
                   std::optional<int> lastSelect, InnerTabs* group);
    void HideTabsOfAbsentRooms();
    engine::Routine InitGroups();
    // The material the entry wears, or none with the reason in `refused`.
    std::shared_ptr<engine::Material> MaterialOf(int mode, int item, std::string& refused) const;
    std::string MaterialPath(int mode, int item, std::string& refused) const;
    // Why a slime of the player's own cannot be loaded; empty when it can.
    std::string Mode4Problem(int texture, int color, int items, int settings) const;
    // The decoration counts, which belong to the maker.
    rules::DecorationDecode Decorations(int itemsNum) const;

    // The photo slime's material of the next mode-5 load.
    std::shared_ptr<engine::Material> photoMaterial_;
};

}  // namespace catalogue
