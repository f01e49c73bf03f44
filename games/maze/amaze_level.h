#pragma once
// One level on its template: the layout of wall and floor cells, where the ball starts and how
// much floor is still unpainted. Every play works on a fresh copy of the template, so painting
// never changes the template itself.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/maze/maze_rules.h"

namespace maze {

class Amaze_Level : public engine::Component {
public:
    int sizeX = 0;
    int sizeY = 0;
    int startX = 0;
    int startY = 0;
    // Unpainted floor cells left.
    int countFloor = 0;
    // The working grid of Save and the transforms, indexed [x][y].
    std::vector<std::vector<Amaze_CellState>> tempCells;
    // The layout row by row: (x, y) at x + y * sizeX.
    std::vector<Amaze_CellState> cells;
    bool isTransposed = false;
    bool isRotated = false;

    // cells from tempCells; countFloor counts every cell that is not a wall.
    void Save();
    // Swaps the axes once: cell (x, y) becomes cell (y, x). A second call is ignored.
    void Transpose();
    // Turns the layout a quarter turn clockwise once. A second call is ignored.
    void Rotate90();
    // Logs the layout, "1" for a wall and "0" for floor, a line per row; returns what it logged.
    std::string DebugCells() const;

    Grid grid() const { return {sizeX, sizeY, cells}; }
    Vec2 start() const { return {startX, startY}; }

private:
    // tempCells filled from cells.
    std::vector<std::vector<Amaze_CellState>> CellsByColumn() const;
};

}  // namespace maze
