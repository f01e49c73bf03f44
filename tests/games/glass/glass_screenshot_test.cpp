// The game on screen, drawn by the program itself offscreen: the first level with its free hint,
// the hint drawn and the water pouring, and the level won, against the recorded pictures in
// references/ (SQUISH_BLESS=1 records them).
#include <gtest/gtest.h>

#include "engine/render/texture2d.h"
#include "engine/scene/data_folder.h"
#include "games/glass/glass_content.h"
#include "games/glass/glass_levels.h"
#include "tests/games/glass/glass_player.h"
#include "tests/support/image_compare.h"
#include "tests/support/program_run.h"

namespace glass::testing {
namespace {

constexpr const char* kReferences = "tests/games/glass/references";

TEST(GlassScreenshots, TheFirstLevelsHintThePourAndTheWin) {
    const LevelTable table = ReadLevelTable(engine::DataFolder());
    const LevelData* first = table.Find(1);
    ASSERT_NE(first, nullptr) << "level 1 is not in the shipped table";
    test_support::ProgramRun program;
    const struct {
        int frame;
        const char* name;
    } shots[] = {{10, "glass_hint"}, {100, "glass_pouring"}, {560, "glass_won"}};
    std::vector<std::string> flags = {"--offscreen", "--seed",   "1",  "--scene",
                                      kGlassScene,   "--frames", "561"};
    for (const auto& shot : shots) {
        flags.insert(flags.end(), {"--screenshot", std::to_string(shot.frame) + ":" +
                                                       program.File(shot.name).string() + ".png"});
    }
    ASSERT_TRUE(program.Run(flags, FingerScript(first->hint, 20))) << program.output();
    for (const auto& shot : shots) {
        const auto picture = test_support::ReadPng(program.File(shot.name).string() + ".png");
        ASSERT_TRUE(picture) << shot.name << ": the program wrote no picture";
        test_support::ExpectMatchesReference(*picture, kReferences, shot.name);
    }
}

}  // namespace
}  // namespace glass::testing
