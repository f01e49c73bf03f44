#pragma once
// The wallet's table of the screen's lock items: one list per category, each entry with the reward
// multiplier of its position and the shop price the wallet may generate for it.
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace economy {

class LockItem;

struct ListItem {
    engine::Handle<LockItem> lockItem;
    float multiplier = 1;
    int price = 0;
    bool useMultiplier = true;
};

struct ListOfList {
    std::string name;
    std::vector<ListItem> listItems;
};

}  // namespace economy
