/*
 * The maze's rules as functions that work only on their arguments, from rolling and swipes to the
 * pixels of the board picture. Rolling rests on Grid::At, which answers for any position, and on
 * CanStep, which RollCells repeats until it fails. ChooseLevel alone draws a random number, from
 * the stream it is given; NextVariant takes its number ready drawn. For the border, BorderMaskBars
 * gives bars in board units with y counted from the top, and BarPixels, with the offset from
 * MaskOffsetY, turns them into mask pixels counted from the other end.
 */
#include "games/maze/maze_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"

namespace maze {

// Everything outside the grid counts as wall, so a roll ends at the edge even when a level has no
// outer wall. The second test does the same for a cell list shorter than the size promises.
Amaze_CellState Grid::At(Vec2 p) const {
    if (!Inside(p)) return Amaze_CellState::Wall;
    const size_t index = static_cast<size_t>(Index(p));
    return index < cells.size() ? cells[index] : Amaze_CellState::Wall;
}

// ---- rolling ---------------------------------------------------------------------------------

bool IsStep(Vec2 dir) {
    // Exactly one axis moves, and by one cell: (0, -1) passes, while (0, 0), (1, 1) and (2, 0) do
    // not.
    return (std::abs(dir.x) == 1 && dir.y == 0) || (dir.x == 0 && std::abs(dir.y) == 1);
}

// The step test also keeps RollCells finite: with a direction of (0, 0) a floor cell would lead to
// itself for ever.
bool CanStep(const Grid& grid, Vec2 from, Vec2 dir) {
    return IsStep(dir) && grid.IsFloor(from + dir);
}

// The cells are in rolling order without the starting cell, and the last one is where the ball
// stops. In the row "#...#", rolling by (1, 0) from x = 1 gives x = 2 and x = 3. The list is empty
// when the way is blocked at once.
std::vector<Vec2> RollCells(const Grid& grid, Vec2 from, Vec2 dir) {
    std::vector<Vec2> entered;
    for (Vec2 at = from; CanStep(grid, at, dir); at = at + dir) entered.push_back(at + dir);
    return entered;
}

// ---- swipes ----------------------------------------------------------------------------------

Vec2 SwipeDirection(glm::vec2 previous, glm::vec2 current, float threshold) {
    // A previous point with either coordinate at exactly 0 gives no direction, however far the
    // current point is from it.
    if (previous.x == 0.0f || previous.y == 0.0f) return DirZero;
    const glm::vec2 d = current - previous;
    // The axes are tested separately, not the length: with a threshold of 50, a move of (49, 49)
    // is nothing and (50, 0) is a swipe.
    if (std::abs(d.x) < threshold && std::abs(d.y) < threshold) return DirZero;
    // Only a strictly larger x makes the swipe sideways; an even diagonal goes up or down.
    if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? DirRight : DirLeft;
    return d.y > 0 ? DirUp : DirDown;
}

// ---- the level played ------------------------------------------------------------------------

LevelChoice ChooseLevel(int level, int minLevelRandom, int maxlevelRandom, int storedRandomLevel,
                        engine::RandomStream& random) {
    LevelChoice choice;
    choice.storedRandomLevel = storedRandomLevel;
    // Up to and including minLevelRandom the level is its own template, and the stored number is
    // handed back untouched. Levels below 1 play template 1.
    if (level <= minLevelRandom) {
        choice.templateNumber = std::max(level, 1);
        return choice;
    }
    // A stored number still in the pool is used again without touching the random stream, so the
    // same level comes back. The maximum itself is outside: with 50 and 100, 99 is kept and 100 is
    // drawn anew.
    const bool inPool = storedRandomLevel >= minLevelRandom && storedRandomLevel < maxlevelRandom;
    if (!inPool) {
        // Set only when an actual stored number had to be replaced, for instance 120 after the
        // pool shrank to 50 to 99; a first draw from kNoRandomLevel leaves it false.
        choice.redrawn = storedRandomLevel != kNoRandomLevel;
        choice.storedRandomLevel = random.Range(minLevelRandom, maxlevelRandom);
    }
    choice.templateNumber = choice.storedRandomLevel;
    return choice;
}

// ---- the win ---------------------------------------------------------------------------------

int CoinsForTime(float seconds) {
    if (!(seconds >= 10.0f)) return 150;  // NaN pays as a quick win rather than nothing
    // Between the limits each full second costs 10 coins: 13.7 seconds pay 250 - 130 = 120, and
    // 19.9 pay 60. Returning here first also keeps huge times away from the cast to int.
    if (seconds >= 20.0f) return 50;
    return 250 - 10 * static_cast<int>(std::floor(seconds));
}

bool IsInterstitialAfterWin(int levelPassed) {
    // The test above 0 is needed because 0 is divisible by 3 as well; the first wins that count
    // are 3, 6 and 9.
    return levelPassed > 0 && levelPassed % 3 == 0;
}

// ---- the ball --------------------------------------------------------------------------------

float BallSizeMultiplier(int countFloor, int maxCountFloor) {
    // The formula's lowest value, returned early to avoid dividing by zero.
    if (maxCountFloor <= 0) return 0.75f;
    const float left =
        static_cast<float>(std::max(countFloor, 0)) / static_cast<float>(maxCountFloor);
    // Runs from 0.75 with no floor to 1.0 at maxCountFloor, with 0.875 halfway. There is no upper
    // clamp, so a larger count goes above 1.
    return left * 0.25f + 0.75f;
}

glm::vec3 BallScale(Vec2 dirMove, float stretchMultiplier, float baseSize, float levelSize,
                    float sizeMultiplier) {
    glm::vec3 v(1.0f);
    if (dirMove == DirLeft || dirMove == DirRight) v.x *= stretchMultiplier;
    if (dirMove == DirUp || dirMove == DirDown) v.y *= stretchMultiplier;
    // A ball without a direction is scaled to nothing, not to its resting size. With a direction,
    // only the axis of movement is stretched: stretch 1.5, base 1, level 2 and multiplier 0.75
    // give 2.25 along it and 1.5 on the others.
    if (dirMove == DirZero) v = glm::vec3(0.0f);
    return v * baseSize * levelSize * sizeMultiplier;
}

float FacingDegrees(Vec2 dir) {
    if (dir == DirLeft) return 90.0f;
    if (dir == DirRight) return -90.0f;
    if (dir == DirDown) return 180.0f;
    // Up needs no turn, and DirZero or any other vector shares that answer.
    return 0.0f;
}

// Cell rows count downwards while the result's y grows upwards, hence sizeY - cell.y. The board is
// centred on the origin: at 5 x 5 with levelSize 1, cell (0, 0) lies at (-2, 2) and cell (2, 2) at
// (0, 0).
glm::vec3 CellCentre(Vec2 cell, int sizeX, int sizeY, float levelSize) {
    const float halfX = static_cast<float>(sizeX) * 0.5f;
    const float halfY = static_cast<float>(sizeY) * 0.5f;
    return {(static_cast<float>(cell.x) - halfX) * levelSize + levelSize / 2,
            (static_cast<float>(sizeY - cell.y) - halfY) * levelSize - levelSize / 2, 0.0f};
}

// Expects r from 0 to count - 1. If r hits the current variant, the one after it is taken,
// wrapping at the end: of 3, current 2 and r 2 give 0. With two or more variants the result
// therefore differs from current.
int NextVariant(int current, int count, int r) {
    if (count <= 1) return 0;
    if (r == current) r = r + 1 < count ? r + 1 : 0;
    return r;
}

// ---- colours ---------------------------------------------------------------------------------

float ColorDistance(const glm::vec4& a, const glm::vec4& b) {
    // Alpha is left out, so two colours that differ only in transparency have distance 0.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

glm::vec4 PaintedOutline(const glm::vec4& paint) {
    return {std::clamp(0.7f * paint.r, 0.0f, 1.0f), std::clamp(0.7f * paint.g, 0.0f, 1.0f),
            std::clamp(0.7f * paint.b, 0.0f, 1.0f), 1.0f};
}

int WrapIndex(int index, int count) {
    if (count <= 0) return 0;
    // In C++ the remainder keeps the sign of the index: -1 % 3 is -1, which becomes 2 below.
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

// ---- the board picture -----------------------------------------------------------------------

float CellPixels(int sizeX) {
    return kBoardWidth / static_cast<float>(std::max(sizeX, 1));
}

std::optional<glm::vec4> SquarePixel(int i, int j, int w, int h, const glm::vec4& c,
                                     const BoardColors& colors) {
    // Only the outermost ring of the w x h square can change colour; wall squares and inner pixels
    // keep c. The colours are compared exactly, so c must be the same value that colors holds, and
    // an edge pixel of another colour gives nothing.
    const bool edge = i == 0 || j == 0 || i == w - 1 || j == h - 1;
    if (!edge || c == colors.wall) return c;
    if (c == colors.floor) return colors.cellFloor;
    if (c == colors.floorPainted) return colors.cellFloorPainted;
    return std::nullopt;
}

glm::ivec2 SquarePixelPosition(int x0, int y0, int i, int j, int textureHeight) {
    // Turns the rows over: in a texture 100 high, y0 = 10 and j = 3 land in row 86.
    return {x0 + i, textureHeight - 1 - y0 - j};
}

// ---- the border mask -------------------------------------------------------------------------

std::vector<MaskBar> BorderMaskBars(const Grid& grid, float s) {
    // Each border between two cells is looked at once, by the cell to its left or above it, so no
    // bar is doubled. A lone floor cell at (1, 1) of a 3 x 3 grid gets four: two from its own
    // right and bottom, one each from (0, 1) and (1, 0).
    std::vector<MaskBar> bars;
    // A painted cell is still floor: the border follows the walls, not the paint.
    const auto floor = [&](int x, int y) { return grid.IsFloor({x, y}); };
    for (int x = 0; x < grid.sizeX; ++x) {
        for (int y = 0; y < grid.sizeY; ++y) {
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            const bool isFloor = floor(x, y);
            if (x == 0 && isFloor) bars.push_back({0.0f, s * fy + s / 2, 6.0f, s + 2});
            // Each edge of the board is its own case: the next cell of the last column is not
            // the first cell of the next row, and the last row has no row below it.
            const bool rightEdge = x == grid.sizeX - 1 ? isFloor : isFloor != floor(x + 1, y);
            // The length s + 2 reaches one unit past both ends of the cell, so bars in a line
            // overlap instead of leaving a gap.
            if (rightEdge) bars.push_back({s * (fx + 1), s * fy + s / 2, 6.0f, s + 2});
            if (y == 0 && isFloor) bars.push_back({s * fx + s / 2, 0.0f, s + 5, 6.0f});
            const bool bottomEdge = y == grid.sizeY - 1 ? isFloor : isFloor != floor(x, y + 1);
            if (bottomEdge) bars.push_back({s * fx + s / 2, s * (fy + 1), s + 2, 6.0f});
        }
    }
    return bars;
}

int MaskOffsetY(float s, int sizeY) {
    // Half of the height left over, cut towards zero: 5 left gives 2, and a board 5 too tall gives
    // -2.
    return static_cast<int>(
        std::trunc((static_cast<float>(kMaskHeight) - s * static_cast<float>(sizeY)) * 0.5f));
}

PixelSpan BarPixels(const MaskBar& bar, int offsetY, int maskHeight) {
    // Centres and sizes are cut to whole pixels before halving, so a 6 wide bar reaches 3 to
    // either side. Nothing is clipped: a bar centred at 0 begins at kMaskMargin - 3.
    const int cx = static_cast<int>(bar.centerX);
    const int cy = static_cast<int>(bar.centerY);
    const int halfW = static_cast<int>(bar.sizeX) / 2;
    const int halfH = static_cast<int>(bar.sizeY) / 2;
    // Rows are counted from the other end here: with a mask 200 high, offset 10 and centre 20 the
    // middle row is 170, and a bar 42 high spans 149 to 191.
    const int row = maskHeight - offsetY - cy;
    return {cx + kMaskMargin - halfW, cx + kMaskMargin + halfW, row - halfH, row + halfH};
}

}  // namespace maze
