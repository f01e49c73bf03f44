// Grid and table layout of a panel's children.
#include "engine/ui/ui_grid.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_table.h"
#include "ui_fixture.h"

namespace {

using engine::GridArrangement;

struct GridCase {
    const char* name;
    GridArrangement arrangement;
    std::vector<glm::vec2> positions;  // of the shown children, in child order
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

// Five children, the third hidden; cells 100 x 50, three to a line.
const GridCase kGridCases[] = {
    {"HorizontalFillsRowsDownward",
     GridArrangement::Horizontal,
     {{0, 0}, {100, 0}, {200, 0}, {0, -50}}},
    {"VerticalFillsColumnsRightward",
     GridArrangement::Vertical,
     {{0, 0}, {0, -50}, {0, -100}, {100, 0}}},
};

class UIGridTest : public ui_test::UIFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(UIGridTest, ChildrenTakeCellsInOrderSkippingHiddenOnes) {
    engine::Object* list = world.CreateObject("List", rootObject);
    auto* grid = list->AddComponent<engine::UIGrid>();
    grid->arrangement = GetParam().arrangement;
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 3;
    std::vector<engine::Object*> children;
    for (int i = 0; i < 5; ++i) {
        children.push_back(world.CreateObject("Item" + std::to_string(i), list));
        children.back()->transform().SetLocalPosition({999, 999, 7});
    }
    children[2]->SetActive(false);

    runner.RunFrame();  // made and enabled this frame: laid out before the late steps end

    std::vector<glm::vec2> shown;
    for (engine::Object* c : children) {
        if (c->activeSelf()) shown.emplace_back(c->transform().localPosition());
    }
    EXPECT_EQ(shown, GetParam().positions);
    EXPECT_EQ(children[2]->transform().localPosition(), glm::vec3(999, 999, 7));
    EXPECT_EQ(children[4]->transform().localPosition().z, 7.0f);  // depth is left alone
}

INSTANTIATE_TEST_SUITE_P(Arrangements, UIGridTest, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UITableTest : public ui_test::UIFixture {};

TEST_F(UITableTest, ColumnsAreAsWideAsTheirWidestCellWithPadding) {
    engine::Object* table = world.CreateObject("Table", rootObject);
    auto* layout = table->AddComponent<engine::UITable>();
    layout->columns = 2;
    layout->padding = {5, 10};
    const glm::vec2 sizes[] = {{40, 20}, {60, 30}, {80, 10}};
    std::vector<engine::Widget*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(Make("Cell" + std::to_string(i), {0, 0}, sizes[i], table, false));
    }
    layout->Reposition();
    // Column widths 80 and 60, row heights 30 and 10; each cell's top left at its slot.
    EXPECT_EQ(cells[0]->uiRect().min, glm::vec2(5, -30));
    EXPECT_EQ(cells[1]->uiRect().min, glm::vec2(5 + 80 + 10, -40));
    EXPECT_EQ(cells[2]->uiRect().min, glm::vec2(5, -10 - 30 - 20 - 10));
}

}  // namespace
