// The selection screen's largest page in the main scene as the program builds it: filled for the
// first time (every icon painted), and opened again with its icons held. Goal: the first fill
// under 16 ms, a reopening under 2 ms. Each reports the buttons filled, the pictures made and the
// bytes of icons still held once the page is let go.
#include <benchmark/benchmark.h>

#include "catalogue/optim_select.h"
#include "catalogue/zod_select.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/data_folder.h"
#include "game/game_scenes.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_ad_sdk.h"

namespace {

struct CatalogueScene {
    CatalogueScene() : runner(world) {
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioMixer>(false));
        engine::SettingsSystem::Install(
            world, engine::LoadSettings(engine::DataFile("settings.default.json"), {},
                                        [](std::string_view) { return std::nullopt; }));
        platform::ScriptedAdSdk::Install(world);
        game::RegisterScenes(world);
        world.scenes().LoadSceneNow(game::kMainScene);
        runner.RunFrames(3);
        catalogue::ZodSelect* select = catalogue::ZodSelect::Instance();
        for (const auto& group : select->innerTabsSettings) {
            for (const auto& tab : group.innerTab) {
                auto* loader = dynamic_cast<catalogue::Optim_Select*>(tab.optimSelectInfo.get());
                if (loader && (!page || loader->info.size() > page->info.size())) page = loader;
            }
        }
        // Open, so the loader's routines and layout run as on screen.
        page->gameObject().SetActive(true);
        page->gameObject().parent()->SetActive(true);
    }
    // The page's icons let go, as when its panel closes, and released.
    void LetGo() {
        page->Unload();
        world.resources().UnloadUnused();
    }
    // Bytes of this page's icons that are still in memory.
    int64_t HeldBytes() {
        int64_t bytes = 0;
        for (const auto& info : page->info) {
            const std::string path = page->resourceSpritesPath + info.nameSprite;
            if (!world.resources().IsLoaded(path)) continue;
            const auto sprite = world.resources().Load<engine::Sprite>(path);
            bytes += int64_t(sprite->texture()->width()) * sprite->texture()->height() * 4;
        }
        return bytes;
    }

    engine::World world;
    platform::HeadlessRunner runner;
    catalogue::Optim_Select* page = nullptr;
};

void Report(benchmark::State& state, CatalogueScene& scene, int made) {
    state.counters["buttons_filled"] = scene.page->lastFill().buttonsFilled;
    state.counters["pictures_made"] = made;
    scene.LetGo();
    state.counters["bytes_held_after_unload"] = double(scene.HeldBytes());
}

void BM_CataloguePageFirstFill(benchmark::State& state) {
    CatalogueScene scene;
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.LetGo();
        state.ResumeTiming();
        scene.page->Load();
        made = scene.page->lastFill().picturesMade;
    }
    Report(state, scene, made);
}
BENCHMARK(BM_CataloguePageFirstFill)->Unit(benchmark::kMillisecond);

void BM_CataloguePageReopen(benchmark::State& state) {
    CatalogueScene scene;
    scene.page->Load();
    int made = 0;
    for (auto _ : state) {
        scene.page->Load();
        made = scene.page->lastFill().picturesMade;
    }
    Report(state, scene, made);
}
BENCHMARK(BM_CataloguePageReopen)->Unit(benchmark::kMillisecond);

}  // namespace
