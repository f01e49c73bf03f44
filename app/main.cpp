// squishbox: opens the game in a window, or runs it headless for scripts and tests.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/game_scenes.h"
#include "platform/headless/headless_runner.h"

namespace {

constexpr const char* kProduct = "squishbox";
constexpr uint64_t kDefaultHeadlessFrames = 600;

bool LoadScript(const std::string& path, std::vector<engine::ScriptEvent>& out) {
    std::ifstream file(path);
    if (!file) {
        engine::log::Error("Cannot read the script \"" + path + "\"");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    engine::InputScript script = engine::ParseInputScript(text.str());
    for (const std::string& e : script.errors) engine::log::Error(path + ": " + e);
    if (!script.errors.empty()) return false;
    out = std::move(script.events);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "squishbox: %s\n%s", parsed.error.c_str(), app::UsageText());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    engine::log::SetLevel(options.logLevel);

    const std::filesystem::path dataFolder =
        !options.dataDir.empty() ? std::filesystem::path(options.dataDir)
        : options.headless      ? app::MakeTemporaryDataFolder(kProduct)
                                : app::DefaultDataFolder(kProduct);

    std::vector<engine::ScriptEvent> script;
    if (!options.script.empty() && !LoadScript(options.script, script)) return 2;

    engine::WorldConfig config;
    config.seed = options.seed;
    config.store = engine::KeyValueStore::OpenFile(dataFolder / "progress.db");
    engine::World world(std::move(config));
    game::RegisterScenes(world);

    const std::string scene =
        options.scene.empty() ? world.scenes().NameOfBuildIndex(0) : options.scene;
    if (!world.scenes().LoadSceneNow(scene)) return 2;

    if (!options.headless) {
        engine::log::Error("This build has no window yet; run with --headless");
        return 1;
    }
    if (!options.screenshots.empty()) {
        engine::log::Warning("--headless draws nothing, so no screenshot is taken");
    }
    platform::HeadlessRunner runner(world, options.fixedDt.value_or(1.0 / 60.0));
    runner.SetScript(std::move(script));
    runner.RunFrames(static_cast<int>(options.frames.value_or(kDefaultHeadlessFrames)));
    world.store().Flush();
    engine::log::Info("ran " + std::to_string(world.time().frameCount) + " frames, state " +
                      std::to_string(world.StateHash()));
    return 0;
}
