// The program from an empty data folder: a script opens the video reward dialog from the top bar,
// confirms it and lets the test ad run to the end; the save file then holds the start balance
// plus the video reward.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/key_value_store.h"
#include "tests/engine/store/temp_folder.h"

namespace {

std::filesystem::path Program() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
           "app" / "squishbox";
}

// Pixels of the default 720 × 1280 window: the coin video button of the top bar, then the
// dialog's WATCH button.
constexpr const char* kScript = R"(30 tap 605 1220
45 tap 360 420
70 wait-ad complete
)";

TEST(ProgramVideoReward, ScriptedVideoRewardEndsInTheSaveFile) {
    store_test::TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path script = folder.path() / "video.script";
    std::ofstream(script) << kScript;
    const std::filesystem::path output = folder.path() / "output.txt";
    const std::string command =
        Program().string() + " --headless --fixed-dt 0.0166667 --seed 1 --frames 200 --data-dir " +
        data.string() + " --script " + script.string() + " > " + output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream said;
    said << std::ifstream(output).rdbuf();
    ASSERT_EQ(status, 0) << said.str();

    auto save = engine::KeyValueStore::OpenFile(data / "progress.db");
    // The main scene's start balance (300) and one video reward (2000).
    EXPECT_EQ(save->GetInt("shopcurrency", -1), 300 + 2000) << said.str();
    EXPECT_TRUE(save->HasKey("timebaseditem_2")) << "the button's cooldown started";
}

}  // namespace
