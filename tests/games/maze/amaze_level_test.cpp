// A level's layout and its transforms, painting a cell, and the board picture and border mask
// pixel for pixel, worked by hand on small layouts.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/texture2d.h"
#include "games/maze/maze_random.h"
#include "tests/games/maze/maze_fixture.h"

namespace maze::testing {
namespace {

constexpr auto W = Amaze_CellState::Wall;
constexpr auto F = Amaze_CellState::Floor;
constexpr auto P = Amaze_CellState::FloorPainted;

// A level object from rows, top to bottom.
Amaze_Level* MakeLevel(engine::World& world, const std::vector<std::vector<Amaze_CellState>>& rows,
                       Vec2 start) {
    auto* level = world.CreateObject("Given")->AddComponent<Amaze_Level>();
    level->sizeY = static_cast<int>(rows.size());
    level->sizeX = static_cast<int>(rows.front().size());
    level->startX = start.x;
    level->startY = start.y;
    level->tempCells.assign(static_cast<size_t>(level->sizeX),
                            std::vector<Amaze_CellState>(static_cast<size_t>(level->sizeY)));
    for (int y = 0; y < level->sizeY; ++y) {
        for (int x = 0; x < level->sizeX; ++x) {
            level->tempCells[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        }
    }
    level->Save();
    return level;
}

class AmazeLevel : public MazeFixture {};

TEST_F(AmazeLevel, SavingTransposingAndTurningALayout) {
    Open();
    // 3 x 2, rows [F F W / W F F].
    Amaze_Level* level = MakeLevel(*world, {{F, F, W}, {W, F, F}}, {0, 0});
    EXPECT_EQ(level->cells, (std::vector<Amaze_CellState>{F, F, W, W, F, F}));
    EXPECT_EQ(level->countFloor, 4);
    EXPECT_EQ(level->DebugCells(), "001\n100\n");

    level->startX = 1;
    level->startY = 0;
    level->Transpose();
    EXPECT_EQ(level->sizeX, 2);
    EXPECT_EQ(level->sizeY, 3);
    EXPECT_EQ(level->start(), (Vec2{0, 1})) << "the start's coordinates swap";
    // Cell (x, y) is the old cell (y, x): columns become rows.
    EXPECT_EQ(level->cells, (std::vector<Amaze_CellState>{F, W, F, F, W, F}));
    EXPECT_EQ(level->countFloor, 4);
    level->Transpose();
    EXPECT_EQ(level->sizeX, 2) << "a second transpose is ignored";
    EXPECT_EQ(level->cells, (std::vector<Amaze_CellState>{F, W, F, F, W, F}));

    Amaze_Level* turned = MakeLevel(*world, {{F, F, W}, {W, F, F}}, {0, 0});
    turned->Rotate90();
    EXPECT_EQ(turned->start(), (Vec2{1, 0})) << "start (0, 0) of 2 rows";
    EXPECT_EQ(turned->sizeX, 2);
    EXPECT_EQ(turned->sizeY, 3);
    // Clockwise: the old left column, read upwards, is the new top row.
    EXPECT_EQ(turned->cells, (std::vector<Amaze_CellState>{W, F, F, F, F, W}));
    turned->Rotate90();
    EXPECT_EQ(turned->sizeX, 2) << "a second turn is ignored";
}

TEST_F(AmazeLevel, PaintingACell) {
    Open();
    const int startLevel = game->currentLevel;
    Amaze_Level* level = MakeLevel(*world, {{F, F, W}, {W, F, F}}, {0, 0});
    board->Init(*level);
    const struct {
        Vec2 cell;
        bool painted;
        int countFloor;
        bool won;
    } table[] = {
        {{2, 0}, false, 4, false},                             // a wall
        {{0, 0}, true, 3, false},   {{0, 0}, true, 3, false},  // painted again: the count is kept
        {{-1, 0}, false, 3, false}, {{1, 0}, true, 2, false},
        {{1, 1}, true, 1, false},   {{2, 1}, true, 0, true},  // the last floor cell wins
        {{2, 1}, true, 0, true},
    };
    for (const auto& row : table) {
        EXPECT_EQ(board->PaintBlock(row.cell.x, row.cell.y), row.painted)
            << row.cell.x << ", " << row.cell.y;
        EXPECT_EQ(level->countFloor, row.countFloor);
        EXPECT_EQ(game->isWon(), row.won);
    }
    EXPECT_EQ(game->currentLevel, startLevel + 1) << "won once";
    EXPECT_EQ(level->cells, (std::vector<Amaze_CellState>{P, P, W, W, P, P}));
}

TEST_F(AmazeLevel, TheBoardPictureHasRowZeroOnTopSolidWallsAndOutlinedFloor) {
    Open();
    Amaze_Level* level = MakeLevel(*world, {{F, F, W}, {W, F, F}}, {0, 0});
    board->Init(*level);
    const engine::Texture2D& picture = *board->gameSprite;
    ASSERT_EQ(picture.width(), 30);
    ASSERT_EQ(picture.height(), 20);
    EXPECT_EQ(picture.filterMode, engine::FilterMode::Point);
    const auto at = [&](int x, int y) { return engine::ToColor32(picture.GetPixel(x, y)); };
    const auto c32 = [](glm::vec4 c) { return engine::ToColor32(c); };
    // Cell (0, 0) is the top left: texture rows 10 … 19.
    EXPECT_EQ(at(5, 15), c32(board->colorFloor));
    EXPECT_EQ(at(0, 15), c32(board->colorCell_Floor)) << "its left outline";
    EXPECT_EQ(at(5, 19), c32(board->colorCell_Floor)) << "its top outline";
    // The wall (2, 0) is solid to its edges; so is (0, 1) at the bottom left.
    EXPECT_EQ(at(25, 15), c32(board->colorWall));
    EXPECT_EQ(at(20, 19), c32(board->colorWall));
    EXPECT_EQ(at(0, 0), c32(board->colorWall));
    EXPECT_EQ(at(5, 5), c32(board->colorWall));

    board->PaintBlock(1, 1);
    EXPECT_EQ(at(15, 5), c32(board->colorFloorPainted)) << "cell (1, 1) is bottom middle";
    EXPECT_EQ(at(10, 5), c32(board->colorCell_FloorPainted));
    EXPECT_EQ(board->colorCell_FloorPainted, PaintedOutline(board->colorFloorPainted));
    EXPECT_EQ(at(15, 15), c32(board->colorFloor)) << "the cell above is untouched";
}

TEST_F(AmazeLevel, TheBorderMaskFollowsTheFloorsEdgesCentredInTheMask) {
    Open();
    // 4 x 4 of 110 pixels: offset (760 - 440) / 2 = 160 rows above the board.
    Amaze_Level* level =
        MakeLevel(*world, {{F, F, W, W}, {W, F, W, W}, {W, F, F, F}, {W, W, W, F}}, {0, 0});
    board->Init(*level);
    const engine::Texture2D& mask = *board->borderMask;
    ASSERT_EQ(mask.width(), kMaskWidth);
    ASSERT_EQ(mask.height(), kMaskHeight);
    EXPECT_EQ(board->offsetY, 160);
    EXPECT_FLOAT_EQ(board->_size, 110.0f);
    const auto white = [&](int x, int y) { return mask.GetPixel(x, y).a > 0.5f; };
    // Row 0 of the board spans mask rows 600 down to 490; its middle is row 545.
    EXPECT_TRUE(white(10, 545)) << "the left-edge bar of floor (0, 0)";
    EXPECT_TRUE(white(7, 545));
    EXPECT_TRUE(white(13, 545));
    EXPECT_FALSE(white(14, 545)) << "a bar of width 6 covers 7 pixels";
    EXPECT_FALSE(white(120, 545)) << "no bar between the floors (0, 0) and (1, 0)";
    EXPECT_TRUE(white(230, 545)) << "between floor (1, 0) and wall (2, 0)";
    EXPECT_TRUE(white(65, 600)) << "the top edge above (0, 0)";
    EXPECT_FALSE(white(65, 604)) << "nothing above the bar";
    EXPECT_TRUE(white(450, 215)) << "the right edge beside floor (3, 3)";
    EXPECT_TRUE(white(395, 160)) << "the bottom edge below floor (3, 3)";
    EXPECT_FALSE(white(285, 160)) << "no bottom edge below the wall (2, 3)";
    EXPECT_FALSE(white(230, 100)) << "nothing below the board";
    EXPECT_FALSE(white(230, 700)) << "nothing above it";
}

TEST_F(AmazeLevel, TheTallestLevelKeepsItsWholeBorderInTheMask) {
    Open();
    // 10 x 17, the tallest shape allowed: a ring of floor round the edge.
    std::vector<std::vector<Amaze_CellState>> rows(17, std::vector<Amaze_CellState>(10, W));
    for (int x = 0; x < 10; ++x)
        rows[0][static_cast<size_t>(x)] = rows[16][static_cast<size_t>(x)] = F;
    for (int y = 0; y < 17; ++y)
        rows[static_cast<size_t>(y)][0] = rows[static_cast<size_t>(y)][9] = F;
    board->Init(*MakeLevel(*world, rows, {0, 0}));
    const engine::Texture2D& mask = *board->borderMask;
    // 17 rows of 44 pixels: the board spans mask rows 754 down to 6, its bars 3 further.
    EXPECT_EQ(board->offsetY, 6);
    EXPECT_GT(mask.GetPixel(100, 756).a, 0.5f) << "the top bar is inside";
    EXPECT_GT(mask.GetPixel(100, 4).a, 0.5f) << "the bottom bar is inside";
}

TEST_F(AmazeLevel, TheBackgroundIsDrawnAgainAtMostTenTimes) {
    Open();
    // Every background the same as the paint: no draw can help, and the redraws stop.
    settings->backGroundColors.assign(8, board->colorFloorPainted);
    board->colorWall = board->colorFloorPainted;
    engine::RandomStream& random = Random(*world);
    engine::RandomStream expected = random;
    for (int i = 0; i < kMaxBackgroundRedraws; ++i) expected.Range(0, 100);
    board->CheckBackGoundColor(0);
    EXPECT_EQ(random.State(), expected.State()) << "exactly ten redraws";

    // A background far from the paint is kept as it is.
    settings->backGroundColors = {glm::vec4(0.1f, 0.1f, 0.3f, 1.0f)};
    board->colorWall = glm::vec4(0.1f, 0.1f, 0.3f, 1.0f);
    board->colorFloorPainted = glm::vec4(1.0f, 0.4f, 0.5f, 1.0f);
    const uint64_t before = random.State();
    board->CheckBackGoundColor(0);
    EXPECT_EQ(random.State(), before);
}

}  // namespace
}  // namespace maze::testing
