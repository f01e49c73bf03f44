/*
 * Keeps the player's slimes as numbered slots of integers in the key-value store. Reading walks
 * the slots below a count and skips those not owned; saving starts at that count and moves up to a
 * slot without a texture. The presence of the "Texture" key is what marks a slot as used, for
 * reading and saving alike.
 */
#include "catalogue/user_slime_store.h"

#include "core/stored_values.h"
#include "engine/store/key_value_store.h"

namespace catalogue {
namespace {

int ReadOr(const engine::KeyValueStore& store, const std::string& key, int fallback) {
    return core::ReadStoredInt(store, key).value_or(fallback);
}

// A slot past a damaged count that was never written holds no slime.
bool IsOwned(const engine::KeyValueStore& store, int slot) {
    // SaveUserSlime never writes "IsExist", so its absence has to read as 1 or a fresh slime would
    // not count as owned.
    return store.HasKey(UserSlimeKey(slot, "Texture")) &&
           ReadOr(store, UserSlimeKey(slot, "IsExist"), 1) == 1;
}

int SlotsToRead(const engine::KeyValueStore& store) {
    return maker_rules::SlotsToRead(core::ReadStoredInt(store, kCountUserSlimesKey));
}

}  // namespace

std::string UserSlimeKey(int slot, const char* field) {
    return "UserSlime_" + std::to_string(slot) + "_" + field;
}

std::vector<UserSlimeSlot> ReadOwnedSlots(const engine::KeyValueStore& store) {
    std::vector<UserSlimeSlot> slots;
    const int count = SlotsToRead(store);
    for (int n = 0; n < count; ++n) {
        if (!IsOwned(store, n)) continue;
        // The slot number travels with the values because sold slots leave gaps: with slot 1 of 0
        // to 2 sold, the entries are for slots 0 and 2.
        UserSlimeSlot slot{n, {}};
        slot.values.texture = ReadOr(store, UserSlimeKey(n, "Texture"), 0);
        slot.values.color = ReadOr(store, UserSlimeKey(n, "Color"), 0);
        slot.values.item = ReadOr(store, UserSlimeKey(n, "Item"), 0);
        slot.values.settings = ReadOr(store, UserSlimeKey(n, "Settings"), 0);
        slots.push_back(slot);
    }
    return slots;
}

int CountOwnedSlots(const engine::KeyValueStore& store) {
    const int count = SlotsToRead(store);
    int owned = 0;
    for (int n = 0; n < count; ++n) owned += IsOwned(store, n) ? 1 : 0;
    return owned;
}

int SaveUserSlime(engine::KeyValueStore& store, const maker_rules::SlotValues& values) {
    int slot = SlotsToRead(store);
    // A damaged count must not let a new slime overwrite one already saved.
    while (slot < maker_rules::kMostSlotsRead && store.HasKey(UserSlimeKey(slot, "Texture"))) {
        ++slot;
    }
    store.SetInt(UserSlimeKey(slot, "Texture"), values.texture);
    store.SetInt(UserSlimeKey(slot, "Color"), values.color);
    store.SetInt(UserSlimeKey(slot, "Item"), values.item);
    store.SetInt(UserSlimeKey(slot, "Settings"), values.settings);
    // If the search began at 3 and slot 3 was taken, the slime goes to 4 and the count becomes 5,
    // which takes in both.
    store.SetInt(kCountUserSlimesKey, slot + 1);
    return slot;
}

void MarkSold(engine::KeyValueStore& store, int slot) {
    // The other keys stay, so the "Texture" key still keeps SaveUserSlime off this slot.
    store.SetInt(UserSlimeKey(slot, "IsExist"), 0);
}

}  // namespace catalogue
