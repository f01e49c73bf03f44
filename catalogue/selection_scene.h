#pragma once
// Builds the selection screen into the scene being built, from the catalogue table: the mode
// tabs, the two slime groups with their sub-tabs and pages (each page a loader whose buttons are
// made now, so the wallet finds every lock numbered), the mini-games' list, the achievements
// button, and the screen's components (ZodSelect, OptimHelper, PlusController).
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_table.h"
#include "core/lock_item_api.h"
#include "engine/core/handle.h"

namespace engine {
class Component;
class Object;
class World;
}  // namespace engine

namespace catalogue {

class OptimHelper;
class Optim_Select;
class SlimeMaker;
class ZodSelect;

// A row of the mini-games' list: its card with a caption, and the game's own button in it.
struct MiniGameEntry {
    std::string name;
    // Empty for a game whose button carries its own caption.
    std::string captionKey;
    std::string caption;  // English, for a scene without the text table
    // Puts the button that opens the game into the row's card.
    std::function<void(engine::Object& card)> placeButton;
};

struct SelectionOptions {
    // Adds a lock to a page button; without it every item is open.
    core::LockItemMaker addLock;
    std::vector<MiniGameEntry> games;
    // The buttons the PlusController shows and hides.
    std::vector<engine::Handle<engine::Object>> plusButtons;
    // The small decorative slime standing on the screen, and its deformer, woken a few frames
    // in; none for a screen without one.
    engine::Object* menuSlime = nullptr;
    engine::Component* menuSlimeDeformer = nullptr;
};

// The locks of one page, in description order: one category of the wallet's lock table.
struct LockCategory {
    std::string name;
    std::vector<core::LockItemApi*> items;
};

struct SelectionScreen {
    ZodSelect* select = nullptr;
    OptimHelper* helper = nullptr;
    // The maker holds the decoration counts even where the scene has no maker's screens.
    SlimeMaker* maker = nullptr;
    std::vector<Optim_Select*> pages;
    std::vector<LockCategory> lockCategories;
};

inline constexpr const char* kSlimeButtonTemplate = "Catalogue/SlimeButton";
inline constexpr const char* kShelfBoardTemplate = "Catalogue/ShelfBoard";
inline constexpr const char* kTabPicturesFolder = "Catalogue/Tabs/";

SelectionScreen BuildSelectionScreen(engine::World& world, engine::Object& uiRoot,
                                     const CatalogueTable& table, const SelectionOptions& options);

}  // namespace catalogue
