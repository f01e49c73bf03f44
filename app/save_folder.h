#pragma once
#include <filesystem>
#include <string_view>

namespace app {

// $XDG_DATA_HOME/<product>, else ~/.local/share/<product>.
std::filesystem::path DefaultSaveFolder(std::string_view product);
// A fresh folder under the system's temporary folder, for runs that must leave nothing behind.
std::filesystem::path MakeTemporarySaveFolder(std::string_view product);

}  // namespace app
