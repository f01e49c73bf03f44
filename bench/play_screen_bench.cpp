// One whole headless frame of the main scene on the play screen: the 16,000-vertex slime
// squished by four fingers, the touch coins, floating pickups and decorations, the bonus stars
// and the UI, as World::Step runs them. The goal is a median under 1 ms and no allocation in a
// steady frame.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <memory>

#include "bench/frame_times.h"
#include "catalogue/zod_select.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/scene/data_folder.h"
#include "game/game_scenes.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"

namespace {

void BM_PlayScreenFrame(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioMixer>(false));
    engine::SettingsSystem::Install(
        world, engine::LoadSettings(engine::DataFile("settings.default.json"), {},
                                    [](std::string_view) { return std::nullopt; }));
    platform::ScriptedAdSdk::Install(world);
    game::RegisterScenes(world);
    world.scenes().LoadSceneNow(game::kMainScene);
    platform::HeadlessRunner runner(world);
    runner.RunFrames(1);
    // The program opens on the selection screen; the play screen opens on the slime picked there.
    catalogue::ZodSelect* select = catalogue::ZodSelect::Instance();
    if (!select) {
        state.SkipWithError("the main scene has no selection screen");
        return;
    }
    select->LoadGame();
    runner.RunFrames(5);
    auto* items = slime::SwimmingObjectsController::Instance();
    items->SetItem(0, false);
    items->CreateObjects(10);
    items->SetItem(-15, true);
    items->CreateObjects(20);
    // Four fingers on the slime, a quarter of the way out from its middle.
    const glm::vec2 middle(360, 640);
    const glm::vec2 corners[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (int f = 0; f < 4; ++f)
        world.input().PointerDown(f, middle + corners[f] * glm::vec2(90, 100));
    runner.RunFrames(30);
    int frame = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        const float wobble = static_cast<float>(frame++ % 60) * 0.5f;
        for (int f = 0; f < 4; ++f) {
            world.input().PointerMove(f,
                                      middle + corners[f] * glm::vec2(90 + wobble, 100 + wobble));
        }
        frames.Time([&] { runner.RunFrame(); });
    }
    frames.Report(state);
    state.counters["touching"] = slime::ZodGame::Instance()->isTouch;
}
BENCHMARK(BM_PlayScreenFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
