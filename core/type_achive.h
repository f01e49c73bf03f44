#pragma once
// The kinds of achievement. The numbers name the texts ("Achievement_" + number) and the names
// make the store keys ("achieve_level_" + name), so neither may change.
#include <array>
#include <optional>
#include <string_view>

namespace core {

enum class TypeAchive {
    MakeSlime = 0,
    DrawOnSlime = 1,
    HelixLevelReached = 2,
    CollectMoney = 3,
    SlimeHit_LevelReached = 4,
    TimeInGame = 5,
    Make_AddItems = 6,
    OpenChest = 7,
    SpinWheel = 8,
    BuySlime_Basic = 9,
    BuySlime_OldMode6 = 10,
    BuySlime_Cosmic = 11,
    BuySlime_Other4 = 12,
    BuySlime_3dSlime = 13,
    PhotoSlime = 14,
    CollectCrystal = 15,
    Amaze_LevelReached = 16,
    SR_LevelReached = 17,
    PaintPop_LevelReached = 18,
};

inline constexpr int kTypeAchiveCount = 19;

// What a claimed step pays in.
enum class TypeRewardAchieve { Money = 0, Cristal = 1 };

std::string_view TypeAchiveName(TypeAchive type);
// The kind with this name, as written in the achievement table.
std::optional<TypeAchive> TypeAchiveFromName(std::string_view name);

}  // namespace core
