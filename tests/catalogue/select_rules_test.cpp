// The selection screen's rules worked by hand: the panel at start, item and decoration numbers,
// shelf boards and the sub-tab a group reopens.
#include "catalogue/select_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue::rules;

TEST(SelectRules, LastSelectOpensItsPanelAtStart) {
    struct Case {
        std::optional<int> stored;
        bool hasUserSlimes;
        int panel;
    };
    const Case cases[] = {
        {std::nullopt, true, kPanelSlimes},  // first start
        {1, true, kPanelSlimes},
        {3, true, kPanelSlimes},  // the drawing chooser is not reopened
        {9, true, kPanelGames},
        {10, true, kPanelSpecial},
        {7, true, kPanelSlimes},  // no such panel
        {5, true, kPanelSlimes},  // the photo panel is never reopened
        {4, true, kPanelUserSlimes},
        {4, false, kPanelSlimes},  // a screen without the shelf
        {-3, true, kPanelSlimes},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PanelAtStart(c.stored, c.hasUserSlimes), c.panel)
            << "stored " << c.stored.value_or(-999) << ", shelf " << c.hasUserSlimes;
    }
}

TEST(SelectRules, ItemNumbersSplitIntoSubTabAndEntry) {
    struct Case {
        int mode, item;
        std::optional<ItemDecode> decode;
    };
    const Case cases[] = {
        {1, 512, ItemDecode{.tab = 5, .entry = 12, .lava = true}},
        {1, 7, ItemDecode{.tab = 0, .entry = 7, .colourButton = true}},
        {1, 199, ItemDecode{.tab = 1, .entry = 99}},
        // The second group has neither lava nor a colour button.
        {10, 512, ItemDecode{.tab = 5, .entry = 12}},
        {10, 3, ItemDecode{.tab = 0, .entry = 3}},
        // The mode-6 list is one list.
        {6, 512, ItemDecode{.tab = 0, .entry = 512}},
        {1, -1, std::nullopt},
        {3, 7, std::nullopt},
        {4, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ItemDecode> got = DecodeItem(c.mode, c.item);
        ASSERT_EQ(got.has_value(), c.decode.has_value()) << c.mode << ":" << c.item;
        if (!got) continue;
        EXPECT_EQ(got->tab, c.decode->tab) << c.mode << ":" << c.item;
        EXPECT_EQ(got->entry, c.decode->entry) << c.mode << ":" << c.item;
        EXPECT_EQ(got->lava, c.decode->lava) << c.mode << ":" << c.item;
        EXPECT_EQ(got->colourButton, c.decode->colourButton) << c.mode << ":" << c.item;
    }
}

TEST(SelectRules, DecorationNumbersSayWhatSpawnsAndHowMany) {
    using Kind = DecorationDecode::Kind;
    struct Case {
        int itemsNum;
        Kind kind;
        int number, count;
        bool mini;
    };
    // With the maker's counts 14 flat and 6 solid.
    const Case cases[] = {
        {-12, Kind::Flat, 112, 300, true},  {-19, Kind::Flat, 119, 300, true},
        {-10, Kind::Flat, 110, 300, true},  {5, Kind::Flat, 5, 14, false},
        {0, Kind::Flat, 0, 14, false},      {103, Kind::Object3d, 3, 6, false},
        {100, Kind::Object3d, 0, 6, false}, {-1, Kind::None, 0, 0, false},
        {-20, Kind::Flat, 120, 14, false},  // not a mini one: the flat table refuses it later
        {99, Kind::Flat, 99, 14, false},
    };
    for (const Case& c : cases) {
        const DecorationDecode got = DecodeDecoration(c.itemsNum, 14, 6);
        EXPECT_EQ(got.kind, c.kind) << c.itemsNum;
        EXPECT_EQ(got.number, c.number) << c.itemsNum;
        EXPECT_EQ(got.count, c.count) << c.itemsNum;
        EXPECT_EQ(got.mini, c.mini) << c.itemsNum;
    }
}

TEST(SelectRules, BoardsRoundUpButNeverGainOneFromFloatRounding) {
    struct Case {
        float share;
        int shown, boards;
    };
    const Case cases[] = {
        {0.1f, 10, 1}, {0.6f, 25, 15}, {0.34f, 10, 4}, {0.34f, 3, 2}, {0.5f, 7, 4},
        {0.25f, 8, 2}, {0.2f, 15, 3},  {1.0f, 9, 9},   {0.34f, 0, 0}, {0.0f, 10, 0},
        {0.3f, 10, 3}, {0.7f, 10, 7},  {0.1f, 11, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardCount(c.share, c.shown), c.boards) << c.share << " × " << c.shown;
    }
}

TEST(SelectRules, AGroupReopensItsStoredSubTabOrTheFirst) {
    const std::vector<bool> pages = {true, true, false, true};
    struct Case {
        int stored;
        int index;
        bool refused;
    };
    const Case cases[] = {
        {0, 0, false}, {1, 1, false}, {3, 3, false}, {2, 0, false},  // a tab without a page
        {4, 0, true},  {-1, 0, true}, {99, 0, true},
    };
    for (const Case& c : cases) {
        const InnerTabStart got = InnerTabAtStart(c.stored, pages);
        EXPECT_EQ(got.index, c.index) << c.stored;
        EXPECT_EQ(got.refused, c.refused) << c.stored;
    }
}

}  // namespace
