/*
 * Builds the path of a data file from the first folder source that yields one: two environment
 * variables, a search upward from the program, then a path relative to the working directory.
 * Environment folders are used without checking that they exist.
 */
#include "slime/slime_data_files.h"

#include <cstdlib>
#include <system_error>

namespace slime {
namespace {

std::filesystem::path FromEnvironment(const char* variable, const char* below) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset, so the next source gets its turn.
    if (!value || !*value) return {};
    return std::filesystem::path(value) / below;
}

// The program sits somewhere under the source tree (build/<preset>/app/squishbox), so the data
// folder is a few levels up from it.
std::filesystem::path NearProgram() {
    std::error_code error;
    std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return {};
    // Looks in the program's own folder and at most five parents.
    for (int up = 0; up < 6 && !folder.empty(); ++up) {
        const std::filesystem::path candidate = folder / "assets" / "data";
        std::error_code missing;
        if (std::filesystem::is_directory(candidate, missing)) return candidate;
        // The root is its own parent, so the climb ends there.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

}  // namespace

std::filesystem::path DataFile(std::string_view name) {
    for (const std::filesystem::path& folder :
         {FromEnvironment("SQUISH_DATA_DIR", ""),
          FromEnvironment("SQUISH_SOURCE_DIR", "assets/data"), NearProgram()}) {
        if (!folder.empty()) return folder / name;
    }
    return std::filesystem::path("assets") / "data" / name;
}

}  // namespace slime
