#pragma once
// Builds the slime maker and the shelf of the player's slimes into the selection screen, from
// the maker's table: the shelf's panel (cups, boards and shadows in three grids of a scroll view)
// with the sell window, and the maker itself (the option frame with a tab row and pages for each
// stage, the kneading bar, the finger hint, the play button and the way back to the shelf). The
// option buttons exist from the start with their locks, so the wallet numbers every lock.
#include <string>
#include <vector>

#include "catalogue/maker_table.h"
#include "catalogue/selection_scene.h"
#include "core/lock_item_api.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace catalogue {

class Optim_Make;
class SlimeMaker;
class ZodSelect;

inline constexpr const char* kShelfPicturesFolder = "Maker/Shelf/";
inline constexpr const char* kUserSlimeCupTemplate = "Maker/UserSlimeCup";
inline constexpr const char* kMakeNewCupTemplate = "Maker/MakeNewCup";
inline constexpr const char* kUserShelfBoardTemplate = "Maker/ShelfBoard";
inline constexpr const char* kUserShelfShadowTemplate = "Maker/ShelfShadow";
inline constexpr const char* kMakerOptionTemplate = "Maker/OptionButton";
// A maker page's tab pictures are this prefix + the page's name, in the tab pictures' folder.
inline constexpr const char* kMakerTabPicturePrefix = "maker_";

struct MakerScreen {
    std::vector<Optim_Make*> pages;
    std::vector<LockCategory> lockCategories;
};

MakerScreen BuildMaker(engine::World& world, engine::Object& uiRoot, const SelectionScreen& screen,
                       const MakerTable& table, const core::LockItemMaker& addLock);

}  // namespace catalogue
