#pragma once
// The rules of the selection screen as pure functions, so that they can be tested without a
// scene: which panel opens at start, what an item number of a mode stands for, what a decoration
// number spawns, and how many shelf boards a page shows.
#include <optional>
#include <string>
#include <vector>

namespace catalogue::rules {

// The panels of the selection screen, by the number stored under "LastSelect".
inline constexpr int kPanelSlimes = 1;
inline constexpr int kPanelDrawing = 3;
inline constexpr int kPanelUserSlimes = 4;
inline constexpr int kPanelPhoto = 5;
inline constexpr int kPanelGames = 9;
inline constexpr int kPanelSpecial = 10;

inline constexpr int kEntriesPerTab = 100;
// The catalogue sub-tab whose slimes glow, and the one whose slimes take the colour button.
inline constexpr int kLavaTab = 5;
inline constexpr int kRecolourableTab = 0;
// Mini decorations spawn this many at a time.
inline constexpr int kMiniDecorationCount = 300;

// The panel reopened at start from the stored "LastSelect" (absent: nullopt). The user slimes'
// shelf (4), the mini-games (9) and the second group (10) reopen; every other value, the drawing
// chooser's 3 included, opens the slimes. A shelf that the screen does not have opens the slimes.
int PanelAtStart(std::optional<int> lastSelect, bool hasUserSlimes);

// What the item number of a catalogue mode loads.
struct ItemDecode {
    // The sub-tab of the mode's group and the entry in it; for mode 6 the list's entry.
    int tab = 0;
    int entry = 0;
    bool lava = false;          // the slime glows
    bool colourButton = false;  // the play screen offers its colour button
};
// Modes 1 and 10 split the number into sub-tab and entry, mode 6 takes it whole; only mode 1 has
// the lava and colour-button sub-tabs. Nullopt for a negative number or another mode.
std::optional<ItemDecode> DecodeItem(int mode, int itemIndex);

// What a decoration number spawns: kind None for -1; a flat sprite (the mini ones, -19 … -10, as
// sprites 119 … 110, 300 at a time); a 3-D decoration n - 100 from 100 on.
struct DecorationDecode {
    enum class Kind { None, Flat, Object3d } kind = Kind::None;
    // The sprite number of a flat decoration, the object number of a 3-D one.
    int number = 0;
    int count = 0;
    bool mini = false;
};
DecorationDecode DecodeDecoration(int itemsNum, int countSpawnItems2d, int countSpawnItems3d);
// The controller's own number of a flat decoration (its sprites list holds the mini ones at 110 …
// 119): itemsNum for n >= 0, 100 - itemsNum for the mini ones.
int FlatSpriteIndex(int itemsNum);

// Shelf boards for a page of shown slimes: the share per slime times the slimes, rounded up, but
// never one more for a product that is a whole number but for float rounding (0.1 × 10 is one
// board, not two).
int BoardCount(float boardsPerSelectItem, int shownItems);

// The sub-tab a group opens at start from its stored index. A tab without a page opens sub-tab 0;
// so does an index past the tabs (a damaged save), which is `refused` so that the caller logs it.
struct InnerTabStart {
    int index = 0;
    bool refused = false;
};
InnerTabStart InnerTabAtStart(int storedIndex, const std::vector<bool>& tabHasPage);

}  // namespace catalogue::rules
