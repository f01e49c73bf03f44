// Promo codes in the main scene: what a typed code must be, expiry days in a fixed zone, what
// the rewards pay, a restart, and the table's load errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/game_clock.h"
#include "core/wallet_api.h"
#include "economy/promo_codes/promo_code_controller.h"
#include "engine/core/log.h"
#include "tests/support/files.h"
#include "tests/support/main_scene.h"

namespace {

using economy::PromoCodes::PromoCode;
using economy::PromoCodes::PromoCodeController;

// Three hours east of UTC, no clock changes.
class FixedZone {
public:
    FixedZone() {
        // The old value is copied into a string, since the pointer from getenv may go stale once
        // setenv changes the variable.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        // POSIX zone strings count hours west of UTC as positive, so -3 means three hours east.
        // The C library picks up the change through tzset.
        setenv("TZ", "XYZ-3", 1);
        tzset();
    }
    ~FixedZone() {
        // An unset variable is restored by unsetting it, because an empty TZ is a different
        // setting from none.
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

class PromoCodeTest : public ::testing::Test {
protected:
    void Open(const std::filesystem::path& save) {
        // Calling Open again replaces the scene, which leaves pointers into the old one dangling.
        // That is why the controller and wallet are looked up anew below.
        scene.emplace(test_support::SavedAt(save));
        ASSERT_TRUE(scene->Open());
        scene->runner.RunFrame();
        controller =
            scene->world.Find("UI Root")->Find("PromoCodes")->GetComponent<PromoCodeController>();
        ASSERT_NE(controller, nullptr);
        wallet = core::WalletApi::Instance();
        ASSERT_NE(wallet, nullptr);
        controller->OpenPromoWindow();
    }
    // Types the code and presses the window's button; the coins it paid.
    int Enter(const std::string& typed) {
        // The payment is measured as a difference in coins with no frame run in between, so
        // rewards have to reach the wallet within CheckPromoCode itself.
        const int before = wallet->GetCurrency();
        controller->userInputScript->SetValue(typed);
        controller->CheckPromoCode();
        return wallet->GetCurrency() - before;
    }
    bool NoticeShown() const { return controller->invalidCode->activeSelf(); }
    bool WindowShown() const { return controller->promoWindow->activeSelf(); }

    // Members are destroyed in reverse order. The scene therefore goes before the folder that
    // holds its save, and the time zone is restored last.
    FixedZone zone;
    test_support::TempFolder folder;
    std::optional<test_support::MainScene> scene;
    PromoCodeController* controller = nullptr;
    core::WalletApi* wallet = nullptr;
};

TEST_F(PromoCodeTest, OnlyTheExactWordPaysAndOnlyOnceAcrossARestart) {
    Open(folder / "progress.db");
    const engine::StoredDate day = engine::StoredDate::FromLocal(2027, 1, 2, 12, 0, 0);
    // The fixed day stays in force for the whole test, the restart included, so a refusal after it
    // cannot come from the expiry date.
    core::ScopedClock clock([day] { return day; });
    // The word is compared as typed: other case, a space at either end, an empty input and a mere
    // beginning of the word are all refused, and the window stays open for another try.
    for (const char* refused : {"squish2027", "SQUISH2027 ", " SQUISH2027", "", "SQUISH"}) {
        EXPECT_EQ(Enter(refused), 0) << "\"" << refused << "\"";
        EXPECT_TRUE(NoticeShown()) << "\"" << refused << "\"";
        EXPECT_TRUE(WindowShown());
    }
    EXPECT_EQ(Enter("SQUISH2027"), 150) << "two money items of 100 and 50";
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(controller->userInputScript->value().empty()) << "closing empties the input";
    EXPECT_EQ(scene->world.store().GetInt("PromoCode_SQUISH2027"), 1);
    controller->OpenPromoWindow();
    EXPECT_EQ(Enter("SQUISH2027"), 0);
    EXPECT_TRUE(NoticeShown());

    // The save is flushed and the scene destroyed before the file is opened again, so the second
    // run knows the used code from the file alone.
    scene->world.store().Flush();
    scene.reset();
    Open(folder / "progress.db");
    EXPECT_EQ(Enter("SQUISH2027"), 0);
    EXPECT_TRUE(NoticeShown());
}

TEST_F(PromoCodeTest, ACodeHoldsToTheEndOfItsExpiryDayInLocalTime) {
    Open(folder / "progress.db");
    // The refused moment comes first because a paid code is used up; in the other order the
    // refusal would prove nothing about the date. Midnight on 2 October in this zone is still
    // 21:00 UTC on 1 October, so a comparison in UTC would wrongly pay 500 here.
    const struct {
        engine::StoredDate now;
        int paid;
    } cases[] = {
        {engine::StoredDate::FromLocal(2018, 10, 2, 0, 0, 0), 0},
        {engine::StoredDate::FromLocal(2018, 10, 1, 23, 59, 0), 500},
    };
    for (const auto& c : cases) {
        core::ScopedClock clock([now = c.now] { return now; });
        controller->OpenPromoWindow();
        EXPECT_EQ(Enter("SLIME2018"), c.paid) << c.now.FormatLocal();
    }
}

TEST_F(PromoCodeTest, ACustomRewardPaysNothingHereButTheCodeIsUsed) {
    Open(folder / "progress.db");
    // Zero coins alone would look like a refusal. The hidden notice and the stored key tell the
    // two apart.
    EXPECT_EQ(Enter("SLIMEFAN"), 0);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(scene->world.store().HasKey("PromoCode_SLIMEFAN"));
}

TEST_F(PromoCodeTest, TypedTextReachesTheSelectedField) {
    Open(folder / "progress.db");
    // The tap selects the input, the text is queued, and the next frame delivers it to both the
    // value and the label on screen.
    scene->Tap({360, 650});
    scene->world.input().TypeText("SLIMEFAN");
    scene->runner.RunFrame();
    EXPECT_EQ(controller->userInputScript->value(), "SLIMEFAN");
    EXPECT_EQ(controller->userInputLabel->text, "SLIMEFAN");
}

TEST(PromoCodeTable, CodesThatCannotBeRightAreLeftOutWithTheirFieldNamed) {
    test_support::TempFolder folder;
    const auto file = folder / "promo_codes.json";
    // One good entry is followed by five bad ones: a day of 1.5, 31 February, an empty word, a
    // repeated word and an unknown reward type. Each bad entry is dropped alone, without losing
    // the good one.
    ASSERT_TRUE(test_support::WriteFile(file, R"({"codes": [
        {"word": "GOOD", "rewards": [{"type": "Money", "value": 10}]},
        {"word": "FRACTION", "expires": [1.5, 10, 2018], "rewards": [{"type": "Money", "value": 1}]},
        {"word": "FEB31", "expires": [31, 2, 2027], "rewards": [{"type": "Money", "value": 1}]},
        {"word": "", "rewards": [{"type": "Money", "value": 1}]},
        {"word": "GOOD", "rewards": [{"type": "Money", "value": 99}]},
        {"word": "BADKIND", "rewards": [{"type": "Gold", "value": 1}]}
    ]})"));
    engine::LogCapture log;
    const std::vector<PromoCode> codes = economy::PromoCodes::LoadPromoCodes(file);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].promoWord, "GOOD");
    EXPECT_EQ(codes[0].rewardItems[0].value, 10) << "the first of two same words stands";
    // The indexes count entries as they stand in the file, from 0, and not the codes that were
    // kept.
    for (const char* said :
         {"codes[1].expires: is not a day of the calendar",
          "codes[2].expires: is not a day of the calendar", "codes[3].word",
          "codes[4].word: \"GOOD\" is already a code", "codes[5].rewards[0].type"}) {
        EXPECT_TRUE(log.ContainsPart(said)) << said;
    }
}

TEST(PromoCodeTable, TheShippedCodesAreALiveAnExpiredAndACustomOne) {
    const auto codes = economy::PromoCodes::LoadPromoCodes(
        test_support::SourcePath("assets/data/promo_codes.json"));
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_TRUE(codes[0].useExpireDate);
    // The date is held as day, month, year in floats. Small whole numbers are exact there, so
    // comparing for equality works.
    EXPECT_EQ(codes[1].expireDate, glm::vec3(1, 10, 2018));
    EXPECT_EQ(codes[2].rewardItems[0].type, economy::PromoCodes::PromoRewardItemType::Custom);
}

}  // namespace
