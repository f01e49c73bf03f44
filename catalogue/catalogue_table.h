#pragma once
// The catalogue's content, from assets/data/catalogue.json: the mode tabs of the selection screen,
// the two groups of sub-tabs with the slime page each one opens, the mode-6 list, the looks that
// every catalogue material and icon is made from, and how many decorations a decorated slime gets.
//
// The file is checked as it is read and every problem is logged with the file and the field's
// path ("catalogue.json: groups[0].tabs[2].entries[4].NUM: ..."). A broken entry is left out and
// its page keeps the others; a broken page keeps its place, so the sub-tabs after it keep their
// numbers (item numbers are sub-tab × 100 + entry); a file that is not a catalogue gives none.
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reward_types.h"

namespace engine {
class TableErrors;
}

namespace catalogue {

// What every catalogue loader knows of one of its items: whether it shows, its picture, its lock.
struct OptimItemInfo_Par {
    bool IsEnableItem = true;
    // The picture's name in the loader's folder; customPath, when set, is a whole resource path.
    std::string nameSprite;
    std::string customPath;
    bool IsEnableLockItem = true;
    core::TypeOfLock typeLock = core::TypeOfLock::Shop;
    core::CurrencyType currencyType = core::CurrencyType::Money;
    // The lock's number in its store keys ("lockitem_" + number).
    int itemIndex = 0;
    bool lockOnStart = true;
    bool useGlobalLock = false;
    int price = 100;
    // Rewarded videos a Simple lock needs.
    int countADS = 1;
};

// A slime of a selection page: the values its button loads the slime with.
struct OptimItemInfo_Select : OptimItemInfo_Par {
    int mode = 1;
    // The item number: sub-tab × 100 + entry for modes 1 and 10, the mode-6 list's entry for 6.
    int NUM = 0;
    int settingsNum = 0;
    // The decoration number, -1 for none.
    int itemsNum = -1;
};

enum class LookPattern { Plain, Stripes, Dots, Swirl, Marble, Galaxy, Lava };

// How one catalogue slime looks: its material and its icon are both made from this.
struct SlimeLook {
    std::string name;
    glm::vec4 colour{1};
    glm::vec4 colour2{1};
    LookPattern pattern = LookPattern::Plain;
    // The icon shows a few decorations on the slime.
    bool sprinkles = false;
};

// Which of the achievements' bought-slime counts a page answers.
enum class AchievementPage { None, Basic, Volume, Other4, Cosmic, Volume3d };

// One sub-tab and the slime page it opens.
struct CataloguePage {
    std::string name;
    std::string caption;  // a key of the text table
    // The tab's pictures are this name + "_on" and + "_off" in the tab pictures' folder.
    std::string picture;
    // The slimes' materials: folder prefix and names; entry n wears materials[n].
    std::string materialsPath;
    std::vector<std::string> materials;
    // The folder prefix of the page's icons.
    std::string spritesPath;
    // The wallet's lock category of the page's items.
    std::string category;
    AchievementPage achievement = AchievementPage::None;
    float boardsPerSelectItem = 0;
    std::vector<OptimItemInfo_Select> info;
};

// A group of sub-tabs (element 1 of the selection screen's groups is mode 1, element 2 mode 10).
struct CatalogueGroup {
    std::string name;
    int mode = 1;
    std::vector<CataloguePage> tabs;
};

// A tab of the row along the selection screen's top, opening one panel.
struct ModeTabInfo {
    std::string name;
    int panel = 1;
    std::string caption;
    std::string picture;
    // Shows its "new" pictures until it has been opened once.
    bool useNewSprite = false;
};

struct CatalogueTable {
    int countSpawnItems2d = 0;
    int countSpawnItems3d = 0;
    std::vector<ModeTabInfo> modeTabs;
    std::vector<CatalogueGroup> groups;
    std::string mode6MaterialsPath;
    std::vector<std::string> mode6Materials;
    std::vector<SlimeLook> looks;

    const SlimeLook* FindLook(std::string_view name) const;
    const CatalogueGroup* FindGroup(int mode) const;
};

inline constexpr const char* kCatalogueFile = "catalogue.json";

// Nullopt (logged) when the file is missing or is not a catalogue.
std::optional<CatalogueTable> LoadCatalogueTable(const std::filesystem::path& file);
std::optional<CatalogueTable> ReadCatalogueTable(const nlohmann::json& document,
                                                 engine::TableErrors& errors);

}  // namespace catalogue
