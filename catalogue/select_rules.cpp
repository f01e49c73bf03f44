/*
 * Turns stored numbers and item numbers into panels, tabs, decorations and board counts. The
 * functions keep no state and report odd input through their result: nullopt, kind None, zero
 * boards or a refused index.
 */
#include "catalogue/select_rules.h"

#include <algorithm>
#include <cmath>

namespace catalogue::rules {
namespace {

constexpr int kFirst3d = 100;
constexpr int kMiniFirst = -19;
constexpr int kMiniLast = -10;

bool IsMini(int itemsNum) {
    return itemsNum >= kMiniFirst && itemsNum <= kMiniLast;
}

}  // namespace

// An absent value counts as the slimes panel. Only the user slimes' shelf depends on a second
// condition.
int PanelAtStart(std::optional<int> lastSelect, bool hasUserSlimes) {
    switch (lastSelect.value_or(kPanelSlimes)) {
        case kPanelUserSlimes:
            return hasUserSlimes ? kPanelUserSlimes : kPanelSlimes;
        case kPanelGames:
            return kPanelGames;
        case kPanelSpecial:
            return kPanelSpecial;
        default:
            return kPanelSlimes;
    }
}

std::optional<ItemDecode> DecodeItem(int mode, int itemIndex) {
    if (itemIndex < 0) return std::nullopt;
    if (mode == 6) return ItemDecode{.tab = 0, .entry = itemIndex};
    if (mode != 1 && mode != 10) return std::nullopt;
    // In mode 1, number 523 gives tab 5, entry 23 and the glow, and number 42 gives tab 0, entry
    // 42 and the colour button. In mode 10 the split is the same but both flags stay false.
    ItemDecode decode{.tab = itemIndex / kEntriesPerTab, .entry = itemIndex % kEntriesPerTab};
    if (mode == 1) {
        decode.lava = decode.tab == kLavaTab;
        decode.colourButton = decode.tab == kRecolourableTab;
    }
    return decode;
}

int FlatSpriteIndex(int itemsNum) {
    return itemsNum >= 0 ? itemsNum : kFirst3d - itemsNum;
}

DecorationDecode DecodeDecoration(int itemsNum, int countSpawnItems2d, int countSpawnItems3d) {
    using Kind = DecorationDecode::Kind;
    // Tested first, because -1 would otherwise pass on to the flat branch and become sprite 101.
    if (itemsNum == -1) return {};
    if (itemsNum >= kFirst3d) {
        return {.kind = Kind::Object3d, .number = itemsNum - kFirst3d, .count = countSpawnItems3d};
    }
    // For -15 the sprite is 100 + 15 = 115 and the count is 300, whatever countSpawnItems2d says.
    const bool mini = IsMini(itemsNum);
    return {.kind = Kind::Flat,
            .number = FlatSpriteIndex(itemsNum),
            .count = mini ? kMiniDecorationCount : countSpawnItems2d,
            .mini = mini};
}

int BoardCount(float boardsPerSelectItem, int shownItems) {
    // Written as a negated comparison so that a share that is not a number also gives 0 boards.
    if (shownItems <= 0 || !(boardsPerSelectItem > 0)) return 0;
    const double product = static_cast<double>(boardsPerSelectItem) * shownItems;
    // A share read from data as 0.1 is 0.100000001 in float: a product within a hair of a whole
    // number is that number.
    const double whole = std::round(product);
    // The tolerance grows with the product: 0.0001 near one board, 0.005 near fifty. A share of
    // 0.25 for 5 slimes gives 1.25, well outside it, and goes on to be rounded up to 2.
    if (std::abs(product - whole) < 1e-4 * std::max(1.0, whole)) return static_cast<int>(whole);
    return static_cast<int>(std::ceil(product));
}

InnerTabStart InnerTabAtStart(int storedIndex, const std::vector<bool>& tabHasPage) {
    const int count = static_cast<int>(tabHasPage.size());
    // The range is checked before the vector is read, on signed numbers so that a negative index
    // is caught. With no tabs at all, every index is refused.
    if (storedIndex < 0 || storedIndex >= count) return {.index = 0, .refused = true};
    if (!tabHasPage[static_cast<size_t>(storedIndex)]) return {.index = 0};
    return {.index = storedIndex};
}

}  // namespace catalogue::rules
