// One whole headless frame of the main scene in the maker's third stage: 300 mini decorations
// riding the 16,000-vertex slime while a finger kneads it, with the bar, the spring and the UI,
// as World::Step runs them. The goal is a median under 1 ms; the decorations that moved on the
// timed frames show the work was done.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "bench/frame_times.h"
#include "catalogue/make_tab.h"
#include "catalogue/mode4_button.h"
#include "catalogue/optim_make.h"
#include "catalogue/slime_maker.h"
#include "catalogue/zod_select.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/scene/data_folder.h"
#include "game/game_scenes.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "slime/swimming_objects_controller.h"

namespace {

void Choose(const std::vector<engine::Handle<catalogue::MakeTab>>& tabs, int tab, int num) {
    tabs.at(size_t(tab))->OnPress();
    for (const auto& button : tabs[size_t(tab)]->optim_Make->sceneObjects) {
        auto* option = dynamic_cast<catalogue::OptimPref_Make*>(button.get());
        if (option && option->gameObject().activeSelf() && option->mode4Button->NUM == num) {
            option->mode4Button->OnPress();
            return;
        }
    }
}

std::vector<glm::vec3> Positions(const engine::Object& parent) {
    std::vector<glm::vec3> positions;
    for (size_t i = 0; i < parent.childCount(); ++i) {
        positions.push_back(parent.child(i)->transform().position());
    }
    return positions;
}

void BM_MakerStageThreeFrame(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioMixer>(false));
    engine::SettingsSystem::Install(
        world, engine::LoadSettings(engine::DataFile("settings.default.json"), {},
                                    [](std::string_view) { return std::nullopt; }));
    platform::ScriptedAdSdk::Install(world);
    game::RegisterScenes(world);
    world.scenes().LoadSceneNow(game::kMainScene);
    platform::HeadlessRunner runner(world);
    runner.RunFrames(5);
    auto* select = catalogue::ZodSelect::Instance();
    auto* maker = catalogue::SlimeMaker::Instance();
    select->ShowSelect_04();
    select->OpenMaker();
    maker->speedProgressFill_Base = 1;
    Choose(maker->tabs_textures, 0, 0);
    runner.RunFrames(70);
    Choose(maker->tabs_colors, 0, 4);
    runner.RunFrames(70);
    Choose(maker->tabs_items, 1, -12);
    // The bar stands just short of full, so every frame is a stage-3 frame with all 300 made.
    maker->speedProgressFill_Base = 0;
    maker->speedProgressFill_Touch = 0;
    maker->SetProgress(299.5f / 300);
    auto* items = slime::SwimmingObjectsController::Instance();
    items->CreateObjects(1);
    const glm::vec2 finger(360, 760);
    world.input().PointerDown(0, finger);
    runner.RunFrames(30);
    const engine::Object& decorations = *items->parent2dItems;
    int frame = 0;
    double moved = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        const float wobble = static_cast<float>(frame++ % 60) * 1.5f;
        world.input().PointerMove(0, finger + glm::vec2(wobble, -wobble));
        const std::vector<glm::vec3> before = Positions(decorations);
        frames.Time([&] { runner.RunFrame(); });
        const std::vector<glm::vec3> after = Positions(decorations);
        for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
            moved += glm::distance(before[i], after[i]) > 1e-5f ? 1 : 0;
        }
    }
    frames.Report(state);
    state.counters["decorations"] = static_cast<double>(decorations.childCount());
    state.counters["moved_per_frame"] = moved / static_cast<double>(std::max(frame, 1));
    state.counters["stage"] = static_cast<double>(maker->stage);
}
BENCHMARK(BM_MakerStageThreeFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
