#pragma once
// Files for tests: a fresh temporary folder per test, whole-file reads and writes, and the
// source tree (for shipped tables and recorded references).
#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// A fresh folder under the system's temporary folder, removed with everything in it. Each one
// has a unique name, so tests running at once (in other worktrees too) never share one.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The whole file as bytes; "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Replaces the file's content; false when it cannot be written.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A path in the source tree this test program was built from.
std::filesystem::path SourcePath(std::string_view relative);

}  // namespace test_support
