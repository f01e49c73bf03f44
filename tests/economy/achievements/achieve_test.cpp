/*
 * Drives single achievement entries through the manager and checks what reaches the label, the
 * fill bar, the claim button, the wallets and the store. Progress comes in through AddLevel,
 * SetLevel or CheckSlimeLockItems, and GetReward then claims one step at a time. Entries exist
 * only after BuildEntries has run the frames, and several tests act before that on purpose, to
 * seed the store or to report early. Expected labels and amounts follow from the rows set up in
 * the fixture.
 */
#include "economy/achievements/achieve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "tests/economy/achievements/achievements_fixture.h"

namespace achievements_test {
namespace {

using AchieveTest = AchievementsFixture;

// An empty handle counts as hidden, and it is tested first because the object behind it is read
// next.
bool Shown(const engine::Handle<engine::Object>& object) {
    return object && object->activeSelf();
}

int DotsShown(const economy::Achieve& entry) {
    int shown = 0;
    for (const auto& dot : entry.dots) shown += Shown(dot) ? 1 : 0;
    return shown;
}

TEST_F(AchieveTest, FiveStepsEachPayTheirCoinsAndMoveOnToTheNextTarget) {
    BuildEntries();
    economy::Achieve& spins = Entry(core::TypeAchive::SpinWheel);
    EXPECT_EQ(spins.label->text, "Wheel spins: 0/1");
    EXPECT_FALSE(Shown(spins.btnGet));
    EXPECT_EQ(spins.currencyIcon->sprite, manager->spriteMoney);

    const int before = wallet->currency;
    // One report of 60 passes even the last target of 50, so all five steps can be claimed one
    // after another without further progress.
    manager->AddLevel(core::TypeAchive::SpinWheel, 60);
    const int paid[] = {100, 200, 300, 400, 500};
    // Each label is the one seen after a claim, so it already names the next target. After the
    // fifth claim no target is left, and the last one stays with the progress cut to it: 60 shows
    // as 50/50.
    const char* labels[] = {"Wheel spins: 60/5", "Wheel spins: 60/10", "Wheel spins: 60/25",
                            "Wheel spins: 60/50", "Wheel spins: 50/50"};
    int total = before;
    for (int step = 0; step < 5; ++step) {
        EXPECT_TRUE(Shown(spins.btnGet)) << step;
        EXPECT_EQ(spins.rewardAmount->text, std::to_string(paid[step]));
        spins.GetReward();
        total += paid[step];
        EXPECT_EQ(wallet->currency, total);
        EXPECT_EQ(spins.label->text, labels[step]);
        EXPECT_EQ(DotsShown(spins), step + 1);
    }
    EXPECT_FALSE(Shown(spins.btnGetParent));
    EXPECT_TRUE(spins.rewardAmount->text.empty());
    EXPECT_FALSE(spins.statusFill->gameObject().parent()->activeSelf());
    EXPECT_EQ(world.store().GetInt("achieve_reward_SpinWheel"), 5);
    // Only the label is cut to the last target; the store keeps the full 60.
    EXPECT_FLOAT_EQ(world.store().GetFloat("achieve_level_SpinWheel"), 60);

    // Past the last step there is nothing more to claim.
    spins.GetReward();
    EXPECT_EQ(wallet->currency, total);
    EXPECT_EQ(spins.rewardNum, 5);
}

TEST_F(AchieveTest, CrystalStepsPayIntoTheCrystalStoreAndWaitForProgress) {
    BuildEntries();
    economy::Achieve& made = Entry(core::TypeAchive::MakeSlime);
    EXPECT_EQ(made.currencyIcon->sprite, manager->spriteCrystal);
    manager->AddLevel(core::TypeAchive::MakeSlime, 3);
    // Progress 3 against the first target 2 would be 1.5, so the fill is held at 1. After the
    // claim the target is 4 and the fill becomes 3/4 = 0.75.
    EXPECT_FLOAT_EQ(made.statusFill->fillAmount(), 1.0f);
    made.GetReward();
    EXPECT_EQ(crystals->currentValue, 1);
    EXPECT_FALSE(Shown(made.btnGet));  // 3 of the second target, 4
    EXPECT_FLOAT_EQ(made.statusFill->fillAmount(), 0.75f);
    EXPECT_EQ(made.label->text, "Achievement_0: 3/4");  // a name the table lacks shows its key
}

TEST_F(AchieveTest, AStepStaysOpenWhenThereIsNothingToPayItInto) {
    BuildEntries();
    economy::Achieve& made = Entry(core::TypeAchive::MakeSlime);
    manager->AddLevel(core::TypeAchive::MakeSlime, 2);
    // The crystal store goes away after the step was reached but before it is claimed. The claim
    // must then leave rewardNum and the button as they are, or the player would lose the reward.
    world.DestroyImmediate(&crystals->gameObject());
    engine::LogCapture log;
    made.GetReward();
    EXPECT_EQ(made.rewardNum, 0);
    EXPECT_TRUE(Shown(made.btnGet));
    EXPECT_TRUE(log.ContainsPart("the step stays open"));
}

TEST_F(AchieveTest, SetLevelKeepsTheHighestLevelReached) {
    BuildEntries();
    manager->SetLevel(core::TypeAchive::HelixLevelReached, 7);
    // AddLevel sums its reports, but SetLevel keeps the maximum, so a later and lower 3 does not
    // replace the 7, neither in the entry nor in the store.
    manager->SetLevel(core::TypeAchive::HelixLevelReached, 3);
    EXPECT_FLOAT_EQ(Entry(core::TypeAchive::HelixLevelReached).level, 7);
    EXPECT_FLOAT_EQ(world.store().GetFloat("achieve_level_HelixLevelReached"), 7);
}

TEST_F(AchieveTest, ReportsBeforeTheEntriesExistReachTheStoreAndTheEntries) {
    manager->AddLevel(core::TypeAchive::SpinWheel, 2);
    // One frame is too few for the entries to be built, so the reports around it cover both the
    // time before the first frame and the time between it and the build.
    runner.RunFrame();
    manager->SetLevel(core::TypeAchive::HelixLevelReached, 4);
    manager->AddLevel(core::TypeAchive::SpinWheel, 1);
    ASSERT_FALSE(manager->isInit);
    // The early reports add up in the store, 2 + 1 = 3, and the entry picks the sum up when it is
    // built.
    EXPECT_FLOAT_EQ(world.store().GetFloat("achieve_level_SpinWheel"), 3);
    BuildEntries();
    EXPECT_FLOAT_EQ(Entry(core::TypeAchive::SpinWheel).level, 3);
    EXPECT_EQ(Entry(core::TypeAchive::SpinWheel).label->text, "Wheel spins: 3/1");
    EXPECT_FLOAT_EQ(Entry(core::TypeAchive::HelixLevelReached).level, 4);
}

TEST_F(AchieveTest, KindsWithoutAnEntryAndBrokenReportsChangeNothing) {
    engine::LogCapture log;
    manager->AddLevel(core::TypeAchive::PhotoSlime, 1);  // before the entries, too
    BuildEntries();
    // PhotoSlime was reported before the build and OpenChest after it. Neither has a row, so each
    // logs the message once, which makes the two counted below, and no key is written for them.
    manager->AddLevel(core::TypeAchive::OpenChest, 1);
    EXPECT_EQ(std::count_if(log.entries().begin(), log.entries().end(),
                            [](const engine::LogEntry& e) {
                                return e.text == "Achieve With This Type Not Found";
                            }),
              2);
    EXPECT_FALSE(world.store().HasKey("achieve_level_PhotoSlime"));
    EXPECT_FALSE(world.store().HasKey("achieve_level_OpenChest"));

    manager->AddLevel(core::TypeAchive::SpinWheel, 4);
    // A NaN that got into the sum would stay there, since adding to NaN gives NaN again. It is
    // dropped like the negative report, and the level stays 4.
    manager->AddLevel(core::TypeAchive::SpinWheel, std::numeric_limits<float>::quiet_NaN());
    manager->AddLevel(core::TypeAchive::SpinWheel, -2);
    EXPECT_FLOAT_EQ(Entry(core::TypeAchive::SpinWheel).level, 4);
}

TEST_F(AchieveTest, DamagedStoredProgressIsLoggedAndReadAsTheNearestSoundValue) {
    // The damaged values go in before BuildEntries because the entries read their stored progress
    // while they are built. Claimed steps are brought into 0 to 5, so 9 becomes 5 and -3 becomes
    // 0, and a text in place of the level reads as 0.
    world.store().SetInt("achieve_reward_SpinWheel", 9);
    world.store().SetString("achieve_level_SpinWheel", "lots");
    world.store().SetInt("achieve_reward_MakeSlime", -3);
    engine::LogCapture log;
    BuildEntries();
    EXPECT_EQ(Entry(core::TypeAchive::SpinWheel).rewardNum, 5);
    EXPECT_FLOAT_EQ(Entry(core::TypeAchive::SpinWheel).level, 0);
    EXPECT_EQ(Entry(core::TypeAchive::MakeSlime).rewardNum, 0);
    EXPECT_TRUE(log.ContainsPart("\"achieve_reward_SpinWheel\" = 9 is not 0 to 5"));
    EXPECT_TRUE(log.ContainsPart("\"achieve_level_SpinWheel\" is not a progress value"));
}

TEST_F(AchieveTest, PlayTimeIsWrittenAsHoursMinutesAndSeconds) {
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5. Fractions are cut off, not rounded, so 59.9 stays
    // below the minute, hours take as many digits as they need, and negative or infinite times
    // show as zero.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{3725, "1:02:05"},  {0, "0:00:00"},
                 {59.9f, "0:00:59"}, {36000, "10:00:00"},
                 {-5, "0:00:00"},    {std::numeric_limits<float>::infinity(), "0:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(economy::Achieve::TimeParser(c.seconds), c.text);

    BuildEntries();
    manager->AddLevel(core::TypeAchive::TimeInGame, 3725.0f);
    EXPECT_EQ(Entry(core::TypeAchive::TimeInGame).label->text, "Time in game: 1:02:05/0:10:00");
}

TEST_F(AchieveTest, BoughtSlimeTargetsAreFifthsOfTheCataloguesLockedSlimes) {
    BuildEntries();
    // Target k is total * k / 5 rounded down, but at least 1. For 7 slimes that is 1.4, 2.8, 4.2,
    // 5.6 and 7, giving 1, 2, 4, 5, 7; for 3 slimes the first value 0.6 is raised to 1. These
    // replace the nines from the fixture's row.
    const struct {
        int total, open;
        std::array<float, 5> targets;
    } cases[] = {{7, 3, {1, 2, 4, 5, 7}},
                 {3, 1, {1, 1, 1, 2, 3}},
                 {0, 0, {1, 1, 1, 1, 1}},
                 {10, 12, {2, 4, 6, 8, 10}}};
    for (const auto& c : cases) {
        manager->CheckSlimeLockItems(core::TypeAchive::BuySlime_Basic, {c.total, c.open});
        economy::Achieve& basic = Entry(core::TypeAchive::BuySlime_Basic);
        EXPECT_EQ(basic.levels, c.targets) << c.total;
        // The level is set to the current count, so it may fall from one case to the next, unlike
        // with SetLevel. It is capped at the total: 12 open of 10 counts as 10.
        EXPECT_FLOAT_EQ(basic.level, static_cast<float>(std::min(c.open, c.total)));
    }
    engine::LogCapture log;
    manager->CheckSlimeLockItems(core::TypeAchive::BuySlime_Cosmic, {5, 1});
    EXPECT_TRUE(log.Contains("Achieve Not Found"));
}

TEST_F(AchieveTest, TheWindowOpensOnceTheEntriesExistAndCountsTheCataloguesThen) {
    int asked = 0;
    manager->slimeLockCounter =
        [&](economy::SlimeCatalogue catalogue) -> std::optional<economy::SlimeLockCounts> {
        ++asked;
        // No value means that the catalogue has no counts to give, so only the Basic one supplies
        // numbers here.
        if (catalogue != economy::SlimeCatalogue::Basic) return std::nullopt;
        return economy::SlimeLockCounts{5, 2};
    };
    runner.RunFrame();
    manager->OpenAchievementsWindow();
    EXPECT_FALSE(manager->achievementsWindow->activeSelf());
    BuildEntries();
    EXPECT_EQ(manager->achievesGrid->gameObject().childCount(), 5u);
    manager->OpenAchievementsWindow();
    EXPECT_TRUE(manager->achievementsWindow->activeSelf());
    // The count runs over the refused opening, the build and the second opening together.
    EXPECT_EQ(asked, 4);
    // Five slimes make the first target 5 * 1 / 5 = 1, and two of them are open, hence 2/1.
    EXPECT_EQ(Entry(core::TypeAchive::BuySlime_Basic).label->text, "Achievement_9: 2/1");
    manager->CloseAchievementsWindow();
    EXPECT_FALSE(manager->achievementsWindow->activeSelf());
}

}  // namespace
}  // namespace achievements_test
