#pragma once
// The shipped level table and the solver's proof of each level, read and solved once for every
// test of the program that asks.
#include <filesystem>
#include <map>

#include "games/maze/maze_level_table.h"
#include "games/maze/maze_solver.h"
#include "tests/support/files.h"

namespace maze::testing {

inline std::filesystem::path ShippedLevelFile() {
    return test_support::SourcePath(std::string("assets/data/") + kLevelTableFile);
}

inline const LevelTable& ShippedLevels() {
    static const LevelTable table = ReadLevelTable(ShippedLevelFile());
    return table;
}

// The proof of a shipped level; an unsolved one for a number that is not shipped.
inline const Solution& ProofOf(int number) {
    static std::map<int, Solution> proofs;
    auto it = proofs.find(number);
    if (it == proofs.end()) {
        const LevelTemplate* level = ShippedLevels().Find(number);
        it =
            proofs.emplace(number, level ? SolveByRolls(level->grid(), level->start()) : Solution{})
                .first;
    }
    return it->second;
}

}  // namespace maze::testing
