#pragma once
// The prize wheel's table (assets/data/prize_wheel.json): the sectors with what each pays, and
// the wheel's prices, turns and time. Checked on load with file and field named in every error; a
// broken sector is left out, and a wheel whose sectors cannot make a face of 6 to 8 has none (its
// spins are refused).
#include <filesystem>
#include <vector>

#include "economy/prize_wheel/roulette_manager.h"

namespace economy {

struct PrizeWheelTable {
    bool useHalfOffset = true;
    bool useRandomValues = true;
    int crystalPrice = 7;
    int maxCoins = 4;
    float spinSeconds = 4;
    std::vector<RouletteManager::RouletteItem> sectors;
};

inline constexpr int kMinWheelSectors = 6;
inline constexpr int kMaxWheelSectors = 8;

PrizeWheelTable LoadPrizeWheelTable(const std::filesystem::path& file);

}  // namespace economy
