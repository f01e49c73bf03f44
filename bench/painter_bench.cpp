// The painter's costs: a frame of a fast stroke in the mixing game's brush (60 canvas pixels a
// frame, radius 8, the colour picked up where each stroke starts), with the copy of the changed
// rows that the renderer's upload takes; and a fill of the whole canvas. Each reports the pixels
// it changed and a checksum of the canvas, so the work is seen to be done.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/frame_times.h"
#include "engine/core/world.h"
#include "paint_photo/canvas_painter.h"

namespace {

uint64_t Checksum(const engine::Texture2D& t) {
    uint64_t sum = 1469598103934665603ull;
    for (const glm::u8vec4 p : t.pixels32()) {
        sum = (sum ^ (p.r | (p.g << 8) | (p.b << 16))) * 1099511628211ull;
    }
    return sum;
}

// What the renderer's upload copies out of the picture: the changed rows of the region.
size_t CopyRegion(const engine::Texture2D& t, const engine::PixelRegion& r,
                  std::vector<glm::u8vec4>& out) {
    out.resize(static_cast<size_t>(r.width) * r.height);
    const auto pixels = t.pixels32();
    for (int row = 0; row < r.height; ++row) {
        const auto from = pixels.begin() + static_cast<ptrdiff_t>(r.y + row) * t.width() + r.x;
        std::copy(from, from + r.width, out.begin() + static_cast<ptrdiff_t>(row) * r.width);
    }
    return out.size();
}

void BM_PainterFastStrokeFrame(benchmark::State& state) {
    engine::World world;
    auto* paint = world.CreateObject("Canvas")->AddComponent<paint_photo::CanvasPainter>();
    // Two colours to drag into each other, as the mixing game lays them.
    paint->useAdditiveColors = false;
    paint->SetBrushSize(60);
    paint->paintColor = {230, 57, 53, 255};
    paint->DrawCircle(108, 128);
    paint->paintColor = {30, 136, 229, 255};
    paint->DrawCircle(108, 256);
    paint->useAdditiveColors = true;
    paint->SetBrushSize(8);
    paint->SetBrushAlphaStrength(0.22f);
    paint->isGradientGame = true;
    paint->LateUpdate();

    bench::FrameTimes times;
    std::vector<glm::u8vec4> upload;
    size_t uploaded = 0;
    int frame = 0;
    glm::vec2 at(20, 60);
    float dx = 60;
    for (auto _ : state) {
        times.Time([&] {
            // A new stroke, with its pick-up, every ten frames; a zigzag across the canvas.
            if (frame % 10 == 0) {
                paint->EndStroke(0);
                paint->BeginStroke(0, at);
            }
            glm::vec2 next = at + glm::vec2(dx, 7);
            if (next.x < 10 || next.x > 206) {
                dx = -dx;
                next.x = at.x + dx;
            }
            if (next.y > 374) next.y = 10;
            paint->ContinueStroke(0, next);
            at = next;
            const engine::PixelRegion changed = paint->canvas().frameChanged();
            paint->LateUpdate();
            uploaded += CopyRegion(*paint->drawingTexture, changed, upload);
        });
        ++frame;
    }
    times.Report(state);
    state.counters["pixels_uploaded_per_frame"] =
        static_cast<double>(uploaded) / static_cast<double>(std::max(frame, 1));
    state.counters["checksum"] = static_cast<double>(Checksum(*paint->drawingTexture) % 1000000);
}
BENCHMARK(BM_PainterFastStrokeFrame)->Iterations(2000);

void BM_PainterWholeCanvasFill(benchmark::State& state) {
    engine::World world;
    auto* paint = world.CreateObject("Canvas")->AddComponent<paint_photo::CanvasPainter>();
    bench::FrameTimes times;
    int n = 0;
    size_t changed = 0;
    for (auto _ : state) {
        paint->paintColor = n % 2 ? glm::u8vec4(255, 255, 255, 255) : glm::u8vec4(20, 200, 90, 255);
        times.Time([&] {
            paint->Fill(5, 5);
            const engine::PixelRegion r = paint->canvas().frameChanged();
            changed += static_cast<size_t>(r.width) * r.height;
            paint->LateUpdate();
        });
        ++n;
    }
    times.Report(state, "fill");
    state.counters["pixels_changed_per_fill"] =
        static_cast<double>(changed) / static_cast<double>(std::max(n, 1));
    state.counters["checksum"] = static_cast<double>(Checksum(*paint->drawingTexture) % 1000000);
}
BENCHMARK(BM_PainterWholeCanvasFill)->Iterations(200);

}  // namespace
