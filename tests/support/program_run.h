#pragma once
// The program itself (`squishbox` of this build) run in a child process on a data folder of its
// own, with an input script, and the save it leaves read back through the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/key_value_store.h"
#include "tests/support/files.h"

namespace test_support {

// Sets an environment variable (for the program runs started meanwhile) and puts back what it
// was when it goes away.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

class ProgramRun {
public:
    // Makes the run's folder with an empty data folder in it.
    ProgramRun();

    // Off: the run is given no --data-dir and picks its own folder, as a person's run does.
    bool passDataFolder = true;

    // Runs `squishbox --data-dir <dataFolder> [--script <file with script>] flags...` and waits
    // for it to end. Fails, with what the program said, when it cannot be started or does not
    // end with status 0.
    ::testing::AssertionResult Run(const std::vector<std::string>& flags,
                                   std::string_view script = {});

    // What the program wrote to its standard output and error in the last run.
    const std::string& output() const { return output_; }

    const std::filesystem::path& dataFolder() const { return data_; }
    // A file of the run's own folder, beside the data folder, e.g. for screenshots.
    std::filesystem::path File(std::string_view name) const { return folder_ / name; }

    // The save in the data folder, opened as the game opens it; a test may also prepare it
    // before a run (it is written when the store is closed).
    std::unique_ptr<engine::KeyValueStore> OpenSave() const;

private:
    TempFolder folder_;
    std::filesystem::path data_;
    std::string output_;
};

}  // namespace test_support
