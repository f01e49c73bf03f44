#pragma once
// The rules of the maze painting game as plain functions, so each reads in one place and is
// tested without a scene: how the ball rolls, which swipe moves it, which level is played, what
// a win pays, how the ball shrinks, which variant of a skin it wears, and how the board picture
// and its border mask are drawn.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class RandomStream;
}

namespace maze {

enum class Amaze_CellState : int { Wall = 0, Floor = 1, FloorPainted = 2 };

// A grid position or direction. Grid x grows to the right and y downwards: row 0 is the top.
struct Vec2 {
    int x = 0;
    int y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

inline constexpr Vec2 DirLeft{-1, 0};
inline constexpr Vec2 DirRight{1, 0};
inline constexpr Vec2 DirDown{0, 1};
inline constexpr Vec2 DirUp{0, -1};
inline constexpr Vec2 DirZero{0, 0};
inline constexpr Vec2 DirOne{1, 1};
inline constexpr Vec2 kRollDirections[] = {DirUp, DirRight, DirDown, DirLeft};

// A layout as the rules read it: row by row, the cell (x, y) at x + y * sizeX.
struct Grid {
    int sizeX = 0;
    int sizeY = 0;
    std::span<const Amaze_CellState> cells;

    bool Inside(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < sizeX && p.y < sizeY; }
    // Outside the grid reads as wall.
    Amaze_CellState At(Vec2 p) const;
    bool IsFloor(Vec2 p) const { return At(p) != Amaze_CellState::Wall; }
    int Index(Vec2 p) const { return p.x + p.y * sizeX; }
};

// ---- rolling ---------------------------------------------------------------------------------

// Exactly one coordinate is 1 or -1.
bool IsStep(Vec2 dir);
// The ball may step from `from` in `dir` onto a floor cell of the grid.
bool CanStep(const Grid& grid, Vec2 from, Vec2 dir);
// The cells the ball enters rolling from `from` in `dir`, in order, until the next one is a wall
// or off the grid; empty when it cannot move at all.
std::vector<Vec2> RollCells(const Grid& grid, Vec2 from, Vec2 dir);

// ---- swipes ----------------------------------------------------------------------------------

// Pixels a pointer must travel in one frame, along either axis, to roll the ball.
inline constexpr float kSwipeThreshold = 6.0f;
// The roll a pointer asks for, moved from `previous` to `current` in one frame (screen pixels,
// y up). A previous position with a coordinate of exactly 0 counts as none: the first frame of
// a touch only records where it is. The larger axis wins and a tie goes vertical; screen up is
// grid up (-1). DirZero when the pointer asks for nothing.
Vec2 SwipeDirection(glm::vec2 previous, glm::vec2 current, float threshold = kSwipeThreshold);

// ---- the level played ------------------------------------------------------------------------

inline constexpr int kNoRandomLevel = -1;

struct LevelChoice {
    int templateNumber = 1;
    // What "Amaze_CurrentRandomLevel" holds afterwards (kNoRandomLevel: nothing chosen).
    int storedRandomLevel = kNoRandomLevel;
    // The stored value was not a level of the random pool and a new one was drawn.
    bool redrawn = false;
};

// Levels up to minLevelRandom are played as they are; later ones play a level drawn from
// [minLevelRandom, maxlevelRandom), kept in the store until it is won. A stored value outside
// the pool (a damaged store) is drawn again.
LevelChoice ChooseLevel(int level, int minLevelRandom, int maxlevelRandom, int storedRandomLevel,
                        engine::RandomStream& random);

// ---- the win ---------------------------------------------------------------------------------

// Coins for a level won after `seconds`: 150 under 10 s, then 10 fewer for each whole second
// (140 at 11 s, 60 at 19 s), and 50 from 20 s on.
int CoinsForTime(float seconds);
// Winning levelPassed is followed by an interstitial (every third level).
bool IsInterstitialAfterWin(int levelPassed);

// ---- the ball --------------------------------------------------------------------------------

// 1 at the start of a level, 0.75 with every floor cell painted.
float BallSizeMultiplier(int countFloor, int maxCountFloor);
// The model's scale for a move in dirMove: stretched along a horizontal or vertical move, round
// for DirOne, nothing for DirZero (the ball vanishes at the end of a level).
glm::vec3 BallScale(Vec2 dirMove, float stretchMultiplier, float baseSize, float levelSize,
                    float sizeMultiplier);
// Degrees about the screen's forward axis that turn a skin drawn facing up toward dir.
float FacingDegrees(Vec2 dir);
// The centre of a cell in board pixels, the board centred on the origin, y up.
glm::vec3 CellCentre(Vec2 cell, int sizeX, int sizeY, float levelSize);
// The variant after `current` among `count`, given a draw r in [0, count): never the same one
// twice in a row when there are two or more.
int NextVariant(int current, int count, int r);

// ---- colours ---------------------------------------------------------------------------------

// The background is drawn again at most this many times to get away from the paint colour.
inline constexpr int kMaxBackgroundRedraws = 10;
// Sum of the red, green and blue differences.
float ColorDistance(const glm::vec4& a, const glm::vec4& b);
// The outline of a painted cell: the paint darkened to 0.7, opaque.
glm::vec4 PaintedOutline(const glm::vec4& paint);
// index wrapped into [0, count) (negative indices too); 0 when count is not positive.
int WrapIndex(int index, int count);

// ---- the board picture -----------------------------------------------------------------------

inline constexpr float kBoardWidth = 440.0f;
inline constexpr int kMaskWidth = 460;
inline constexpr int kMaskHeight = 760;
inline constexpr int kMaskMargin = 10;
inline constexpr int kSquareSize = 10;
inline constexpr int kMinSide = 4;
inline constexpr int kMaxSide = 20;
// Rows over columns; a taller board would lose its border off the mask and overflow its frame.
inline constexpr float kMaxAspect = 1.7f;

// Board pixels per cell.
float CellPixels(int sizeX);

struct BoardColors {
    glm::vec4 wall{0.0f};
    glm::vec4 floor{1.0f};
    glm::vec4 floorPainted{1.0f};
    glm::vec4 cellFloor{1.0f};         // outline of an unpainted cell
    glm::vec4 cellFloorPainted{1.0f};  // outline of a painted cell
};

// The colour of pixel (i, j) of a w x h square drawn in c: c inside; on the edge c for a wall,
// the matching outline for a floor colour, and nothing for any other colour.
std::optional<glm::vec4> SquarePixel(int i, int j, int w, int h, const glm::vec4& c,
                                     const BoardColors& colors);
// The texture pixel of square pixel (i, j) of the square at board pixel (x0, y0): texture rows
// count from the bottom, board rows from the top.
glm::ivec2 SquarePixelPosition(int x0, int y0, int i, int j, int textureHeight);

// ---- the border mask -------------------------------------------------------------------------

// A white bar of the mask, in board pixels from the board's top left.
struct MaskBar {
    float centerX = 0;
    float centerY = 0;
    float sizeX = 0;
    float sizeY = 0;
    friend bool operator==(const MaskBar&, const MaskBar&) = default;
};

// Bars along every edge between floor and wall, and along the board's edges beside floor.
std::vector<MaskBar> BorderMaskBars(const Grid& grid, float cellPixels);
// Rows above the board that centre it in the mask.
int MaskOffsetY(float cellPixels, int sizeY);

// The mask pixels a bar covers, both ends included; texture rows count from the bottom.
struct PixelSpan {
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
    friend bool operator==(const PixelSpan&, const PixelSpan&) = default;
};
PixelSpan BarPixels(const MaskBar& bar, int offsetY, int maskHeight = kMaskHeight);

}  // namespace maze
