/*
 * Converts achievement kinds to their names and back through one table indexed by the enum's
 * number.
 */
#include "core/type_achive.h"

namespace core {
namespace {

// Entries must stay in the enum's order, since position is the only link: OpenChest is 7 and so
// the eighth name.
constexpr std::array<std::string_view, kTypeAchiveCount> kNames{
    "MakeSlime",
    "DrawOnSlime",
    "HelixLevelReached",
    "CollectMoney",
    "SlimeHit_LevelReached",
    "TimeInGame",
    "Make_AddItems",
    "OpenChest",
    "SpinWheel",
    "BuySlime_Basic",
    "BuySlime_OldMode6",
    "BuySlime_Cosmic",
    "BuySlime_Other4",
    "BuySlime_3dSlime",
    "PhotoSlime",
    "CollectCrystal",
    "Amaze_LevelReached",
    "SR_LevelReached",
    "PaintPop_LevelReached",
};

}  // namespace

std::string_view TypeAchiveName(TypeAchive type) {
    // The unsigned cast turns a negative value into a huge index, so one comparison catches both
    // ends.
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

std::optional<TypeAchive> TypeAchiveFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<TypeAchive>(i);
    }
    return std::nullopt;
}

}  // namespace core
