/*
 * Checks what the program makes of its command line, in two ways. The first test calls
 * app::ParseCommandLine directly and reads the error and the options it returns. The others start
 * the program through test_support::ProgramRun, take the result of Run as success or failure, and
 * look for a fragment of the expected message in output(), or count what the run left on disk.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace {

TEST(CommandLine, FramesOutsideWhatARunCanCountAreRefused) {
    // The interesting values sit at the edge of a 32-bit int: 2147483647 is the largest it holds,
    // and 4294967396 is 2^32 + 100, which cut to 32 bits would pass for 100.
    const struct {
        const char* value;
        bool accepted;
    } cases[] = {{"0", true},           {"120", true}, {"2147483647", true}, {"2147483648", false},
                 {"4294967396", false}, {"-1", false}, {"12x", false}};
    for (const auto& c : cases) {
        const app::ParseResult r = app::ParseCommandLine({"--frames", c.value});
        EXPECT_EQ(r.error.empty(), c.accepted) << c.value << ": " << r.error;
        // The frame count is read for accepted values alone, since a refused one need not have set
        // it.
        if (c.accepted) {
            EXPECT_EQ(*r.options.frames, std::stoull(c.value));
        }
    }
}

// These go through the program itself: what a person sees is its exit status and its words.
// A count past the int the run keeps its frames in once wrapped to 0 and to 100 frames.
TEST(CommandLine, TheProgramRefusesFramesPastWhatItCounts) {
    for (const char* value : {"2147483648", "4294967396"}) {
        SCOPED_TRACE(value);
        test_support::ProgramRun run;
        EXPECT_FALSE(run.Run({"--headless", "--frames", value}));
        EXPECT_NE(run.output().find(std::string("--frames needs a whole number from 0 to "
                                                "2147483647, not \"") +
                                    value + "\""),
                  std::string::npos)
            << run.output();
    }
}

TEST(CommandLine, AScriptThatIsAFolderIsAClearError) {
    test_support::ProgramRun run;
    const std::string folder = run.dataFolder().string();
    EXPECT_FALSE(run.Run({"--headless", "--frames", "3", "--script", folder}));
    EXPECT_NE(run.output().find("is a folder, not a file"), std::string::npos) << run.output();
}

TEST(CommandLine, AScreenshotPastTheLastFrameIsAClearError) {
    test_support::ProgramRun run;
    const std::string picture = run.File("late.png").string();
    // Frames are counted from 0, so a run of 10 has frames 0 to 9 and 10 is the first one past the
    // end.
    EXPECT_FALSE(run.Run({"--offscreen", "--frames", "10", "--screenshot", "10:" + picture}));
    EXPECT_NE(run.output().find("is past the last frame of the run (9)"), std::string::npos)
        << run.output();
}

TEST(CommandLine, AnUnattendedRunLeavesNoTemporaryDataBehindUnlessAsked) {
    test_support::ProgramRun run;
    run.passDataFolder = false;
    const std::filesystem::path tmp = run.File("tmp");
    std::filesystem::create_directories(tmp);
    // TMPDIR points at an empty folder of the test's own, so whatever is counted there was left by
    // these runs.
    const test_support::ScopedEnvironment own("TMPDIR", tmp.string());
    // Counts the direct entries of the folder; a default-made directory_iterator is the end.
    const auto left = [&] {
        return std::distance(std::filesystem::directory_iterator(tmp),
                             std::filesystem::directory_iterator());
    };
    ASSERT_TRUE(run.Run({"--headless", "--frames", "3"}));
    EXPECT_EQ(left(), 0);
    ASSERT_TRUE(run.Run({"--headless", "--frames", "3", "--keep-data-dir"}));
    // Both runs share the folder, so this 1 belongs to the second run because the first was seen
    // to leave 0.
    EXPECT_EQ(left(), 1);
}

}  // namespace
