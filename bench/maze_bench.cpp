// One headless frame of the maze game on its largest level with the ball rolling: a finger swipes
// the ball on as soon as it stops, so every few frames a cell is painted into the board picture
// and applied. The goal is a median under 0.2 ms; the counters give the median, the 99th
// percentile and the worst frame in milliseconds, and the cells painted per 1000 frames.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "assets/generators/pictures.h"
#include "bench/frame_times.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "games/common/mini_game_kinds.h"
#include "games/maze/amaze_ball.h"
#include "games/maze/amaze_level.h"
#include "games/maze/amaze_level_controller.h"
#include "games/maze/amaze_main_controller.h"
#include "games/maze/maze_content.h"
#include "platform/headless/headless_runner.h"

namespace {

constexpr glm::vec2 kBoardPixel{360.0f, 640.0f};

// The number of the shipped level with the most cells.
int LargestLevel(const maze::LevelTable& table) {
    const maze::LevelTemplate* largest = &table.levels.front();
    for (const maze::LevelTemplate& level : table.levels) {
        if (level.sizeX * level.sizeY > largest->sizeX * largest->sizeY) largest = &level;
    }
    return largest->number;
}

void BM_MazeFrameRollingOnTheLargestLevel(benchmark::State& state) {
    engine::World world;
    assets::RegisterGeneratedPictures(world.resources());
    maze::RegisterMaze(world, engine::DataFolder());
    const int largest = LargestLevel(maze::ContentOf(world)->levels);
    const char* levelKey = minigame::KindsOf(minigame::MiniGameId::Amaze).levelKey;
    // A level past the fixed ones plays the stored pick of the random pool.
    const auto playLargest = [&] {
        world.store().SetInt(levelKey, 51);
        world.store().SetInt(maze::Amaze_LevelController::kRandomLevelKey, largest);
    };
    playLargest();
    world.scenes().LoadSceneNow(maze::kMazeScene);
    platform::HeadlessRunner runner(world);
    runner.RunFrames(2);
    maze::Amaze_MainController& game = *maze::Amaze_MainController::Instance();
    maze::Amaze_Ball& ball = *game.ball;

    int step = 0;  // 0: no finger, 1: down, 2: moved
    size_t nextDir = 0;
    maze::Vec2 dir = maze::DirUp;
    long painted = 0;  // cells drawn into the board picture
    long frames = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        if (game.isWon()) {
            // A new play of the same level, outside the measured frames.
            state.PauseTiming();
            playLargest();
            game.ReadStoredLevel();
            game.Init();
            state.ResumeTiming();
        }
        const maze::Vec2 before = ball.ballPos;
        if (step == 0 && !ball.isMoving()) {
            // The next way the ball can roll, round the four directions.
            const maze::Grid grid = game.levelController->level->grid();
            for (size_t k = 0; k < 4; ++k) {
                dir = maze::kRollDirections[(nextDir + k) % 4];
                if (maze::CanStep(grid, ball.ballPos, dir)) break;
            }
            nextDir = (nextDir + 1) % 4;
            world.input().PointerDown(0, kBoardPixel);
            step = 1;
        } else if (step == 1) {
            world.input().PointerMove(0, kBoardPixel + glm::vec2(dir.x * 40.0f, -dir.y * 40.0f));
            step = 2;
        } else if (step == 2) {
            world.input().PointerUp(0, kBoardPixel);
            step = 0;
        }
        times.Time([&] { runner.RunFrame(); });
        // Every cell the ball enters is painted into the board picture, painted before or not.
        painted += ball.ballPos != before ? 1 : 0;
        ++frames;
    }
    times.Report(state);
    state.counters["cells_per_1000_frames"] =
        1000.0 * static_cast<double>(painted) / static_cast<double>(std::max(frames, 1L));
}
BENCHMARK(BM_MazeFrameRollingOnTheLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
