// The two-level carousel: entries and their children step with wrap-around, an entry without
// children changes nothing, and the three containers switch as their flags say.
#include "catalogue/multi_select.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "tests/support/headless_world.h"

namespace {

// Drives a hand-built carousel through its switch calls and reads indexes and active flags back.
// Build makes three entries with 3, 0 and 2 children and fills the three containers inside one
// construction bracket. The tests check state straight after each call and run no frames, so a
// switch has to take effect within the call itself.
class MultiSelectTest : public test_support::HeadlessTest {
protected:
    // Entries with 3, 0 and 2 children.
    catalogue::MultiSelect* Build() {
        // The entries and containers are assigned after AddComponent, so the bracket stays open
        // until they are in place. The first test reads maxChildrenIndex and the shown flags right
        // after Build.
        world.BeginConstruction();
        engine::Object* root = world.CreateObject("Carousel");
        auto* select = root->AddComponent<catalogue::MultiSelect>();
        for (int children : {3, 0, 2}) {
            catalogue::LevelItem item;
            item.parentContainer = root->CreateChild("Entry");
            for (int c = 0; c < children; ++c) {
                item.childrenItems.emplace_back(item.parentContainer->CreateChild("Child"));
            }
            select->menuItems.push_back(item);
        }
        select->gameContainer = root->CreateChild("Game");
        select->selectItemContainer = root->CreateChild("Select");
        select->helpContainer = root->CreateChild("Help");
        world.EndConstruction();
        return select;
    }
    // Reads the object's own flag and ignores its parents, so a child can count as shown while its
    // entry is hidden.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o->activeSelf(); }
};

TEST_F(MultiSelectTest, EntriesAndChildrenStepRoundAndAnEntryWithoutChildrenStaysAsItIs) {
    catalogue::MultiSelect* select = Build();
    EXPECT_TRUE(Shown(select->menuItems[0].parentContainer));
    EXPECT_FALSE(Shown(select->menuItems[1].parentContainer));
    EXPECT_TRUE(Shown(select->menuItems[0].childrenItems[0]));
    EXPECT_FALSE(Shown(select->menuItems[0].childrenItems[1]));
    EXPECT_FALSE(Shown(select->gameContainer));
    EXPECT_TRUE(Shown(select->selectItemContainer));
    // The last valid index, not a count: three children give 2.
    EXPECT_EQ(select->menuItems[0].maxChildrenIndex, 2);

    select->SwitchLeftChild();  // 0 -> 2, round the left end
    EXPECT_EQ(select->menuItems[0].childrenIndex, 2);
    EXPECT_TRUE(Shown(select->menuItems[0].childrenItems[2]));
    EXPECT_FALSE(Shown(select->menuItems[0].childrenItems[0]));
    select->SwitchRightchild();  // 2 -> 0
    EXPECT_EQ(select->menuItems[0].childrenIndex, 0);

    select->SwitchLeftParent();  // 0 -> 2
    EXPECT_EQ(select->menuIndex, 2);
    EXPECT_TRUE(Shown(select->menuItems[2].parentContainer));
    EXPECT_FALSE(Shown(select->menuItems[0].parentContainer));
    // Moves entry 2 from child 0 to child 1, which the index list at the end of the test picks up.
    select->SwitchRightchild();
    select->SwitchRightParent();  // 2 -> 0
    select->SwitchRightParent();  // 0 -> 1, the entry without children
    EXPECT_EQ(select->menuIndex, 1);

    engine::LogCapture log;
    select->SwitchRightchild();
    select->SwitchLeftChild();
    EXPECT_TRUE(log.ContainsPart("entry 1 has no children to choose from"));
    EXPECT_EQ(select->menuItems[1].childrenIndex, 0);
    // One child index per entry, in entry order: entry 0 came back to 0, entry 1 never moved and
    // entry 2 stands at 1. The current entry, 1, is not part of the list.
    EXPECT_EQ(select->GatherIndexes(), (std::vector<int>{0, 0, 1}));
}

TEST_F(MultiSelectTest, ContainersSwitchAndHelpAndChoiceGoOnlyWhenFlagged) {
    catalogue::MultiSelect* select = Build();
    // Build leaves isHelp and isSelect alone, so this half runs on their defaults.
    select->ShowHelpContainer();
    EXPECT_TRUE(Shown(select->helpContainer));
    EXPECT_TRUE(Shown(select->selectItemContainer)) << "isSelect off: the choice stays";
    select->Load();
    EXPECT_TRUE(Shown(select->gameContainer));
    EXPECT_TRUE(Shown(select->helpContainer)) << "isHelp off: the help stays";

    select->isHelp = select->isSelect = true;
    select->ShowSelectContainer();
    EXPECT_TRUE(Shown(select->selectItemContainer));
    EXPECT_FALSE(Shown(select->helpContainer));
    EXPECT_FALSE(Shown(select->gameContainer));
    // The counterpart of the first half: with isSelect on, showing the game also hides the choice.
    select->ShowGameContainer();
    EXPECT_FALSE(Shown(select->selectItemContainer));
}

}  // namespace
