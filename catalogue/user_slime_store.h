#pragma once
// The player's own slimes in the save: "CountUserSlimes" slots used so far (it only grows), and
// per slot n "UserSlime_" + n + "_Texture", "_Color", "_Item", "_Settings" and "_IsExist" (1 by
// default, 0 once sold). A sold slot is skipped everywhere and never used again.
#include <string>
#include <vector>

#include "catalogue/maker_rules.h"

namespace engine {
class KeyValueStore;
}

namespace catalogue {

inline constexpr const char* kCountUserSlimesKey = "CountUserSlimes";

std::string UserSlimeKey(int slot, const char* field);

struct UserSlimeSlot {
    int slot = 0;
    maker_rules::SlotValues values;
};

// The slots that hold a slime still owned, in slot order, as stored (unchecked).
std::vector<UserSlimeSlot> ReadOwnedSlots(const engine::KeyValueStore& store);
// How many slots hold a slime still owned.
int CountOwnedSlots(const engine::KeyValueStore& store);
// Saves a finished slime in the next unused slot (past any a damaged count hides) and returns
// that slot.
int SaveUserSlime(engine::KeyValueStore& store, const maker_rules::SlotValues& values);
// The slime of the slot is sold: its slot is never shown again.
void MarkSold(engine::KeyValueStore& store, int slot);

}  // namespace catalogue
