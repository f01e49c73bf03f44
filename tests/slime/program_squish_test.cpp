// The program from an empty data folder: one finger held on the slime for ten seconds ends with
// the touch coins of the schedule, plus 10 for every coin pickup it pressed, in the save file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/key_value_store.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/slime/touch_coin_schedule.h"

namespace {

std::filesystem::path Program() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
           "app" / "squishbox";
}

int Occurrences(const std::string& text, const std::string& line) {
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ProgramSquish, TenSecondsOnTheSlimeEndInTheSaveFile) {
    store_test::TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path script = folder.path() / "squish.script";
    // The middle of the slime in the default 720 x 1280 window, held from frame 20 to frame 620.
    std::ofstream(script) << "20 down 0 360 640\n620 up 0 360 640\n";
    const std::filesystem::path output = folder.path() / "output.txt";
    const std::string command = Program().string() +
                                " --headless --fixed-dt 0.016666667 --seed 1 --frames 700"
                                " --data-dir " +
                                data.string() + " --script " + script.string() + " > " +
                                output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream said;
    said << std::ifstream(output).rdbuf();
    ASSERT_EQ(status, 0) << said.str();

    // Held from the frame it comes down to the frame it lifts, both included.
    const int touchCoins = touch_coins::ScheduledTouchCoins(601);
    const int pickupCoins = 10 * Occurrences(said.str(), "Coin picked up on the slime: +10 coins");
    auto save = engine::KeyValueStore::OpenFile(data / "progress.db");
    EXPECT_EQ(save->GetInt("shopcurrency", -1), 300 + touchCoins + pickupCoins) << said.str();
}

}  // namespace
