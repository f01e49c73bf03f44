/*
 * Picks the game's data folder by trying candidates in order and taking the first non-empty one.
 * Folders built from the environment are taken without a check that they exist; climbed ones must
 * hold an assets/data directory. Nothing is cached, so each DataFile call repeats the search.
 */
#include "engine/scene/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path FromEnvironment(const char* variable, const char* below) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return {};
    return std::filesystem::path(value) / below;
}

// The program sits somewhere under the source tree (build/<preset>/app/squishbox), so the data
// folder is a few levels up from it (or from where it was started).
std::filesystem::path AboveOf(std::filesystem::path folder) {
    for (int up = 0; up < 6 && !folder.empty(); ++up) {
        // From /src/build/dev/app this tests app, dev, build, then /src, the fourth of at most six
        // folders.
        const std::filesystem::path candidate = folder / "assets" / "data";
        std::error_code missing;
        // With an error code, a folder that cannot be examined counts as a miss instead of
        // throwing.
        if (std::filesystem::is_directory(candidate, missing)) return candidate;
        // The root is its own parent, so climbing stops there.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

std::filesystem::path NearProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : AboveOf(program.parent_path());
}

std::filesystem::path NearWorkingFolder() {
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::filesystem::path() : AboveOf(here);
}

}  // namespace

std::filesystem::path DataFolder() {
    // The list builds all four candidates before the loop starts; their order is the priority.
    for (const std::filesystem::path& folder : {FromEnvironment("SQUISH_DATA_DIR", ""),
                                                FromEnvironment("SQUISH_SOURCE_DIR", "assets/data"),
                                                NearProgram(), NearWorkingFolder()}) {
        if (!folder.empty()) return folder;
    }
    return std::filesystem::path("assets") / "data";
}

std::filesystem::path DataFile(std::string_view name) {
    return DataFolder() / name;
}

}  // namespace engine
