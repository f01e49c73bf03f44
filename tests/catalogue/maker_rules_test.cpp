// The maker's rules without a scene: kneading speed, what a colour number stands for, how many
// decorations a stage has made, which saved slots a damaged save lets the shelf read, the sell
// price; the save format of the player's slimes; and the maker's table with its checks.
#include "catalogue/maker_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "catalogue/maker_table.h"
#include "catalogue/user_slime_store.h"
#include "engine/core/log.h"
#include "engine/scene/data_folder.h"
#include "engine/scene/table_reader.h"
#include "engine/store/key_value_store.h"

namespace {

namespace rules = catalogue::maker_rules;

// The rows stand on both sides of the limits in the formula: bases 30, 31 and 36, and colours 29
// and 30. A changed limit therefore fails at a row that names it.
TEST(MakerRules, ASellPriceIsWorkedFromBaseColourAndDecoration) {
    struct Case {
        int texture, color, item, price;
    };
    // By hand: 50 + 4 × base (50 for bases 31 … 36) + 4 × colour (a gradient counts from 0 past
    // the 30 plain colours) + 25 with a decoration, then to the nearest ten, halves to even.
    for (const Case& c : {Case{33, 35, 5, 100},    // 50 + 20 + 25 = 95 -> 100
                          Case{2, 3, -1, 70},      // 50 + 8 + 12 = 70
                          Case{31, 0, -1, 50},     // 50
                          Case{30, 0, -1, 170},    // 50 + 120 = 170: base 30 is not apart
                          Case{36, 30, 101, 80},   // 50 + 0 + 25 = 75 -> 80
                          Case{30, 29, -1, 290},   // 50 + 120 + 116 = 286 -> 290
                          Case{0, 15, -12, 140},   // 50 + 60 + 25 = 135 -> 140
                          Case{0, 10, 2, 120}}) {  // 50 + 40 + 25 = 115 -> 120
        // The trace reads base/colour/decoration, so a failure names its row.
        SCOPED_TRACE(std::to_string(c.texture) + "/" + std::to_string(c.color) + "/" +
                     std::to_string(c.item));
        EXPECT_EQ(rules::SellPrice(c.texture, c.color, c.item), c.price);
    }
}

TEST(MakerRules, ARawPriceGoesToTheNearestTenWithHalvesToEven) {
    // A half goes to the even ten: 12.5 tens become 12 and 13.5 become 14, so 125 gives 120 and
    // 135 gives 140. Rounding halves up would turn 105 into 110 instead of 100.
    const std::pair<int, int> cases[] = {{125, 120}, {135, 140}, {95, 100}, {105, 100},
                                         {70, 70},   {74, 70},   {76, 80}};
    for (const auto& [raw, price] : cases) EXPECT_EQ(rules::RoundPriceToTen(raw), price) << raw;
}

TEST(MakerRules, AStageTakesTwentySecondsUntouchedAndFiveSquishedAtSixtyFramesASecond) {
    const float dt = 1.0f / 60;
    for (const bool touched : {false, true}) {
        float progress = 0;
        int frames = 0;
        // The frame limit ends the loop if the progress ever stops growing; the test then fails on
        // its upper bound and does not hang.
        while (progress < 1 && frames < 10000) {
            // The first speed applies in any case and the second is added while the slime is
            // touched: 0.05 a second alone, 0.2 with both.
            progress = rules::ProgressAfter(progress, dt, touched, 0.05f, 0.15f);
            ++frames;
        }
        // 1 / (0.05 / 60) = 1200 frames; 1 / (0.2 / 60) = 300; float sums may need one more.
        const int expected = touched ? 300 : 1200;
        EXPECT_GE(frames, expected) << (touched ? "squished" : "untouched");
        EXPECT_LE(frames, expected + 1) << (touched ? "squished" : "untouched");
    }
    // A long frame would carry the value to 0.99 + 0.2 = 1.19. It is held at 1, so one slow frame
    // cannot take it past the end of a stage.
    EXPECT_EQ(rules::ProgressAfter(0.99f, 1, true, 0.05f, 0.15f), 1.0f) << "held at 1";
}

TEST(MakerRules, SpringAndDecorationsFollowTheProgress) {
    EXPECT_FLOAT_EQ(rules::KneadedSpring(50, 20, 0), 50);
    // Halfway from 50 down to 20: 50 - 0.5 × 30 = 35.
    EXPECT_FLOAT_EQ(rules::KneadedSpring(50, 20, 0.5f), 35);
    EXPECT_FLOAT_EQ(rules::KneadedSpring(50, 20, 1), 20);
    EXPECT_EQ(rules::DecorationsByNow(0.5f, 300), 150);
    // The count is cut down, not rounded: 299.7 gives 299, so the last decoration appears only
    // when the progress reaches 1.
    EXPECT_EQ(rules::DecorationsByNow(0.999f, 300), 299);
    EXPECT_EQ(rules::DecorationsByNow(0.2f, 14), 2);  // 2.8 -> 2
    EXPECT_EQ(rules::DecorationsByNow(1, 6), 6);
}

TEST(MakerRules, AColourPastThePlainOnesIsAGradient) {
    EXPECT_FALSE(rules::DecodeColour(29, 30).gradient);
    EXPECT_EQ(rules::DecodeColour(29, 30).index, 29);
    // With 30 plain colours the numbers 0 to 29 are plain and 30 is the first gradient. A
    // gradient's index starts again from 0, so 35 means gradient 5.
    EXPECT_TRUE(rules::DecodeColour(30, 30).gradient);
    EXPECT_EQ(rules::DecodeColour(35, 30).index, 5);
}

// A missing count and a negative one both mean no slots. A huge one is cut to a fixed limit, so a
// damaged save cannot send the shelf through two thousand million slots.
TEST(MakerRules, ADamagedSlotCountIsReadWithinItsBounds) {
    EXPECT_EQ(rules::SlotsToRead(std::nullopt), 0);
    EXPECT_EQ(rules::SlotsToRead(-3), 0);
    EXPECT_EQ(rules::SlotsToRead(7), 7);
    EXPECT_EQ(rules::SlotsToRead(INT_MAX), rules::kMostSlotsRead);
}

TEST(MakerRules, ASlotNamingWhatTheListsLackIsRefusedWithTheReason) {
    // These are counts, so the highest good value is one less: base 36, colour 39 and kind 63
    // pass, while base 37 is refused.
    const rules::SlotLimits limits{.bases = 37, .colours = 40, .kinds = 64};
    struct Case {
        rules::SlotValues slot;
        const char* problem;  // a part of the reason, empty for a good slot
    };
    for (const Case& c :
         {Case{{0, 0, -1, 1}, ""}, Case{{36, 39, 104, 63}, ""}, Case{{-1, 0, -1, 1}, "its base -1"},
          Case{{37, 0, -1, 1}, "its base 37"}, Case{{0, 999, -1, 1}, "its colour 999"},
          Case{{0, -4, -1, 1}, "its colour -4"}, Case{{0, 0, -1, 500}, "its kind 500"}}) {
        const std::string problem = rules::SlotProblem(c.slot, limits);
        SCOPED_TRACE(problem);
        // Searching for an empty text succeeds in any string, so a good slot needs its own check
        // that no reason was given.
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problem.empty());
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos);
        }
    }
}

// The count is the number of slots ever used, not of slimes owned. Selling only marks a slot,
// which keeps the numbers of the later slimes unchanged.
TEST(UserSlimeStore, SellingKeepsTheCountAndTheNextSlimeTakesANewSlot) {
    auto store = engine::KeyValueStore::InMemory();
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(catalogue::SaveUserSlime(*store, {n, n + 1, -1, 2}), n);
    }
    EXPECT_EQ(store->GetInt("UserSlime_3_Color"), 4);
    EXPECT_EQ(store->GetInt("UserSlime_3_Item"), -1);
    EXPECT_FALSE(store->HasKey("UserSlime_3_IsExist")) << "written only when sold";
    catalogue::MarkSold(*store, 2);
    EXPECT_EQ(store->GetInt("CountUserSlimes"), 4);
    // The fallback of 1 matters: a missing key would read as 1, so the 0 must really have been
    // stored.
    EXPECT_EQ(store->GetInt("UserSlime_2_IsExist", 1), 0);
    EXPECT_EQ(catalogue::CountOwnedSlots(*store), 3);
    // Slot 2 is free after the sale but is not used again; the new slime goes to slot 4, behind
    // the last one.
    EXPECT_EQ(catalogue::SaveUserSlime(*store, {1, 1, 101, 3}), 4);
    EXPECT_EQ(store->GetInt("CountUserSlimes"), 5);
    std::vector<int> slots;
    for (const auto& slot : catalogue::ReadOwnedSlots(*store)) slots.push_back(slot.slot);
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(catalogue::ReadOwnedSlots(*store).back().values.item, 101);
}

TEST(UserSlimeStore, ADamagedCountNeverLetsANewSlimeOverwriteASavedOne) {
    auto store = engine::KeyValueStore::InMemory();
    catalogue::SaveUserSlime(*store, {3, 3, -1, 1});
    catalogue::SaveUserSlime(*store, {4, 4, -1, 1});
    // The count is spoiled while the two slimes are still stored in slots 0 and 1.
    store->SetInt("CountUserSlimes", -3);
    EXPECT_EQ(catalogue::CountOwnedSlots(*store), 0);
    // Going by the count alone would write to slot 0. Slot 2 shows that the keys already in the
    // store are respected, and the saved count is put right to 3 by the same call.
    EXPECT_EQ(catalogue::SaveUserSlime(*store, {5, 5, -1, 1}), 2);
    EXPECT_EQ(store->GetInt("UserSlime_0_Texture"), 3) << "kept";
    EXPECT_EQ(store->GetInt("UserSlime_1_Texture"), 4) << "kept";
    EXPECT_EQ(store->GetInt("CountUserSlimes"), 3);
}

TEST(MakerTable, TheShippedTableHasThirtyColoursBasesUpTo36AndAllThreeStages) {
    engine::LogCapture log;
    const auto table = catalogue::LoadMakerTable(engine::DataFolder() / catalogue::kMakerFile);
    ASSERT_TRUE(table.has_value());
    // Messages about this table carry its file name, so one search covers every kind of problem.
    EXPECT_FALSE(log.ContainsPart("maker.json")) << "no problem in the shipped table";
    EXPECT_EQ(table->colours.size(), 30u);
    EXPECT_GE(table->bases.size(), 37u) << "bases 31 to 36 are sold apart";
    EXPECT_FALSE(table->gradients.empty());
    // Indexed by the stage's enum value, so a fourth stage would need a longer array.
    int stages[3] = {0, 0, 0};
    int locked = 0;
    bool miniFlatAnd3d[3] = {false, false, false};
    for (const catalogue::MakerPage& page : table->pages) {
        ++stages[static_cast<int>(page.stage)];
        for (const catalogue::OptimItemInfo_Make& info : page.info) {
            locked += info.IsEnableLockItem ? 1 : 0;
            if (info.type == catalogue::Mode4_TypeBtn::Item_2d) {
                // Flat and mini decorations share one type and differ only by number: -10 and
                // below is mini, anything else flat.
                miniFlatAnd3d[info.NUM <= -10 ? 0 : 1] = true;
            }
            if (info.type == catalogue::Mode4_TypeBtn::Item_3d) miniFlatAnd3d[2] = true;
        }
    }
    EXPECT_GT(stages[0], 0);
    EXPECT_GT(stages[1], 0);
    EXPECT_GT(stages[2], 0);
    EXPECT_GT(locked, 0);
    EXPECT_TRUE(miniFlatAnd3d[0] && miniFlatAnd3d[1] && miniFlatAnd3d[2]);
}

// Of the five items the first and fourth survive. The second names base 9 of two, the third is a
// colour on a textures page, and the fifth repeats the lock number 5 that the fourth has taken.
TEST(MakerTable, AWrongOptionIsLeftOutWithItsFieldNamedAndTheRestKept) {
    const char* text = R"({
      "bases": [{"name": "a"}, {"name": "b", "pattern": "zigzag"}],
      "colours": ["#FF0000"],
      "gradients": [{"name": "g", "colours": ["#FFFFFF"]}],
      "pages": [
        {"stage": "textures", "name": "P", "category": "C", "items": [
          {"type": "Texture", "NUM": 0, "settingsNum": 1},
          {"type": "Texture", "NUM": 9},
          {"type": "Color", "NUM": 0},
          {"type": "Texture", "NUM": 1, "lock": {"type": "Shop", "price": 10, "itemIndex": 5}},
          {"type": "Texture", "NUM": 0, "lock": {"type": "Shop", "price": 10, "itemIndex": 5}}
        ]}]})";
    engine::LogCapture log;
    // Parsing and reading report into the same list, so mistakes in the text and in the fields
    // come out under one file name.
    engine::TableErrors errors("maker.json");
    const auto table = catalogue::ReadMakerTable(engine::ParseTable(text, errors), errors);
    // Closes the error list before the log is searched below.
    errors.Finish();
    ASSERT_TRUE(table.has_value());
    // Items name a base by its place in this list. Dropping the one with the unknown pattern would
    // shift every base after it, so it is reported and kept.
    EXPECT_EQ(table->bases.size(), 2u) << "a base keeps its place";
    ASSERT_EQ(table->pages.size(), 1u);
    ASSERT_EQ(table->pages[0].info.size(), 2u);
    // The item gives no picture, so the name comes from base 0, to which its NUM points.
    EXPECT_EQ(table->pages[0].info[0].nameSprite, "a");
    EXPECT_EQ(table->pages[0].info[1].itemIndex, 5);
    EXPECT_TRUE(log.ContainsPart("maker.json: bases[1].pattern"));
    EXPECT_TRUE(log.ContainsPart("maker.json: colours: expected 30 plain colours, not 1"));
    EXPECT_TRUE(log.ContainsPart("maker.json: gradients[0].colours: a gradient needs two colours"));
    EXPECT_TRUE(log.ContainsPart("pages[0].items[1].NUM: 9 is not one of the 2 bases"));
    EXPECT_TRUE(log.ContainsPart("pages[0].items[2].type: Color is not an option of a textures"));
    EXPECT_TRUE(log.ContainsPart("pages[0].items[4].lock.itemIndex: 5 is already another lock's"));
}

}  // namespace
