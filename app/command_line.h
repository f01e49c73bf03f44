#pragma once
// The program's flags.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace app {

struct Screenshot {
    uint64_t frame;
    std::string path;
};

struct Options {
    bool headless = false;
    bool offscreen = false;
    bool help = false;
    std::string scene;        // empty: the scene with build index 0
    std::string dataDir;      // empty: the platform's data folder
    std::string picturesDir;  // empty: SQUISHBOX_PICTURES_DIR, else the platform's
    // An unattended run without --data-dir works in a temporary folder, removed at exit unless
    // this is set.
    bool keepDataDir = false;
    uint64_t seed = 1;
    std::optional<double> fixedDt;   // seconds per frame; headless runs default to 1/60
    std::optional<uint64_t> frames;  // stop after this many frames
    std::string script;
    std::vector<Screenshot> screenshots;
    std::string language;  // "en", "ru" or empty for the system's
    engine::LogLevel logLevel = engine::LogLevel::Info;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
