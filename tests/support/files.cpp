/*
 * Makes and removes a test's temporary folder, and reads and writes whole files in binary mode so
 * that their bytes pass through unchanged.
 */
#include "tests/support/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace test_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "squish-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, and the real path is in it
    // only on success.
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    } else {
        ADD_FAILURE() << "no temporary folder could be made from " << pattern;
    }
}

TempFolder::~TempFolder() {
    // The error_code overload reports failures without throwing, which a destructor must not do.
    // An empty path means no folder was made.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::filesystem::path SourcePath(std::string_view relative) {
    return std::filesystem::path(SQUISH_SOURCE_FOLDER) / relative;
}

}  // namespace test_support
