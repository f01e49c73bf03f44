/*
 * Picks the folder for a run's data: a lasting one worked out from the environment, which is only
 * named here, or a temporary one with a random number in its name, which is also created.
 */
#include "app/save_folder.h"

#include <cstdlib>
#include <random>
#include <string>

namespace app {

std::filesystem::path DefaultSaveFolder(std::string_view product) {
    // A relative XDG_DATA_HOME is passed over as if unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / product;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / product;
    }
    return std::filesystem::current_path() / std::string(product);
}

std::filesystem::path MakeTemporarySaveFolder(std::string_view product) {
    std::random_device entropy;
    const auto folder = std::filesystem::temp_directory_path() /
                        (std::string(product) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace app
