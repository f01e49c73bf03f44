// The maze's numbers and moves worked by hand: rolls, swipes, the level played, coins by time,
// adverts, the ball's size and variants, the board's pixels and its border bars.
#include "games/maze/maze_rules.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace maze {
namespace {

constexpr auto W = Amaze_CellState::Wall;
constexpr auto F = Amaze_CellState::Floor;
constexpr auto P = Amaze_CellState::FloorPainted;

// 4 x 3, rows top to bottom:
//   F F F W
//   W P F F
//   F F W F
const Amaze_CellState kCells[] = {F, F, F, W, W, P, F, F, F, F, W, F};
// Cells lie row by row, so (x, y) is entry x + 4 * y: the painted cell (1, 1) is entry 5 and the
// wall (2, 2) is entry 10.
const Grid kGrid{4, 3, kCells};

// The expected lists hold the cells entered in order, without the start cell, and the last entry
// is where the ball comes to rest. An empty list means that the ball does not move.
TEST(MazeRules, ARollStopsBeforeAWallOrTheEdgeEnteringEveryCellOnTheWay) {
    const struct {
        Vec2 from, dir;
        std::vector<Vec2> entered;
    } table[] = {
        {{0, 0}, DirRight, {{1, 0}, {2, 0}}},  // stops before the wall at (3, 0)
        {{1, 1}, DirRight, {{2, 1}, {3, 1}}},  // stops at the right edge
        {{1, 1}, DirUp, {{1, 0}}},             // stops at the top edge
        {{1, 1}, DirDown, {{1, 2}}},           // a painted cell rolls like floor
        {{2, 0}, DirDown, {{2, 1}}},           // stops before the wall at (2, 2)
        {{0, 0}, DirDown, {}},                 // a wall straight away
        {{0, 0}, DirLeft, {}},                 // the edge straight away
        {{1, 2}, DirOne, {}},                  // diagonals never move
        {{1, 2}, DirZero, {}},
    };
    for (const auto& row : table) {
        EXPECT_EQ(RollCells(kGrid, row.from, row.dir), row.entered)
            << "from (" << row.from.x << ", " << row.from.y << ") by (" << row.dir.x << ", "
            << row.dir.y << ")";
    }
    // Because a cell outside the grid counts as wall, the edge of the board stops a roll by the
    // same rule as a wall does.
    EXPECT_EQ(kGrid.At({-1, 0}), W) << "outside reads as wall";
    EXPECT_EQ(kGrid.At({4, 0}), W);
}

// The table fixes three rules together: the larger axis must reach 6 px, it alone picks the
// direction, and a tie goes to the vertical. So (-7, 9) goes by its 9, and positive y is up on the
// screen, which is towards row 0 of the grid.
TEST(MazeRules, SwipesMoveByTheLargerAxisOfOneFrame) {
    // Neither coordinate may be 0 here, since a previous position with a 0 in it counts as none
    // and each swipe would come out as DirZero.
    const glm::vec2 at(300.0f, 500.0f);
    const struct {
        glm::vec2 previous, current;
        Vec2 dir;
        const char* what;
    } table[] = {
        {at, at + glm::vec2(5.0f, 0.0f), DirZero, "5 px does nothing"},
        {at, at + glm::vec2(5.9f, -5.9f), DirZero, "under 6 px on both axes"},
        {at, at + glm::vec2(6.0f, 0.0f), DirRight, "6 px moves"},
        {at, at + glm::vec2(-6.0f, 0.0f), DirLeft, ""},
        {at, at + glm::vec2(0.0f, 6.0f), DirUp, "screen up is grid -1"},
        {at, at + glm::vec2(0.0f, -30.0f), DirDown, ""},
        {at, at + glm::vec2(20.0f, 12.0f), DirRight, "diagonal: the larger axis"},
        {at, at + glm::vec2(-7.0f, 9.0f), DirUp, ""},
        {at, at + glm::vec2(8.0f, 8.0f), DirUp, "a tie goes vertical"},
        {at, at + glm::vec2(-8.0f, -8.0f), DirDown, ""},
        {{0.0f, 0.0f}, at, DirZero, "no previous position"},
        {{0.0f, 500.0f}, {40.0f, 500.0f}, DirZero, "previous x exactly 0 counts as none"},
        {{300.0f, 0.0f}, {300.0f, 40.0f}, DirZero, "previous y exactly 0 counts as none"},
    };
    for (const auto& row : table) {
        const Vec2 dir = SwipeDirection(row.previous, row.current);
        EXPECT_EQ(dir, row.dir) << row.what << " (" << row.current.x - row.previous.x << ", "
                                << row.current.y - row.previous.y << ")";
    }
}

// Levels up to 50 are played as numbered, while later ones take a template from the half-open
// range 50 to 100. The number drawn is handed back for storing, so that a level tried again stays
// the same until it is won.
TEST(MazeRules, LevelsFromTheRandomPoolAreKeptUntilWon) {
    engine::RandomStream random(3);
    EXPECT_EQ(ChooseLevel(1, 50, 100, kNoRandomLevel, random).templateNumber, 1);
    const LevelChoice fifty = ChooseLevel(50, 50, 100, kNoRandomLevel, random);
    EXPECT_EQ(fifty.templateNumber, 50);
    EXPECT_EQ(fifty.storedRandomLevel, kNoRandomLevel) << "a fixed level draws nothing";

    // One stream feeds all 200 draws, so they vary, and the bounds show that 50 can be drawn but
    // 100 cannot. A first draw with nothing stored must not be reported as redrawn.
    for (int i = 0; i < 200; ++i) {
        const LevelChoice drawn = ChooseLevel(51, 50, 100, kNoRandomLevel, random);
        EXPECT_GE(drawn.templateNumber, 50);
        EXPECT_LT(drawn.templateNumber, 100);
        EXPECT_EQ(drawn.storedRandomLevel, drawn.templateNumber) << "stored to be kept";
        EXPECT_FALSE(drawn.redrawn);
    }
    // The stored 73 lies within 50 to 99, so it is returned as it is, whatever the stream would
    // give next.
    const LevelChoice kept = ChooseLevel(51, 50, 100, 73, random);
    EXPECT_EQ(kept.templateNumber, 73);
    EXPECT_EQ(kept.storedRandomLevel, 73);
    EXPECT_EQ(ChooseLevel(140, 50, 100, 99, random).templateNumber, 99) << "the pool's last one";

    // Values outside the pool are replaced and flagged as redrawn. 49 and 100 sit just outside its
    // two ends, and 0 is treated as damaged too, unlike kNoRandomLevel, which draws without the
    // flag.
    for (int damaged : {150, -7, 100, 49, 0}) {
        const LevelChoice redrawn = ChooseLevel(51, 50, 100, damaged, random);
        EXPECT_TRUE(redrawn.redrawn) << damaged;
        EXPECT_GE(redrawn.templateNumber, 50) << damaged;
        EXPECT_LT(redrawn.templateNumber, 100) << damaged;
        EXPECT_EQ(redrawn.storedRandomLevel, redrawn.templateNumber);
    }
    // A level number below 1 falls back to the first template.
    EXPECT_EQ(ChooseLevel(0, 50, 100, kNoRandomLevel, random).templateNumber, 1);
}

// Only whole seconds count: up to 10 pay 150, each further one takes 10 off, and the pay never
// drops below 50. So 12.7 s counts as 12 and pays 150 - 2 * 10 = 130, and 19.9 s counts as 19 and
// pays 60.
TEST(MazeRules, CoinsByTheTimeTheLevelTook) {
    const struct {
        float seconds;
        int coins;
    } table[] = {{0.0f, 150},  {9.5f, 150}, {9.99f, 150}, {10.0f, 150}, {10.99f, 150}, {11.0f, 140},
                 {12.7f, 130}, {19.9f, 60}, {20.0f, 50},  {25.0f, 50},  {3600.0f, 50}};
    for (const auto& row : table) EXPECT_EQ(CoinsForTime(row.seconds), row.coins) << row.seconds;
}

// Level 0 is checked apart from the loop, because 0 % 3 is 0 as well and the remainder alone would
// give it an advert.
TEST(MazeRules, AnInterstitialFollowsEveryThirdLevel) {
    for (int level = 1; level <= 30; ++level) {
        EXPECT_EQ(IsInterstitialAfterWin(level), level % 3 == 0) << level;
    }
    EXPECT_TRUE(IsInterstitialAfterWin(3));
    EXPECT_TRUE(IsInterstitialAfterWin(6));
    EXPECT_FALSE(IsInterstitialAfterWin(4));
    EXPECT_FALSE(IsInterstitialAfterWin(0));
}

TEST(MazeRules, TheBallShrinksAsTheFloorIsPaintedAndVanishesAtTheEnd) {
    // The first argument is the floor still unpainted and the second the whole floor, giving 0.75
    // + 0.25 * left / total. For 1 of 4 that is 0.8125, where whole-number division would give
    // 0.75.
    EXPECT_FLOAT_EQ(BallSizeMultiplier(40, 40), 1.0f);
    EXPECT_FLOAT_EQ(BallSizeMultiplier(20, 40), 0.875f) << "halfway between 1 and 0.75";
    EXPECT_FLOAT_EQ(BallSizeMultiplier(1, 4), 0.8125f) << "float division, not whole numbers";
    EXPECT_FLOAT_EQ(BallSizeMultiplier(0, 40), 0.75f);

    // baseSize 0.8 cells of 50 pixels, stretched 1.2 along the move.
    EXPECT_EQ(BallScale(DirOne, 1.2f, 0.8f, 50.0f, 1.0f), glm::vec3(40.0f));
    // The size is 0.8 * 50 * 0.5 = 20, and only the axis of the move is stretched, 20 * 1.2 = 24.
    // DirOne above stretches no axis, which suits a ball at rest.
    EXPECT_EQ(BallScale(DirRight, 1.2f, 0.8f, 50.0f, 0.5f), glm::vec3(24.0f, 20.0f, 20.0f));
    EXPECT_EQ(BallScale(DirUp, 1.2f, 0.8f, 50.0f, 1.0f), glm::vec3(40.0f, 48.0f, 40.0f));
    // A zero direction gives a zero scale whatever the other arguments are, and this is how the
    // ball vanishes.
    EXPECT_EQ(BallScale(DirZero, 1.2f, 0.8f, 50.0f, 1.0f), glm::vec3(0.0f));

    // The angles turn counter-clockwise from up, so left is +90 and right is -90.
    EXPECT_FLOAT_EQ(FacingDegrees(DirLeft), 90.0f);
    EXPECT_FLOAT_EQ(FacingDegrees(DirRight), -90.0f);
    EXPECT_FLOAT_EQ(FacingDegrees(DirDown), 180.0f);
    EXPECT_FLOAT_EQ(FacingDegrees(DirUp), 0.0f);
}

TEST(MazeRules, CellCentresPutTheBoardRoundTheOriginWithRowZeroOnTop) {
    // 4 x 2 cells of 10 pixels: the board spans x -20 … 20 and y -10 … 10.
    EXPECT_EQ(CellCentre({0, 0}, 4, 2, 10.0f), glm::vec3(-15.0f, 5.0f, 0.0f));
    // Column 3 of 4 is centred at (3 + 0.5 - 2) * 10 = 15. Row 1 of 2 is centred at (1 - 1 - 0.5)
    // * 10 = -5, as y grows upwards while rows count downwards.
    EXPECT_EQ(CellCentre({3, 1}, 4, 2, 10.0f), glm::vec3(15.0f, -5.0f, 0.0f));
    EXPECT_EQ(CellCentre({1, 0}, 3, 3, 10.0f), glm::vec3(0.0f, 10.0f, 0.0f));
}

// The third argument is the random draw, passed in so that each outcome can be checked without a
// stream. A draw that hits the current variant moves on by one, and from the last one back to 0.
TEST(MazeRules, VariantsNeverRepeatWhenThereAreTwoOrMore) {
    for (int r = 0; r < 1; ++r) EXPECT_EQ(NextVariant(0, 1, r), 0) << "one variant is kept";
    EXPECT_EQ(NextVariant(0, 2, 0), 1) << "two alternate";
    EXPECT_EQ(NextVariant(0, 2, 1), 1);
    EXPECT_EQ(NextVariant(1, 2, 1), 0) << "past the end wraps to 0";
    EXPECT_EQ(NextVariant(1, 2, 0), 0);
    // All nine pairs of current variant and draw are tried, so both the step past a repeat and the
    // wrap at the end are covered.
    for (int current = 0; current < 3; ++current) {
        for (int r = 0; r < 3; ++r) {
            const int next = NextVariant(current, 3, r);
            EXPECT_NE(next, current) << "three never repeat: " << current << " draw " << r;
            EXPECT_GE(next, 0);
            EXPECT_LT(next, 3);
        }
    }
}

TEST(MazeRules, ColoursOfTheBoard) {
    // The distance is the sum of the channel differences, 0.2 + 0 + 0.3 = 0.5. The alphas differ
    // by 1, which would make it 1.5 if they counted.
    EXPECT_FLOAT_EQ(ColorDistance({0.1f, 0.2f, 0.3f, 1.0f}, {0.3f, 0.2f, 0.0f, 0.0f}), 0.5f)
        << "red, green and blue only";
    EXPECT_EQ(PaintedOutline({1.0f, 0.5f, 0.0f, 0.4f}), glm::vec4(0.7f, 0.35f, 0.0f, 1.0f));
    // Each channel is multiplied by 0.7 and then held within 0 to 1: 2.0 gives 1.4 and ends as 1,
    // and -1 ends as 0. Alpha is set to 1 whatever came in.
    EXPECT_EQ(PaintedOutline({2.0f, -1.0f, 1.0f, 1.0f}), glm::vec4(1.0f, 0.0f, 0.7f, 1.0f));
    EXPECT_EQ(WrapIndex(13, 8), 5);
    // The C++ remainder of -1 by 8 is -1, so a negative index needs the extra wrap to land on 7.
    // An empty list gives 0 instead of a division by zero.
    EXPECT_EQ(WrapIndex(-1, 8), 7);
    EXPECT_EQ(WrapIndex(3, 0), 0);
}

// The kind of a square is told from its colour alone. Floor and painted floor get a one-pixel
// outline in their own cell colour, walls get none, and for a colour that is none of the three the
// outline pixels have no value while the inside takes the colour itself.
TEST(MazeRules, BoardSquaresAreSolidWallsAndOutlinedFloor) {
    BoardColors colors;
    colors.wall = {0.2f, 0.2f, 0.5f, 1.0f};
    colors.floor = {1.0f, 1.0f, 1.0f, 1.0f};
    colors.floorPainted = {1.0f, 0.3f, 0.3f, 1.0f};
    colors.cellFloor = {0.9f, 0.9f, 0.9f, 1.0f};
    colors.cellFloorPainted = PaintedOutline(colors.floorPainted);
    const glm::vec4 other{0.0f, 1.0f, 0.0f, 1.0f};
    const struct {
        int i, j;
        glm::vec4 c;
        std::optional<glm::vec4> pixel;
    } table[] = {
        {0, 0, colors.wall, colors.wall},
        {9, 4, colors.wall, colors.wall},
        {4, 4, colors.floor, colors.floor},
        {0, 4, colors.floor, colors.cellFloor},
        {4, 9, colors.floor, colors.cellFloor},
        {9, 9, colors.floor, colors.cellFloor},
        {1, 1, colors.floorPainted, colors.floorPainted},
        {4, 0, colors.floorPainted, colors.cellFloorPainted},
        {4, 4, other, other},
        {0, 3, other, std::nullopt},
    };
    for (const auto& row : table) {
        EXPECT_EQ(SquarePixel(row.i, row.j, 10, 10, row.c, colors), row.pixel)
            << row.i << ", " << row.j;
    }
    // Board row 0 is the texture's top row.
    EXPECT_EQ(SquarePixelPosition(0, 0, 0, 0, 30), glm::ivec2(0, 29));
    // The column is 10 + 3 = 13. The row is counted from the bottom of a 30-pixel texture: 29 -
    // (20 + 9) = 0.
    EXPECT_EQ(SquarePixelPosition(10, 20, 3, 9, 30), glm::ivec2(13, 0));
}

// A bar is its centre x and y, then its width and height, measured from the board's top left
// corner with y downwards. Bars are 6 thick and longer than the 10-pixel cell, so that they
// overlap at the corners.
TEST(MazeRules, BorderBarsFollowEveryEdgeOfTheFloor) {
    // One row [F F W]: 3 cells of 10 pixels.
    const Amaze_CellState row[] = {F, F, W};
    const std::vector<MaskBar> bars = BorderMaskBars({3, 1, row}, 10.0f);
    const std::vector<MaskBar> expected = {
        {0.0f, 5.0f, 6.0f, 12.0f},    // left edge of (0, 0)
        {5.0f, 0.0f, 15.0f, 6.0f},    // top edge of (0, 0)
        {5.0f, 10.0f, 12.0f, 6.0f},   // bottom edge of (0, 0): none between it and (1, 0)
        {20.0f, 5.0f, 6.0f, 12.0f},   // between (1, 0) and the wall (2, 0)
        {15.0f, 0.0f, 15.0f, 6.0f},   // top edge of (1, 0)
        {15.0f, 10.0f, 12.0f, 6.0f},  // bottom edge of (1, 0)
    };
    // The vectors are compared in order, so the sequence is fixed as well: cell by cell, with the
    // side bars before the top and the bottom one.
    EXPECT_EQ(bars, expected);
}

TEST(MazeRules, TheRightAndBottomEdgesAreTheBoardsNotTheNextRow) {
    // 2 x 2, rows [W F / F W]: read as one array, the cell after (1, 0) would be (0, 1).
    const Amaze_CellState cells[] = {W, F, F, W};
    const std::vector<MaskBar> bars = BorderMaskBars({2, 2, cells}, 10.0f);
    const auto has = [&](MaskBar bar) {
        return std::find(bars.begin(), bars.end(), bar) != bars.end();
    };
    EXPECT_TRUE(has({20.0f, 5.0f, 6.0f, 12.0f})) << "the right edge beside floor (1, 0)";
    EXPECT_FALSE(has({20.0f, 15.0f, 6.0f, 12.0f})) << "no right edge beside the wall (1, 1)";
    EXPECT_TRUE(has({5.0f, 20.0f, 12.0f, 6.0f})) << "the bottom edge below floor (0, 1)";
    EXPECT_FALSE(has({15.0f, 20.0f, 12.0f, 6.0f})) << "none below the wall (1, 1)";
    EXPECT_TRUE(has({10.0f, 5.0f, 6.0f, 12.0f})) << "between the wall (0, 0) and (1, 0)";
    EXPECT_TRUE(has({10.0f, 15.0f, 6.0f, 12.0f})) << "between (0, 1) and the wall (1, 1)";
    // The two floor cells touch only at a corner, so all four edges of each one border a wall or
    // the outside: 2 * 4 = 8 bars, none shared.
    EXPECT_EQ(bars.size(), 8u);
}

TEST(MazeRules, BarsCoverSevenPixelsAndCentreTheBoardInTheMask) {
    // 4 columns of 110 pixels, 4 rows: offset (760 - 440) / 2 = 160.
    EXPECT_EQ(MaskOffsetY(110.0f, 4), 160);
    // A fifth row makes the board 550 high, and (760 - 550) / 2 = 105. The spans below include
    // both ends, so a bar 6 wide covers columns 7 to 13, which is seven.
    EXPECT_EQ(MaskOffsetY(110.0f, 5), 105);
    // The left edge of row 0: column 10 ± 3, rows 760 - 160 - 55 ± 6.
    EXPECT_EQ(BarPixels({0.0f, 55.0f, 6.0f, 112.0f}, 160), (PixelSpan{7, 13, 545 - 56, 545 + 56}));
    // A top bar at the board's top: rows 600 ± 3.
    EXPECT_EQ(BarPixels({55.0f, 0.0f, 115.0f, 6.0f}, 160), (PixelSpan{65 - 57, 65 + 57, 597, 603}));
}

// The top bars end at row 760 - offset + 3, so they stay inside only while the offset is above 3.
// Each added row lowers the offset by half a cell.
TEST(MazeRules, TheTallestBoardKeepsItsBorderInsideTheMask) {
    // 10 x 17 is the tallest shape allowed: every bar stays inside 460 x 760.
    std::vector<Amaze_CellState> floor(10 * 17, F);
    const float s = CellPixels(10);
    const int offset = MaskOffsetY(s, 17);
    for (const MaskBar& bar : BorderMaskBars({10, 17, floor}, s)) {
        const PixelSpan span = BarPixels(bar, offset);
        EXPECT_GE(span.firstColumn, 0);
        EXPECT_LT(span.lastColumn, kMaskWidth);
        EXPECT_GE(span.firstRow, 0);
        EXPECT_LT(span.lastRow, kMaskHeight);
    }
    // A little taller and the top bars leave the mask.
    std::vector<Amaze_CellState> taller(10 * 18, F);
    const int tallOffset = MaskOffsetY(s, 18);
    int outside = 0;
    for (const MaskBar& bar : BorderMaskBars({10, 18, taller}, s)) {
        outside += BarPixels(bar, tallOffset).lastRow >= kMaskHeight ? 1 : 0;
    }
    // This shows that the limit of 17 rows is a real one: with an 18th row the same cell size
    // pushes bars past the last row of the mask.
    EXPECT_GT(outside, 0);
}

}  // namespace
}  // namespace maze
