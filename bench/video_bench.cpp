// The promotion video's cost per frame: decoding one frame of the game's clip and converting it
// to RGBA, the work the player's thread does for every frame it shows. The median is the figure
// (goal: under 2 ms); the frames decoded and a checksum of their pixels prove the work was done.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "ads/cross_promo_ui.h"
#include "engine/platform/video.h"

namespace {

void BM_VideoDecodeAndConvertOneFrame(benchmark::State& state) {
    const std::filesystem::path clip = ads::PromotionClip();
    std::string error;
    auto decoder = engine::VideoDecoder::Open(clip, error);
    if (!decoder) {
        state.SkipWithError(("the promotion clip cannot be opened: " + error).c_str());
        return;
    }
    engine::VideoFrame frame;
    std::vector<double> times;
    std::uint64_t checksum = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!decoder->Next(frame)) {
            decoder->Rewind();
            if (!decoder->Next(frame)) {
                state.SkipWithError("the clip ended and would not start again");
                return;
            }
        }
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        for (size_t i = 0; i < frame.rgba.size(); i += 97) checksum = checksum * 31 + frame.rgba[i];
        ++frames;
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["p99_ms"] = times.empty() ? 0 : times[times.size() * 99 / 100];
    state.counters["frames_decoded"] = static_cast<double>(frames);
    state.counters["checksum"] = static_cast<double>(checksum % 1'000'000'007ULL);
    state.counters["width"] = frame.width;
    state.counters["height"] = frame.height;
}
BENCHMARK(BM_VideoDecodeAndConvertOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(480);

}  // namespace
