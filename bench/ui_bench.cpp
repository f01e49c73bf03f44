// Costs of the UI's per-frame work: routing touches over a screen of buttons, and laying out a
// label's text with the real font.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_router.h"
#include "platform/headless/headless_runner.h"

namespace {

// A catalogue page: a grid of buttons, one finger sliding over it.
void BM_RouteTouchOverButtons(benchmark::State& state) {
    engine::World world;
    engine::Object* rootObject = world.CreateObject("UI");
    rootObject->AddComponent<engine::UIRoot>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Object* o = world.CreateObject("Button", rootObject);
        o->transform().SetLocalPosition({40.0f + 80.0f * (i % 9), 40.0f + 80.0f * (i / 9), 0});
        o->AddComponent<engine::Widget>()->size = {70, 70};
        o->AddComponent<engine::HitArea>();
        o->AddComponent<engine::Button>();
    }
    platform::HeadlessRunner runner(world);
    world.input().PointerDown(0, {10, 10});
    float x = 10;
    for (auto _ : state) {
        x = x > 700 ? 10 : x + 3;
        world.input().PointerMove(0, {x, 300});
        runner.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RouteTouchOverButtons)->Arg(50)->Arg(400);

void BM_WrapParagraph(benchmark::State& state) {
    const auto& font = *engine::Font::Default();
    engine::TextLayoutSettings settings;
    settings.fontSize = 28;
    settings.wrapWidth = 500;
    const std::string text =
        "Смотри рекламу и получи 2000 монет! Watch a video and get 2000 coins, then open the "
        "next slime in the catalogue.";
    for (auto _ : state) benchmark::DoNotOptimize(engine::LayoutText(font, text, settings));
}
BENCHMARK(BM_WrapParagraph);

}  // namespace
