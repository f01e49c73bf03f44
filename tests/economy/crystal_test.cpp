// Crystals: every change reaches the disk at once, the start balance is granted once per
// installation (also across a crash), and every spending path checks the balance.
#include <gtest/gtest.h>

#include "economy/custom_currency_controller.h"
#include "economy/custom_currency_data.h"
#include "economy/custom_currency_label_updater.h"
#include "economy/custom_currency_li.h"
#include "economy/custom_currency_tbi.h"
#include "tests/economy/economy_fixture.h"
#include "tests/support/reporting_child.h"

namespace economy_test {
namespace {

using economy::CustomCurrencyController;
using economy::CustomCurrencyData;
using economy::CustomCurrencyLI;
using platform::AdShowOutcome;

// The pointers below are filled in while a scene is set up, so they belong to the latest run and
// those from an earlier one must not be kept.
class CrystalTest : public EconomyTest {
protected:
    // A scene with the crystal store, its dialogs and the crystal counter.
    GameRun& StartCrystals(bool useStartValue, int startValue = 30,
                           std::function<void(GameRun&)> more = {}) {
        // Everything is captured by value, because the setup may be run again after this function
        // has returned, when its arguments are gone.
        return Start([=, this](GameRun& r) {
            r.wallet->noLockItems = true;
            engine::Object* object = r.world.CreateObject("Crystals");
            data = object->AddComponent<CustomCurrencyData>();
            data->useStartValue = useStartValue;
            data->startValue = startValue;
            data->getCCSound = test_support::Clip("crystal", 0.01f);
            controller = object->AddComponent<CustomCurrencyController>();
            controller->buyDialogUI = r.Dialog(object, "BuyDialog");
            controller->buyPriceLabel = r.AddLabel(controller->buyDialogUI.get(), "Price");
            controller->noCrystalsDialogUI = r.Dialog(object, "NoCrystalsDialog");
            controller->rewardDialogUI = r.Dialog(object, "RewardDialog");
            controller->rewardRewardLabel = r.AddLabel(controller->rewardDialogUI.get(), "Amount");
            engine::Object* counter = r.world.CreateObject("CrystalCounter");
            // The updater is given no label by hand; tests read its currencyLabel only after a
            // frame has run.
            counter->CreateChild("Text")->AddComponent<engine::Label>();
            labelUpdater = counter->AddComponent<economy::CustomCurrencyLabelUpdater>();
            // Runs last, so a test's own objects can rely on the store and the dialogs being
            // there.
            if (more) more(r);
        });
    }

    CustomCurrencyData* data = nullptr;
    CustomCurrencyController* controller = nullptr;
    economy::CustomCurrencyLabelUpdater* labelUpdater = nullptr;
};

TEST_F(CrystalTest, StartBalanceIsGrantedOnceAndSilently) {
    // A pointer and not a reference, because Restart returns another run and the variable has to
    // follow it.
    GameRun* run = &StartCrystals(true);
    int events = 0;
    core::CrystalApi::OnCustomCurrencyChange.Add(run->wallet, "count", [&](int) { ++events; });
    run->runner.RunFrame();
    EXPECT_EQ(data->currentValue, 30);
    // The grant changes the balance without an event or a sound, yet the label must still show 30.
    // The later change of 5 gives exactly one of each.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(run->Played("crystal"), 0u);
    // This stored mark, not the balance, records that the grant was made, so a balance spent down
    // to zero would not earn it again.
    EXPECT_EQ(run->world.store().GetInt("StartValueEarn"), 1);
    EXPECT_EQ(labelUpdater->currencyLabel->text, "30");

    data->AddCustomCurrency(5);
    run->runner.RunFrame();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(run->Played("crystal"), 1u);
    EXPECT_EQ(labelUpdater->currencyLabel->text, "35");

    run = &Restart();
    // 30 + 5 is kept; a repeated grant would show as 65.
    EXPECT_EQ(data->currentValue, 35) << "no second grant";
}

TEST_F(CrystalTest, WithoutAStartGrantEveryChangeStillShows) {
    GameRun& run = StartCrystals(false);
    run.runner.RunFrame();
    data->AddCustomCurrency(7);
    run.runner.RunFrame();
    EXPECT_EQ(labelUpdater->currencyLabel->text, "7");
    EXPECT_EQ(run.Played("crystal"), 1u);
    // The mark is written only along with a grant, so the default start value of 30 leaves no
    // trace when useStartValue is off.
    EXPECT_FALSE(run.world.store().HasKey("StartValueEarn"));
}

// The first start of a child process: the crystal store makes its start grant, then `changes`.
void FirstStartThen(const std::filesystem::path& file, const std::vector<int>& changes,
                    const std::function<void(int)>& report) {
    engine::World world(test_support::SavedAt(file));
    world.BeginConstruction();
    auto* store = world.CreateObject("Crystals")->AddComponent<CustomCurrencyData>();
    store->useStartValue = true;
    store->startValue = 30;
    // No frame is run and nothing asks for a save in this process, so whatever the next start
    // finds was written by the grant and the changes themselves.
    world.EndConstruction();
    report(store->currentValue);
    for (int change : changes) {
        store->AddCustomCurrency(change);
        report(store->currentValue);
    }
    // Marks the end of the run. No balance in these cases goes below zero, so -1 cannot be
    // mistaken for one.
    report(-1);
}

TEST_F(CrystalTest, AKilledProcessKeepsTheLastChangeAndNeverGetsTheStartGrantTwice) {
    struct Case {
        const char* name;
        std::vector<int> changes;
        int saved;
    };
    // The second case ends at 30 + 1 + 2 + 3 - 4 + 5 = 37 and includes a spending, so changes in
    // both directions have to reach the disk.
    const Case cases[] = {
        {"killed right after the start grant", {}, 30},
        {"killed after some changes", {1, 2, 3, -4, 5}, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a first start of its own; with the last case's mark still on disk there
        // would be no grant.
        WipeSave();
        // The child reports after each step and is killed with no chance to save: the next
        // start sees only what reached the disk.
        test_support::ReportingChild child([&](const test_support::ReportingChild::Report& report) {
            FirstStartThen(storeFile(), c.changes, report);
        });
        int reported = 0;
        // Reads reports until the end mark arrives or the child has no more to give. The check
        // after the kill tells the two apart, since a child that stopped early leaves a balance in
        // reported.
        while (reported >= 0 && child.Next(reported)) {
        }
        child.KillAndDrain();
        EXPECT_EQ(reported, -1) << "the child ran to the end";
        // The grant is switched on again on purpose: if the mark had been lost, the balance would
        // be 30 too high.
        GameRun& run = StartCrystals(true);  // the next start, on what reached the disk
        EXPECT_EQ(data->currentValue, c.saved);
        EXPECT_EQ(run.world.store().GetInt("StartValueEarn"), 1);
    }
}

TEST_F(CrystalTest, BuyingChecksTheBalanceWhenOpeningAndAgainWhenConfirming) {
    CustomCurrencyLI* cheap = nullptr;
    CustomCurrencyLI* dear = nullptr;
    GameRun& run = StartCrystals(true, 10, [&](GameRun& r) {
        // The prices sit on both sides of the balance of 10: one can just be paid, the other is
        // one crystal short. The addresses let the loop fill the two variables of the test.
        for (auto [item, price, index] : {std::tuple{&cheap, 10, 1}, std::tuple{&dear, 11, 2}}) {
            *item = r.world.CreateObject("Crystal" + std::to_string(price))
                        ->AddComponent<CustomCurrencyLI>();
            (*item)->currencyType = core::CurrencyType::Crystals;
            (*item)->lockOnStart = true;
            (*item)->price = price;
            (*item)->itemIndex = index;
        }
    });
    run.runner.RunFrame();
    dear->ShowLockDialog();
    EXPECT_TRUE(controller->noCrystalsDialogUI->activeSelf());
    EXPECT_FALSE(controller->buyDialogUI->activeSelf());
    controller->CloseNoCrystalsDialog();

    cheap->ShowLockDialog();
    EXPECT_TRUE(controller->buyDialogUI->activeSelf());
    EXPECT_EQ(controller->buyPriceLabel->text, "10");
    // This leaves 9 for a price of 10. The check made when the dialog opened no longer holds, so
    // confirming has to check again, refuse, and take nothing.
    EXPECT_TRUE(controller->SpinRoulette(1));  // spent elsewhere while the dialog is open
    controller->BuyDialogYes();
    EXPECT_EQ(data->currentValue, 9);
    EXPECT_FALSE(cheap->available);
    EXPECT_TRUE(controller->noCrystalsDialogUI->activeSelf());
    EXPECT_FALSE(controller->buyDialogUI->activeSelf());

    // Back to exactly 10, which shows that a balance equal to the price is enough and leaves 0.
    data->AddCustomCurrency(1);
    cheap->ShowLockDialog();
    controller->BuyDialogYes();
    EXPECT_EQ(data->currentValue, 0);
    EXPECT_TRUE(cheap->available) << "a Simple crystal item with one video opens with one purchase";

    data->AddCustomCurrency(20);
    cheap->ShowLockDialog();
    // Set by hand so that confirming meets an open item, whatever ShowLockDialog did with it. The
    // 20 crystals must stay, as paying twice for one item would be a loss.
    controller->currentLI = cheap;  // a stale dialog for an item that is open already
    controller->BuyDialogYes();
    EXPECT_EQ(data->currentValue, 20);
    // One more than the balance is refused, so a spin cannot push it below zero.
    EXPECT_FALSE(controller->SpinRoulette(21));
}

TEST_F(CrystalTest, CrystalVideoButtonPaysItsRewardAfterACompletedVideo) {
    economy::CustomCurrencyTBI* button = nullptr;
    GameRun& run = StartCrystals(false, 0, [&](GameRun& r) {
        button =
            r.AddButton<economy::CustomCurrencyTBI>("CrystalButton", core::TypeOfReward::Video, 20);
        // Made available by hand so that the dialog can be opened at once.
        button->available = true;
    });
    run.StartAds();
    // The video closed early comes first and must pay nothing, and the button must still work for
    // the second try. The final 100 is therefore the single reward of the completed one.
    for (AdShowOutcome outcome : {AdShowOutcome::ClosedEarly, AdShowOutcome::Completed}) {
        button->ShowUserDialog();
        EXPECT_TRUE(controller->rewardDialogUI->activeSelf());
        EXPECT_EQ(controller->rewardRewardLabel->text, "+100");
        controller->RewardDialogYes();
        run.FinishVideo(outcome);
        // The dialog closes after either outcome, which lets the next round open it afresh.
        EXPECT_FALSE(controller->rewardDialogUI->activeSelf());
    }
    EXPECT_EQ(data->currentValue, 100);
    EXPECT_FALSE(button->available);
    EXPECT_TRUE(core::AdMobApi::OnRewardedVideoShown.size() <= 1u)
        << "only the no-crystals dialog's closing stays registered";
}

}  // namespace
}  // namespace economy_test
