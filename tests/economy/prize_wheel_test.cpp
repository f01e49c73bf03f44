// The prize wheel: its rules worked by hand, and its spin button's cycle in the main scene
// (free, three videos, crystals, free again after the cooldown).
#include <gtest/gtest.h>

#include "core/crystal_api.h"
#include "core/game_clock.h"
#include "core/wallet_api.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/prize_wheel/custom_time_based_item.h"
#include "economy/prize_wheel/prize_wheel_table.h"
#include "economy/prize_wheel/roulette.h"
#include "economy/prize_wheel/roulette_rules.h"
#include "engine/core/log.h"
#include "tests/support/files.h"
#include "tests/support/main_scene.h"

namespace {

using economy::CustomTimeBasedItem;
using economy::Roulette;
using economy::RouletteState;

// With 100 possible draws, eight equal shares of 12 cover 0 to 95. The draws left over, 96 to 99,
// go to sector 0, so it owns 16 draws against 12 for the others.
TEST(RouletteRules, EightEqualSectorsLeaveTheLastFourPercentToTheFirst) {
    const std::vector<int> chances(8, economy::EqualChance(8));
    EXPECT_EQ(chances[0], 12);
    // The rows sit on the edges: 11 is the last draw of sector 0's own share, 12 the first of
    // sector 1, and 95 the last of sector 7, whose share starts at 7 * 12 = 84.
    const struct {
        int r;
        int sector;
    } cases[] = {{0, 0}, {11, 0}, {12, 1}, {95, 7}, {96, 0}, {97, 0}, {98, 0}, {99, 0}};
    for (const auto& c : cases) EXPECT_EQ(economy::ChooseSector(chances, c.r), c.sector) << c.r;
    // An empty list also answers 0, so that result alone does not prove that a sector exists.
    EXPECT_EQ(economy::ChooseSector({}, 50), 0);
}

TEST(RouletteRules, SixSectorsWithHalfOffsetAndASpinFromTheFirstToTheSecond) {
    std::vector<float> angles;
    // Six sectors are 60 degrees wide and the half offset adds 30, so sector i lies at 60 * i +
    // 30.
    for (int i = 0; i < 6; ++i) angles.push_back(economy::SectorAngle(i, 6, true));
    EXPECT_EQ(angles, (std::vector<float>{30, 90, 150, 210, 270, 330}));
    const economy::SpinAngles first = economy::NextSpin(1440, 30);
    EXPECT_EQ(first.to, 1470);
    // The next spin starts from the old stop reduced to one turn, 1470 - 4 * 360 = 30, and ends at
    // four full turns plus the new angle, 1440 + 90 = 1530.
    const economy::SpinAngles second = economy::NextSpin(first.to, 90);
    EXPECT_EQ(second.from, 30);
    EXPECT_EQ(second.to, 1530);
    // 170 is 10 * 17: the fraction of 17.9 is dropped before multiplying. Rounding it would give
    // 180, and multiplying first would give 179.
    EXPECT_EQ(economy::RandomQuantity(10, 17.9f), 170);
}

TEST(PrizeWheelTable, TheShippedWheelHasEightSectorsAndABrokenOneHasNone) {
    const auto shipped =
        economy::LoadPrizeWheelTable(test_support::SourcePath("assets/data/prize_wheel.json"));
    EXPECT_EQ(shipped.sectors.size(), 8u);
    bool hasMilk = false;
    for (const auto& s : shipped.sectors) hasMilk |= s.type == core::RewardType::milk;
    EXPECT_TRUE(hasMilk);

    test_support::TempFolder folder;
    const auto file = folder.path() / "prize_wheel.json";
    // Of three entries the middle one has an unknown type. The load then reports two things, the
    // bad field by its index and the sector count, and hands back no sectors at all.
    ASSERT_TRUE(test_support::WriteFile(
        file, R"({"sectors": [{"type": "money"}, {"type": "gold"}, {"type": "milk"}]})"));
    engine::LogCapture log;
    EXPECT_TRUE(economy::LoadPrizeWheelTable(file).sectors.empty());
    EXPECT_TRUE(log.ContainsPart("prize_wheel.json: sectors[1].type"));
    EXPECT_TRUE(log.ContainsPart("the wheel needs 6 to 8, so it has none"));
}

class PrizeWheelTest : public test_support::MainSceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the runner and world used below belong to the opened
        // scene.
        MainSceneTest::SetUp();
        runner.RunFrames(30);
        // The panel shows, as its button would show it: the wheel wakes with it.
        Panel()->SetActive(true);
        runner.RunFrame();
        wheel = Roulette::Instance();
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(wheel->theButton);
        // The cooldown component sits on the same object as the wheel's button, so it is reached
        // through that button.
        button = wheel->theButton->gameObject().GetComponent<CustomTimeBasedItem>();
        ASSERT_NE(button, nullptr);
        crystals = core::CrystalApi::Instance();
        ASSERT_NE(crystals, nullptr);
    }

    engine::Object* Panel() const { return world.Find("UI Root")->Find("BonusPanel"); }

    // Presses the spin button and waits for the wheel to stop; true when it turned.
    bool Spin() {
        // The click is called directly, without a tap. Three frames then let a queued ad outcome
        // arrive, and isToGive tells a started spin from a refused one. It stays true until the
        // prize is given, which ends the wait below, capped at 360 frames.
        button->OnClick();
        runner.RunFrames(3);
        if (!wheel->isToGive) return false;
        EXPECT_FALSE(wheel->theButton->enabled()) << "no second spin while one is under way";
        runner.RunUntil([&] { return !wheel->isToGive; }, 6 * 60);
        return true;
    }
    // The default of -1 keeps a key that was never written apart from a stored 0, which means that
    // no video spins are left.
    int Stored() const { return world.store().GetInt(button->SpinsKey(), -1); }
    void SetCrystals(int value) {
        // The balance is changed by a difference, which may be negative: going from 10 to 7 adds
        // -3.
        crystals->AddCustomCurrency(value - crystals->GetCurrentValue());
    }

    Roulette* wheel = nullptr;
    CustomTimeBasedItem* button = nullptr;
    core::CrystalApi* crystals = nullptr;
};

// The stored count drives the cycle: 4 stands for the free spin, 3 to 1 for video spins and 0 for
// crystals. The cooldown puts it back to 4.
TEST_F(PrizeWheelTest, AFreeSpinThenThreeVideosThenCrystalsThenFreeAgainAfterTheCooldown) {
    EXPECT_EQ(button->state, RouletteState::Free) << "the first spin of all is free";
    ASSERT_TRUE(Spin());
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(button->state, RouletteState::Video);
    EXPECT_EQ(world.store().GetFloat("achieve_level_SpinWheel"), 1);
    for (int left : {2, 1, 0}) {
        // The outcome is queued before the click, because the spin waits just a few frames for it.
        scene.services.ads.QueueShow(platform::AdShowOutcome::Completed);
        ASSERT_TRUE(Spin()) << left;
        EXPECT_EQ(Stored(), left);
    }
    EXPECT_EQ(button->state, RouletteState::Crystals);

    SetCrystals(7);
    ASSERT_TRUE(Spin());
    // All seven are spent; a crystal prize comes back on top.
    const economy::RoulettePrize& won =
        *wheel->roulettePrizes[static_cast<size_t>(wheel->destination)];
    EXPECT_EQ(crystals->GetCurrentValue(), won.type == core::RewardType::crystals ? won.num : 0);
    SetCrystals(6);
    EXPECT_FALSE(Spin()) << "six crystals do not pay for a spin";
    EXPECT_EQ(crystals->GetCurrentValue(), 6);

    // The time is computed before the clock is replaced and captured as a value. Calling Now()
    // inside the clock would make it ask itself.
    const engine::StoredDate later = core::Now().AddSeconds(3601);
    core::ScopedClock clock([later] { return later; });
    runner.RunFrame();
    EXPECT_EQ(button->state, RouletteState::Free);
    EXPECT_EQ(Stored(), 4);
}

TEST_F(PrizeWheelTest, AVideoSpinPaysNothingUntilTheVideoIsWatched) {
    ASSERT_TRUE(Spin());
    // The free spin is already gone, so this one needs a video. Closing it early must leave both
    // the count at 3 and the achievement at 1.
    scene.services.ads.QueueShow(platform::AdShowOutcome::ClosedEarly);
    EXPECT_FALSE(Spin());
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(world.store().GetFloat("achieve_level_SpinWheel"), 1);
}

TEST_F(PrizeWheelTest, TheCooldownEndingMidSpinKeepsTheButtonOff) {
    ASSERT_TRUE(Spin());
    scene.services.ads.QueueShow(platform::AdShowOutcome::Completed);
    // Spin() would wait for the wheel to stop, so the click and a few frames are done by hand to
    // stay in the middle of the turn.
    button->OnClick();
    runner.RunFrames(10);
    ASSERT_TRUE(wheel->isToGive);
    const engine::StoredDate later = core::Now().AddSeconds(3601);
    core::ScopedClock clock([later] { return later; });
    runner.RunFrame();
    // Two separate flags are at work: available follows the cooldown, while the button's enabled
    // state also waits for the turning wheel.
    EXPECT_TRUE(button->available);
    EXPECT_FALSE(wheel->theButton->enabled());
    runner.RunUntil([&] { return !wheel->isToGive; }, 6 * 60);
    EXPECT_TRUE(wheel->theButton->enabled());
}

TEST_F(PrizeWheelTest, AWheelWithNoSectorsRefusesASpinAndChargesNothing) {
    wheel->roulettePrizes.clear();
    engine::LogCapture log;
    EXPECT_FALSE(Spin());
    EXPECT_TRUE(button->available) << "the free spin is not used up";
    // Neither the time of use nor the count may change on a refusal. The count of 4 still offers
    // the free spin.
    EXPECT_FALSE(world.store().HasKey(button->StoreKey()));
    EXPECT_EQ(Stored(), 4);
}

TEST_F(PrizeWheelTest, AMilkSectorPaysNothingButItsLine) {
    // All sectors become milk, so the test does not depend on where the random spin stops.
    for (auto& prize : wheel->roulettePrizes) prize->type = core::RewardType::milk;
    core::WalletApi* wallet = core::WalletApi::Instance();
    const int coins = wallet->GetCurrency();
    const int gems = crystals->GetCurrentValue();
    engine::LogCapture log;
    ASSERT_TRUE(Spin());
    EXPECT_EQ(wallet->GetCurrency(), coins);
    EXPECT_EQ(crystals->GetCurrentValue(), gems);
    EXPECT_TRUE(log.ContainsPart("AddMilk+"));
}

TEST_F(PrizeWheelTest, TheBonusPanelStaysOpenWhileAPrizeIsPending) {
    button->OnClick();
    runner.RunFrames(3);
    ASSERT_TRUE(wheel->isToGive);
    // The same point is tapped twice. The second tap closes the panel, which shows that the first
    // was on target and was refused because of the pending prize.
    Tap({650, 1280 - 278});
    EXPECT_TRUE(Panel()->activeSelf());
    runner.RunUntil([&] { return !wheel->isToGive; }, 6 * 60);
    Tap({650, 1280 - 278});
    EXPECT_FALSE(Panel()->activeSelf());
}

}  // namespace
