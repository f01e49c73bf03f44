// Makes the glass game's levels: for each level number the generator's designs are tried in
// turn, and the first whose hint wins it under five random streams and with its points moved in
// five ways is kept. Writes the table the game ships.
//
//   build/release/tests/glass_level_maker assets/data/glass_levels.json [first last]
// (first above last only writes the table anew.)
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "games/glass/glass_level_generator.h"
#include "tests/games/glass/glass_player.h"

namespace {

constexpr int kMaxLevel = 30;
constexpr int kAttempts = 120;
constexpr float kTimeGame = 15.0f;

bool Wins(const glass::LevelData& level) {
    glass::LevelTable table;
    table.maxLevel = kMaxLevel;
    table.levels = {level};
    for (const glass::testing::Trial& trial : glass::testing::TrialsOf(level)) {
        const glass::testing::PlayResult result =
            glass::testing::PlayLine(table, level.number, trial.line, trial.seed, kTimeGame);
        if (!result.won || !result.everyPointTaken) {
            std::cout << "  level " << level.number << ": " << trial.name << " "
                      << result.Describe() << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: glass_level_maker OUT.json [first last]\n";
        return 2;
    }
    engine::log::SetLevel(engine::LogLevel::Error);
    const int first = argc >= 4 ? std::atoi(argv[2]) : 1;
    const int last = argc >= 4 ? std::atoi(argv[3]) : kMaxLevel;
    glass::LevelTable table = glass::ReadLevelTable(std::filesystem::path(argv[1]).parent_path());
    table.maxLevel = kMaxLevel;
    for (int number = first; number <= last; ++number) {
        bool kept = false;
        for (int attempt = 0; attempt < kAttempts && !kept; ++attempt) {
            // As the file will hold it: the level is played exactly as the game will read it.
            glass::LevelTable written;
            written.maxLevel = kMaxLevel;
            written.levels = {glass::GenerateLevel(number, attempt)};
            written = glass::ParseLevelTable(glass::WriteLevelTable(written), "design");
            if (written.levels.empty()) continue;
            glass::LevelData level = written.levels.front();
            if (!Wins(level)) continue;
            std::erase_if(table.levels, [&](const auto& l) { return l.number == number; });
            table.levels.push_back(std::move(level));
            std::cout << "level " << number << ": design " << attempt << " kept" << std::endl;
            kept = true;
        }
        if (!kept) std::cout << "level " << number << ": no design won\n";
    }
    std::sort(table.levels.begin(), table.levels.end(),
              [](const auto& a, const auto& b) { return a.number < b.number; });
    std::ofstream(argv[1]) << glass::WriteLevelTable(table);
    return 0;
}
