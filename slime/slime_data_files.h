#pragma once
// Where the slime's data tables live: $SQUISH_DATA_DIR when set, else the assets/data folder of
// the source tree ($SQUISH_SOURCE_DIR, or the nearest one above the running program), else
// assets/data under the working folder.
#include <filesystem>
#include <string_view>

namespace slime {

std::filesystem::path DataFile(std::string_view name);

}  // namespace slime
