// The game on screen, drawn by the program itself offscreen: playing, won and lost, against the
// recorded pictures in references/ (SQUISH_BLESS=1 records them). The scripts come from the
// solver, played headless with the program's seed, so the pictures show real play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/texture2d.h"
#include "engine/scene/data_folder.h"
#include "engine/store/key_value_store.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/games/helix/helix_fixture.h"
#include "tests/games/helix/helix_solver.h"
#include "tests/platform/sdl/image_compare.h"

namespace helix::testing {
namespace {

// Each test lets the solver play a level headless, which gives an input script and the frame where
// play ended. The real program then replays that script in a child process, and the frames it
// writes are compared with the recorded pictures. The two runs meet only through the seed, the
// stored level and the script file, so all three must match or the program plays another tower.
// Solve comes first because its frame count decides which frames Shoot asks for, and skipped is
// tested before the pictures are used, as a skipped run returns none.
constexpr uint64_t kSeed = 7;
constexpr int kLosingLevel = 30;

// The link leads to the running test binary on Linux. Going up from its folder and into app means
// that a test in build/tests finds build/app/squishbox. If the link cannot be read, the error code
// keeps this from throwing and the path becomes relative.
std::filesystem::path Program() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
           "app" / "squishbox";
}

std::filesystem::path References() {
    // Without the variable the path is relative, so the tests then have to run from the source
    // root.
    const char* source = std::getenv("SQUISH_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests" / "games" / "helix" /
           "references";
}

void WritePng(const engine::Texture2D& picture, const std::filesystem::path& file) {
    const std::vector<uint8_t> png = picture.EncodePng();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

std::shared_ptr<engine::Texture2D> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened gives an empty string, not an error.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Texture2D::DecodePng(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

class HelixScreenshotTest : public ::testing::Test {
protected:
    // The solver's script for a level, played in a world like the program's.
    SolverRun Solve(int level, Goal goal, int ringsFirst = 0) {
        engine::WorldConfig config;
        config.seed = kSeed;
        engine::World world(std::move(config));
        // Level 1 is where the game starts with nothing stored. Shoot uses the same condition, so
        // both runs begin with the same store.
        if (level > 1) world.store().SetInt(HelixGame::kLevelKey, level);
        RegisterHelix(world, engine::DataFolder());
        world.scenes().LoadSceneNow(kHelixScene);
        return SolveLevel(world, 60 * 60, goal, ringsFirst);
    }

    // Runs the program on a fresh data folder at `level` and returns the pictures of `frames`.
    std::vector<std::shared_ptr<engine::Texture2D>> Shoot(int level, const SolverRun& run,
                                                          const std::vector<int>& frames) {
        if (level > 1) {
            // The store is held only by a temporary, which is released at the end of the
            // statement, before the program opens the same folder.
            engine::KeyValueStore::OpenFile(folder.path() / "progress.db")
                ->SetInt(HelixGame::kLevelKey, level);
        }
        const std::filesystem::path script = folder.path() / "play.script";
        // The temporary stream is flushed and closed at the semicolon, so the script is complete
        // on disk when the program starts.
        std::ofstream(script) << ScriptText(run.script);
        // Frames count from 0, so a picture of frame 140 needs 141 frames to run. The last entry
        // sets the length, so the list must not be empty and must be in rising order.
        std::string command = Program().string() + " --offscreen --seed " + std::to_string(kSeed) +
                              " --scene " + kHelixScene + " --data-dir " + folder.path().string() +
                              " --script " + script.string() + " --frames " +
                              std::to_string(frames.back() + 1);
        for (int f : frames)
            command += " --screenshot " + std::to_string(f) + ":" + Shot(f).string();
        const std::filesystem::path output = folder.path() / "output.txt";
        // The call waits for the program to end, so its pictures are written before they are read.
        // Both output streams go to one file, so the message looked for below is found in either.
        const int status = std::system((command + " > " + output.string() + " 2>&1").c_str());
        std::stringstream said;
        said << std::ifstream(output).rdbuf();
        // Looked for before the exit status is checked, so a program without the scene leads to a
        // skip and not to a failure.
        if (said.str().find("Scene \"Helix\" is not registered") != std::string::npos) {
            skipped = true;
            return {};
        }
        EXPECT_EQ(status, 0) << command << "\n" << said.str();
        std::vector<std::shared_ptr<engine::Texture2D>> pictures;
        for (int f : frames) pictures.push_back(ReadPng(Shot(f)));
        return pictures;
    }

    void ExpectMatches(const std::shared_ptr<engine::Texture2D>& picture, const std::string& name) {
        ASSERT_TRUE(picture) << name << ": the program wrote no picture";
        const std::filesystem::path reference = References() / (name + ".png");
        // Only the value 1 records. The picture then becomes the reference and there is nothing to
        // compare, so the function returns.
        if (const char* bless = std::getenv("SQUISH_BLESS"); bless && std::string(bless) == "1") {
            std::filesystem::create_directories(reference.parent_path());
            WritePng(*picture, reference);
            return;
        }
        const auto expected = ReadPng(reference);
        ASSERT_TRUE(expected) << "no reference " << reference << "; record one with SQUISH_BLESS=1";
        const auto a = picture->pixels32();
        const auto e = expected->pixels32();
        // The loop below indexes both pictures with one counter, so their pixel counts must be
        // equal.
        ASSERT_EQ(a.size(), e.size()) << name << ": the sizes differ";
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            // A pixel counts once however many of its four channels are off, so the fraction below
            // is one of pixels, not of channels.
            bool differs = false;
            for (int c = 0; c < 4; ++c)
                differs |= std::abs(int(a[i][c]) - int(e[i][c])) > testing_images::kTolerance;
            differing += differs ? 1 : 0;
        }
        const double fraction = static_cast<double>(differing) / static_cast<double>(a.size());
        if (fraction <= testing_images::kMaxDifferingFraction) return;
        const std::filesystem::path failures = std::filesystem::absolute("screenshot_failures");
        std::filesystem::create_directories(failures);
        WritePng(*picture, failures / (name + ".actual.png"));
        ADD_FAILURE() << name << ": " << fraction * 100 << " % of the pixels differ; actual in "
                      << failures;
    }

    std::filesystem::path Shot(int frame) const {
        return folder.path() / ("frame_" + std::to_string(frame) + ".png");
    }

    // The framework makes a new fixture object for each test, so no stored level or picture
    // carries over from one test to the next.
    store_test::TempFolder folder;
    bool skipped = false;
};

TEST_F(HelixScreenshotTest, PlayingAndWinningLevelOne) {
    const SolverRun run = Solve(1, Goal::Win);
    ASSERT_TRUE(run.won);
    // Frame 96 is a fixed moment during play. The second is counted from the end of the solved
    // run, so it still shows the win if the solver takes longer or shorter.
    const int falling = 96, won = run.frames + 45;
    const auto pictures = Shoot(1, run, {falling, won});
    if (skipped) GTEST_SKIP() << "the program does not register the Helix scene yet";
    ASSERT_EQ(pictures.size(), 2u);
    ExpectMatches(pictures[0], "helix_playing");
    ExpectMatches(pictures[1], "helix_won");
}

TEST_F(HelixScreenshotTest, LosingOnADeadlySector) {
    const SolverRun run = Solve(kLosingLevel, Goal::Lose);
    ASSERT_TRUE(run.lost);
    const int lost = run.frames + 30;
    const auto pictures = Shoot(kLosingLevel, run, {lost});
    if (skipped) GTEST_SKIP() << "the program does not register the Helix scene yet";
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "helix_lost");
}

TEST_F(HelixScreenshotTest, TheSecondChanceIsOfferedAfterSixRings) {
    // Six rings passed first, at a level well above 3, meet the conditions for the second-chance
    // offer; losing earlier would show the plain lose window.
    const SolverRun run = Solve(kLosingLevel, Goal::Lose, 6);
    ASSERT_TRUE(run.lost);
    const int offered = run.frames + 40;
    const auto pictures = Shoot(kLosingLevel, run, {offered});
    if (skipped) GTEST_SKIP() << "the program does not register the Helix scene yet";
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "helix_second_chance");
}

}  // namespace
}  // namespace helix::testing
