#pragma once
// Input scripts that play the maze as a finger does: for each roll a finger down on the board, a
// move of 40 pixels in one frame, the finger up, then the frames the roll takes.
#include <string>
#include <vector>

#include "games/maze/maze_rules.h"

namespace maze::testing {

struct MazeScript {
    std::string text;
    int nextFrame = 0;  // the first frame after the last roll has ended

    void Line(const std::string& line) { text += line + "\n"; }
    void Tap(int frame, int x, int y) {
        Line(std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y));
    }
    // A roll entering `cells` cells, from nextFrame on.
    void Roll(Vec2 dir, int cells) {
        const int x = 360 + 40 * dir.x, y = 640 - 40 * dir.y;
        const std::string at = " 0 ";
        Line(std::to_string(nextFrame) + " down" + at + "360 640");
        Line(std::to_string(nextFrame + 1) + " move" + at + std::to_string(x) + " " +
             std::to_string(y));
        Line(std::to_string(nextFrame + 2) + " up" + at + std::to_string(x) + " " +
             std::to_string(y));
        // 0.08 s a cell is five frames at 60 a second, and a few to spare.
        nextFrame += 3 + 5 * cells + 4;
    }
    // Every roll of a solution from `start` on `grid`.
    void Rolls(const Grid& grid, Vec2 start, const std::vector<Vec2>& rolls) {
        Vec2 at = start;
        for (Vec2 dir : rolls) {
            const std::vector<Vec2> cells = RollCells(grid, at, dir);
            Roll(dir, static_cast<int>(cells.size()));
            if (!cells.empty()) at = cells.back();
        }
    }
};

}  // namespace maze::testing
