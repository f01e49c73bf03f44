// squishbox: opens the game in a window, renders it with no display (--offscreen), or runs it
// headless for scripts and tests.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/command_line.h"
#include "app/driver_leaks.h"
#include "app/save_folder.h"
#include "app/startup_phases.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/gallery_folder.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_language.h"
#include "engine/scene/data_folder.h"
#include "game/game_scenes.h"
#include "platform/headless/fake_camera.h"
#include "platform/headless/fixed_screen.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_screen_sleep.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "platform/sdl/audio_sdl_mixer.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/gl_screen_reader.h"
#include "platform/sdl/reference_scene.h"
#include "platform/sdl/sdl_locale.h"
#include "platform/sdl/sdl_runner.h"
#include "platform/sdl/sdl_screen_sleep.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/sdl_vibrator.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/test_mode_ad_sdk.h"
#include "platform/sdl/v4l2_camera.h"

namespace {

constexpr const char* kProduct = "squishbox";
// With the default frame length of 1/60 s below, 600 frames make ten seconds of game time.
constexpr uint64_t kDefaultUnattendedFrames = 600;
constexpr double kDefaultFixedFrameSeconds = 1.0 / 60.0;

// The data folder of an unattended run that was given none: it goes when the run ends.
class TemporaryDataFolder {
public:
    explicit TemporaryDataFolder(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

private:
    std::filesystem::path path_;
};

bool LoadScript(const std::string& path, std::vector<engine::ScriptEvent>& out) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        engine::log::Error("The script \"" + path + "\" is a folder, not a file");
        return false;
    }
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

// How many frames the run lasts; none for a window that runs until it is closed.
std::optional<uint64_t> LastFrameCount(const app::Options& options) {
    if (options.frames) return options.frames;
    if (options.headless || options.offscreen) return kDefaultUnattendedFrames;
    return std::nullopt;
}

// A screenshot asked for past the run's last frame would silently never be taken.
bool ScreenshotsFallWithinTheRun(const app::Options& options) {
    const std::optional<uint64_t> frames = LastFrameCount(options);
    if (!frames || options.headless) return true;
    for (const app::Screenshot& s : options.screenshots) {
        if (s.frame >= *frames) {
            engine::log::Error("--screenshot " + std::to_string(s.frame) + ":" + s.path +
                               " is past the last frame of the run (" +
                               std::to_string(*frames - 1) + "); add --frames");
            return false;
        }
    }
    return true;
}

int RunHeadless(engine::World& world, const app::Options& options,
                std::vector<engine::ScriptEvent> script, engine::ScriptPlayer::OtherEvent ads) {
    if (!options.screenshots.empty()) {
        engine::log::Warning(
            "--headless draws nothing, so no screenshot is taken; use --offscreen");
    }
    engine::ScreenCaptureHost::Install(world, std::make_unique<platform::FixedScreen>(world));
    platform::HeadlessRunner runner(world, options.fixedDt.value_or(kDefaultFixedFrameSeconds));
    runner.SetScript(std::move(script));
    runner.SetOtherEventHandler(std::move(ads));
    runner.RunFrames(static_cast<int>(*LastFrameCount(options)));
    world.store().Flush();
    engine::log::Info("ran " + std::to_string(world.time().frameCount) + " frames, state " +
                      std::to_string(world.StateHash()));
    return 0;
}

int RunWithWindow(engine::World& world, platform::SdlWindow& window, const app::Options& options,
                  std::vector<engine::ScriptEvent> script, engine::ScriptPlayer::OtherEvent ads,
                  app::StartupPhases& phases) {
    auto* renderer = world.AddSystem<platform::GlRenderer>(world);
    engine::ScreenCaptureHost::Install(world, std::make_unique<platform::GlScreenReader>(world));
    if (!renderer->ready()) {
        engine::log::Error(
            "The GL driver could not build the renderer's shaders (see above); "
            "run with --headless");
        return 1;
    }
    platform::RunSettings settings;
    // Offscreen runs are for pictures and CI: repeatable frames, and an end.
    settings.fixedFrameSeconds = options.fixedDt;
    settings.frames = LastFrameCount(options);
    if (options.offscreen && !settings.fixedFrameSeconds) {
        settings.fixedFrameSeconds = kDefaultFixedFrameSeconds;
    }
    for (const app::Screenshot& s : options.screenshots)
        settings.screenshots.push_back({s.frame, s.path});
    settings.script = std::move(script);
    settings.otherEvents = std::move(ads);
    phases.Mark("renderer");
    settings.afterFirstFrame = [&phases] {
        phases.Mark("first frame");
        engine::log::Info(phases.Summary());
    };
    platform::SdlRunner runner(world, window, *renderer);
    return runner.Run(settings) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    app::StartupPhases phases;
    const app::ParseResult parsed =
        app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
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
    engine::SystemLanguage::SetSystemLocale(platform::PreferredLocale());
    engine::SystemLanguage::Force(engine::ParseLanguageCode(options.language));

    if (!ScreenshotsFallWithinTheRun(options)) return 2;
    std::vector<engine::ScriptEvent> script;
    if (!options.script.empty() && !LoadScript(options.script, script)) return 2;

    const bool unattended = options.headless || options.offscreen;
    const std::filesystem::path dataFolder = !options.dataDir.empty()
                                                 ? std::filesystem::path(options.dataDir)
                                             : unattended ? app::MakeTemporarySaveFolder(kProduct)
                                                          : app::DefaultSaveFolder(kProduct);
    // Declared before the world, so the folder goes after the store in it is closed.
    std::optional<TemporaryDataFolder> temporary;
    if (unattended && options.dataDir.empty()) {
        if (options.keepDataDir) {
            engine::log::Info("The run's data stays in " + dataFolder.string());
        } else {
            temporary.emplace(dataFolder);
        }
    }

    // Pictures go where the player asked, else to the desktop's pictures folder; an unattended
    // run that names none leaves nothing in the player's pictures.
    std::filesystem::path picturesFolder = options.picturesDir;
    if (picturesFolder.empty())
        picturesFolder = engine::ProcessEnvironment("SQUISHBOX_PICTURES_DIR").value_or("");
    std::optional<TemporaryDataFolder> temporaryPictures;
    if (picturesFolder.empty() && unattended && options.dataDir.empty()) {
        // Goes, or stays, with the temporary data folder.
        picturesFolder = dataFolder / "Pictures";
    } else if (picturesFolder.empty() && unattended) {
        picturesFolder = app::MakeTemporarySaveFolder(std::string(kProduct) + "-pictures");
        if (!options.keepDataDir) temporaryPictures.emplace(picturesFolder);
    } else if (picturesFolder.empty()) {
        picturesFolder = engine::XdgPicturesFolder();
    }

    // The window comes first and goes last: the renderer inside the world frees GL objects as
    // the world ends, and needs the context for it.
    std::unique_ptr<platform::SdlWindow> window;
    if (!options.headless) {
        std::string error;
        window = platform::SdlWindow::Open({.offscreen = options.offscreen}, error);
        if (!window) {
            engine::log::Error(error);
            return 1;
        }
        app::KeepTheGlDriverLoaded();
        phases.Mark("window");
    }

    engine::WorldConfig config;
    config.seed = options.seed;
    config.store = engine::KeyValueStore::OpenFile(dataFolder / "progress.db");
    if (window) config.screenSize = window->drawableSize();
    engine::World world(std::move(config));
    phases.Mark("world");
    // Unattended runs mix nothing but keep every voice's timing, so sounds end as they would.
    if (window && !window->offscreen()) {
        world.AddSystem<engine::AudioSystem>(platform::OpenAudioOrSilence());
        platform::InstallSdlVibrator(world);
        platform::InstallSdlUrlOpener(world);
        platform::InstallSdlScreenSleep(world);
        engine::CameraHost::Install(world, std::make_unique<platform::V4l2Camera>());
    } else {
        // One camera with a moving pattern, so a run with no device shows the booth at work.
        engine::CameraHost::Install(world, std::make_unique<platform::FakeCamera>(1, true));
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioMixer>(false));
        // Nobody watches an unattended run, and it must not change the desktop's screen saver.
        engine::ScreenSleepHost::Install(world, std::make_unique<platform::RecordingScreenSleep>());
    }
    // The scenes read the settings and reach the ad SDK as they are built.
    engine::SettingsSystem::Install(world,
                                    engine::LoadSettings(engine::DataFile("settings.default.json"),
                                                         engine::UserSettingsFile(kProduct)));
    engine::GalleryFolder::Install(world, {.pictures = picturesFolder, .staging = dataFolder});
    // Script lines "wait-ad ..." decide how the ad on screen ends.
    engine::ScriptPlayer::OtherEvent ads;
    if (window) {
        auto& sdk = platform::TestModeAdSdk::Install(world);
        ads = [&sdk](const engine::ScriptEvent& e) { sdk.OnScriptEvent(e); };
    } else {
        auto& sdk = platform::ScriptedAdSdk::Install(world);
        ads = [&sdk](const engine::ScriptEvent& e) { sdk.OnScriptEvent(e); };
    }
    phases.Mark("services");
    game::RegisterScenes(world);
    platform::RegisterReferenceScene(world);
    phases.Mark("scenes registered");

    const std::string scene =
        options.scene.empty() ? world.scenes().NameOfBuildIndex(0) : options.scene;
    if (!world.scenes().LoadSceneNow(scene)) return 2;
    phases.Mark("scene " + scene);

    if (!window) return RunHeadless(world, options, std::move(script), std::move(ads));
    return RunWithWindow(world, *window, options, std::move(script), std::move(ads), phases);
}
