/*
 * Stores a level's layout and can mirror or turn it. Both transforms read the flat cells into
 * columns, build the changed grid in tempCells, update the sizes and the start cell, and let Save
 * write the result back to cells.
 */
#include "games/maze/amaze_level.h"

#include <utility>

#include "engine/core/log.h"

namespace maze {

// Needs tempCells to hold at least sizeX columns of sizeY cells. Painted floor is counted as well,
// so saving a partly painted level counts its whole floor again.
void Amaze_Level::Save() {
    countFloor = 0;
    cells.assign(static_cast<size_t>(sizeX * sizeY), Amaze_CellState::Wall);
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            const Amaze_CellState cell = tempCells[static_cast<size_t>(x)][static_cast<size_t>(y)];
            cells[static_cast<size_t>(x + y * sizeX)] = cell;
            if (cell != Amaze_CellState::Wall) ++countFloor;
        }
    }
}

std::vector<std::vector<Amaze_CellState>> Amaze_Level::CellsByColumn() const {
    std::vector<std::vector<Amaze_CellState>> columns(
        static_cast<size_t>(sizeX), std::vector<Amaze_CellState>(static_cast<size_t>(sizeY)));
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            columns[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                cells[static_cast<size_t>(x + y * sizeX)];
        }
    }
    return columns;
}

void Amaze_Level::Transpose() {
    if (isTransposed) return;
    // Starts from cells, so changes in tempCells that were not saved are lost.
    const auto old = CellsByColumn();
    std::vector<std::vector<Amaze_CellState>> turned(
        static_cast<size_t>(sizeY), std::vector<Amaze_CellState>(static_cast<size_t>(sizeX)));
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            turned[static_cast<size_t>(y)][static_cast<size_t>(x)] =
                old[static_cast<size_t>(x)][static_cast<size_t>(y)];
        }
    }
    tempCells = std::move(turned);
    // The sizes must change before Save, which walks the new grid by them.
    std::swap(sizeX, sizeY);
    std::swap(startX, startY);
    Save();
    isTransposed = true;
}

// On a level 3 wide and 2 high, a start at (2, 0) moves to (2 - 1 - 0, 2) = (1, 2) on a level 2
// wide and 3 high. The loop fills cell (1, 2) from old cell (2, 2 - 1 - 1) = (2, 0), so start and
// layout stay together.
void Amaze_Level::Rotate90() {
    if (isRotated) return;
    const auto old = CellsByColumn();
    const int height = sizeY;
    const int newSizeX = height;
    const int newSizeY = sizeX;
    std::vector<std::vector<Amaze_CellState>> turned(
        static_cast<size_t>(newSizeX), std::vector<Amaze_CellState>(static_cast<size_t>(newSizeY)));
    for (int x = 0; x < newSizeX; ++x) {
        for (int y = 0; y < newSizeY; ++y) {
            turned[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                old[static_cast<size_t>(y)][static_cast<size_t>(height - 1 - x)];
        }
    }
    // startX is overwritten first, yet startY still needs its old value.
    const int oldStartX = startX;
    startX = height - 1 - startY;
    startY = oldStartX;
    sizeX = newSizeX;
    sizeY = newSizeY;
    tempCells = std::move(turned);
    Save();
    isRotated = true;
}

std::string Amaze_Level::DebugCells() const {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) {
        text += cells[i] == Amaze_CellState::Wall ? "1" : "0";
        // The size check keeps the remainder from dividing by zero; at width 3 the line breaks
        // follow cells 2 and 5.
        if (sizeX > 0 && (i + 1) % static_cast<size_t>(sizeX) == 0) text += "\n";
    }
    engine::log::Info(text);
    return text;
}

}  // namespace maze
