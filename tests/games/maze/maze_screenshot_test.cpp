// The maze on screen, drawn by the program itself offscreen and opened from the main scene as a
// player opens it: level 1 half painted and won, and the tallest level the game ships, half
// painted, against the recorded pictures in references/ (SQUISH_BLESS=1 records them). The rolls
// come from the solver.
#include <gtest/gtest.h>

#include "engine/render/texture2d.h"
#include "games/common/mini_game_kinds.h"
#include "games/maze/amaze_level_controller.h"
#include "tests/games/maze/maze_script.h"
#include "tests/games/maze/shipped_levels.h"
#include "tests/support/image_compare.h"
#include "tests/support/program_run.h"

namespace maze::testing {
namespace {

constexpr const char* kReferences = "tests/games/maze/references";
// The selection screen's games tab, and the maze's card on its list.
constexpr int kGamesTabX = 651, kGamesTabY = 1018;
constexpr int kMazeButtonX = 592, kMazeButtonY = 590;
constexpr int kOpenFrames = 40;

class MazeScreenshotTest : public ::testing::Test {
protected:
    // Opens the maze from the main scene and plays the first `rolls` rolls of `level`'s proof.
    MazeScript Play(const LevelTemplate& level, size_t rolls) {
        MazeScript script;
        script.Tap(3, kGamesTabX, kGamesTabY);
        script.Tap(8, kMazeButtonX, kMazeButtonY);
        script.nextFrame = kOpenFrames;
        const std::vector<Vec2>& proof = ProofOf(level.number).rolls;
        script.Rolls(level.grid(), level.start(),
                     std::vector<Vec2>(proof.begin(), proof.begin() + static_cast<long>(rolls)));
        return script;
    }

    // The program's pictures of `frames` for the script.
    std::vector<std::shared_ptr<engine::Texture2D>> Shoot(const MazeScript& script,
                                                          const std::vector<int>& frames) {
        std::vector<std::string> flags = {"--offscreen", "--seed", "1", "--frames",
                                          std::to_string(frames.back() + 1)};
        for (int f : frames) {
            flags.insert(flags.end(), {"--screenshot", std::to_string(f) + ":" + Shot(f).string()});
        }
        EXPECT_TRUE(program.Run(flags, script.text));
        std::vector<std::shared_ptr<engine::Texture2D>> pictures;
        for (int f : frames) pictures.push_back(test_support::ReadPng(Shot(f)));
        return pictures;
    }

    void ExpectMatches(const std::shared_ptr<engine::Texture2D>& picture, const std::string& name) {
        ASSERT_TRUE(picture) << name << ": the program wrote no picture";
        test_support::ExpectMatchesReference(*picture, kReferences, name);
    }

    std::filesystem::path Shot(int frame) const {
        return program.File("frame_" + std::to_string(frame) + ".png");
    }

    test_support::ProgramRun program;
};

TEST_F(MazeScreenshotTest, LevelOneHalfPaintedAndWon) {
    const LevelTemplate& level = *ShippedLevels().Find(1);
    const size_t rolls = ProofOf(1).rolls.size();
    MazeScript script = Play(level, rolls / 2);
    const int halfway = script.nextFrame;
    script = Play(level, rolls);
    const int won = script.nextFrame + 50;
    const auto pictures = Shoot(script, {halfway, won});
    ASSERT_EQ(pictures.size(), 2u);
    ExpectMatches(pictures[0], "maze_playing");
    ExpectMatches(pictures[1], "maze_won");
}

TEST_F(MazeScreenshotTest, TheTallestLevelHalfPainted) {
    const LevelTemplate* tallest = nullptr;
    for (const LevelTemplate& level : ShippedLevels().levels) {
        if (!tallest || level.sizeY * tallest->sizeX > tallest->sizeY * level.sizeX)
            tallest = &level;
    }
    ASSERT_NE(tallest, nullptr);
    ASSERT_GE(tallest->number, 50) << "the tallest levels are in the random pool";
    {
        auto save = program.OpenSave();
        save->SetInt(minigame::KindsOf(minigame::MiniGameId::Amaze).levelKey, 51);
        save->SetInt(Amaze_LevelController::kRandomLevelKey, tallest->number);
    }
    const MazeScript script = Play(*tallest, ProofOf(tallest->number).rolls.size() / 2);
    const auto pictures = Shoot(script, {script.nextFrame});
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "maze_tallest");
}

}  // namespace
}  // namespace maze::testing
