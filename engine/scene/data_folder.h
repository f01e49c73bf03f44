#pragma once
// Where the game's data tables (assets/data) are: $SQUISH_DATA_DIR when set, else the assets/data
// folder of the source tree ($SQUISH_SOURCE_DIR, or the nearest one above the running program or
// the working folder), else assets/data under the working folder.
#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path DataFolder();
std::filesystem::path DataFile(std::string_view name);

}  // namespace engine
