// The daily calendar in the main scene, dated by a time server on this machine. The zone is
// fixed (three hours east of UTC, no clock changes), so local midnights are known.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "economy/daily_rewards/claim_button.h"
#include "economy/daily_rewards/daily_reward_item_mono.h"
#include "economy/daily_rewards/daily_rewards_controller.h"
#include "economy/daily_rewards/internet_time.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/store/date_values.h"
#include "tests/support/headless_world.h"
#include "tests/support/loopback_server.h"
#include "tests/support/main_scene.h"

namespace {

using economy::DailyRewardsController;
using engine::StoredDate;
using test_support::LoopbackServer;

// Moves the whole process to UTC+3 for the life of the object. TZ is shared by the process, so
// both fixtures declare this member ahead of the server: what follows it is built after the change
// and destroyed before the old zone comes back.
class FixedZone {
public:
    FixedZone() {
        const char* old = std::getenv("TZ");
        // Copied at once, because the pointer from getenv may no longer be good after the setenv
        // below.
        if (old) previous_ = old;
        had_ = old != nullptr;
        // POSIX counts hours west of Greenwich as positive, so -3 means three hours east. With no
        // second zone name there is no summer time. The C library takes up the new value at tzset.
        setenv("TZ", "XYZ-3", 1);
        tzset();
    }
    ~FixedZone() {
        // An unset TZ and an empty one are different states, so a variable that was absent is
        // removed again rather than set to an empty text.
        if (had_) {
            setenv("TZ", previous_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string previous_;
    bool had_ = false;
};

StoredDate Local(int year, int month, int day, int hour, int minute, int second) {
    return StoredDate::FromLocal(year, month, day, hour, minute, second);
}

// The Date header a server sends for that moment.
std::string HttpDate(StoredDate date) {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The header is in UTC while the tests think in local time: Local(2027, 1, 3, 0, 0, 0) goes
    // out as "Sat, 02 Jan 2027 21:00:00 GMT". Weekdays count from 0 at Sunday and months from 1,
    // hence the -1 on the month alone.
    const engine::CalendarParts u = date.Utc();
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[u.dayOfWeek],
                  u.day, months[u.month - 1], u.year, u.hour, u.minute, u.second);
    return text;
}

engine::Settings WithTimeServer(const std::string& url, double timeout = 5) {
    engine::Settings settings = test_support::ShippedSettings();
    settings.timeServer = url;
    settings.webTimeoutSeconds = timeout;
    return settings;
}

// ---- the time source ---------------------------------------------------------------------------

class InternetTimeTest : public test_support::HeadlessTest {
protected:
    // Installs fresh settings on each call, so one test can ask several addresses. The callback
    // writes to a local, so the answer has to arrive within the single frame run here; if none
    // came, the result is nullopt, which the tests keep apart from an answer marked offline.
    std::optional<economy::TrustedTime> Ask(const std::string& url, double timeout = 5) {
        engine::SettingsSystem::Install(world, WithTimeServer(url, timeout));
        std::optional<economy::TrustedTime> got;
        economy::InternetTime::GetInternetTimeSafe(*owner,
                                                   [&](const economy::TrustedTime& t) { got = t; });
        runner.RunFrame();
        return got;
    }

    FixedZone zone;
    LoopbackServer server;
    engine::Component* owner = world.CreateObject("Owner")->AddComponent<engine::Component>();
};

// The three accepted rows are the same moment in the three date forms HTTP allows. The last row is
// well formed but 5 March 2024 was a Tuesday, so a weekday that contradicts the date is enough to
// refuse the header.
TEST_F(InternetTimeTest, TheDateHeaderIsTheTimeAndAnythingElseIsTheOwnClockOffline) {
    const StoredDate served = StoredDate::FromUtc(2024, 3, 5, 10, 0, 0);
    const struct {
        const char* header;
        bool online;
    } cases[] = {
        {"Tue, 05 Mar 2024 10:00:00 GMT", true},
        {"Tuesday, 05-Mar-24 10:00:00 GMT", true},
        {"Tue Mar  5 10:00:00 2024", true},
        {"", false},
        {"Tuesday 5 Mar", false},
        {"Wed, 05 Mar 2024 10:00:00 GMT", false},
    };
    for (const auto& c : cases) {
        server.SetDate(c.header);
        const auto time = Ask(server.Url());
        ASSERT_TRUE(time.has_value()) << c.header;
        EXPECT_EQ(!time->offline, c.online) << c.header;
        if (c.online) {
            EXPECT_EQ(time->date, served) << c.header;
        } else {
            // The fallback is this machine's clock, which moves on between the answer and the
            // check, so the comparison allows a few seconds.
            EXPECT_LT(std::abs(time->date.SecondsSince(StoredDate::Now())), 5) << c.header;
        }
    }
    // One request for each row: a refused header is not asked for again, and no answer is reused
    // for the next row.
    EXPECT_EQ(server.requests(), 6);
}

TEST_F(InternetTimeTest, AnyReplyWithAGoodDateCountsAndNoReplyIsOffline) {
    // The status does not matter to the clock: a 404 still carries the server's time in its
    // header.
    server.SetReply({.status = 404,
                     .headers = {{"date", "Tue, 05 Mar 2024 10:00:00 GMT"}},
                     .body = {},
                     .silent = false});
    const auto notFound = Ask(server.Url("missing"));
    ASSERT_TRUE(notFound.has_value());
    EXPECT_FALSE(notFound->offline);

    server.SetReply({.headers = {}, .body = {}, .silent = true});
    // The short timeout keeps the wait for a server that says nothing to a third of a second
    // instead of the default five.
    const auto silent = Ask(server.Url(), 0.3);
    ASSERT_TRUE(silent.has_value());
    EXPECT_TRUE(silent->offline);

    const auto closed =
        Ask("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/");
    ASSERT_TRUE(closed.has_value());
    EXPECT_TRUE(closed->offline);

    // Plain http to the loopback address is answered in the cases above; with another host name it
    // comes back offline. The count taken first shows that this server got no request for it.
    const int before = server.requests();
    const auto plainHttp = Ask("http://example.com:" + std::to_string(server.port()) + "/");
    ASSERT_TRUE(plainHttp.has_value());
    EXPECT_TRUE(plainHttp->offline);
    EXPECT_EQ(server.requests(), before);
}

// ---- the generated calendar --------------------------------------------------------------------

TEST(DailyRewardGenerator, GrowsNormalAndBonusDaysApart) {
    auto values = [](const std::vector<economy::DailyRewardItem>& items) {
        std::vector<std::string> v;
        for (const auto& i : items) v.push_back(i.name);
        return v;
    };
    // With the defaults the rise itself grows by 50 each day: +50, +100, +150, +200, +250. The
    // seventh day is a bonus day, paid in crystals.
    EXPECT_EQ(values(economy::GenerateDailyRewards({})),
              (std::vector<std::string>{"Money_100", "Money_150", "Money_250", "Money_400",
                                        "Money_600", "Money_850", "Crystals_100"}));
    // With no step the rise stays zero, so each normal day pays the starting amount.
    EXPECT_EQ(values(economy::GenerateDailyRewards({.stepValue = 0})),
              (std::vector<std::string>{"Money_100", "Money_100", "Money_100", "Money_100",
                                        "Money_100", "Money_100", "Crystals_100"}));
    // Bonus days do not interrupt the normal series: index 7 follows the 850 of index 5 with a
    // rise of 300, giving 1150. The bonus days have a series of their own, 100 and then 150 at
    // index 13. Index 27 is day 28, again a multiple of seven.
    const auto month = economy::GenerateDailyRewards({.days = 28});
    ASSERT_EQ(month.size(), 28u);
    EXPECT_EQ(month[7].name, "Money_1150");
    EXPECT_EQ(month[13].name, "Crystals_150");
    EXPECT_EQ(month[27].rewardType, economy::DailyRewardType::Crystals);
}

// ---- the calendar in the main scene ------------------------------------------------------------

class DailyRewardsTest : public ::testing::Test {
protected:
    // The time server has to be in the settings before the scene opens, so that the calendar asks
    // the loopback server. The singletons are looked up after a first frame, and a missing one
    // ends the test here rather than at a null pointer later.
    void SetUp() override {
        engine::SettingsSystem::Install(world, WithTimeServer(server.Url()));
        ASSERT_TRUE(scene.Open());
        runner.RunFrame();
        calendar = DailyRewardsController::Instance();
        ASSERT_NE(calendar, nullptr);
        wallet = core::WalletApi::Instance();
        crystals = core::CrystalApi::Instance();
        ASSERT_TRUE(wallet && crystals);
    }

    void Serve(StoredDate date) { server.SetDate(HttpDate(date)); }
    // The date is set before the call because the window asks for the time when it opens; the
    // frame then delivers the reply.
    void OpenAt(StoredDate date) {
        Serve(date);
        calendar->OpenRewardsWindow();
        runner.RunFrame();
    }
    // A claim fetches the time anew, so it is judged by the date served here and not by the one
    // the window was opened with.
    void ClaimAt(StoredDate date) {
        Serve(date);
        calendar->ClaimReward();
        runner.RunFrame();
    }
    bool Shown() const { return calendar->dailyRewardContainer->activeSelf(); }
    bool ClaimEnabled() const { return calendar->claimButton->isEnabled; }
    // Despite its key, the stored date is the moment the next claim opens: a claim at 22:00 on the
    // 2nd stores 00:00 on the 3rd. It is nullopt when nothing is waiting.
    std::optional<StoredDate> StoredNextClaim() const {
        return engine::ReadDate(world.store(), "DailyRewardLastClaimDate");
    }

    FixedZone zone;
    LoopbackServer server;
    test_support::MainScene scene;
    // These two refer into the scene and so must stay declared after it.
    engine::World& world = scene.world;
    platform::HeadlessRunner& runner = scene.runner;
    DailyRewardsController* calendar = nullptr;
    core::WalletApi* wallet = nullptr;
    core::CrystalApi* crystals = nullptr;
};

TEST_F(DailyRewardsTest, AClaimAtTenInTheEveningWaitsForMidnightThenTheNextDayIsClaimable) {
    OpenAt(Local(2027, 1, 2, 22, 0, 0));
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(ClaimEnabled());
    const int coins = wallet->GetCurrency();
    ClaimAt(Local(2027, 1, 2, 22, 0, 0));
    EXPECT_EQ(wallet->GetCurrency(), coins + 100);
    EXPECT_EQ(world.store().GetInt("DailyRewardDay_0"), 1);
    // Local midnight, not UTC's: 22:00 here is 19:00 UTC, and the next UTC midnight would be 03:00
    // local time.
    EXPECT_EQ(StoredNextClaim(), Local(2027, 1, 3, 0, 0, 0));
    EXPECT_FALSE(ClaimEnabled());

    OpenAt(Local(2027, 1, 2, 23, 59, 0));
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(ClaimEnabled());
    EXPECT_EQ(calendar->currentRewardDay, 0);

    // The limit is inclusive: the first second of the new day is already enough.
    OpenAt(Local(2027, 1, 3, 0, 0, 0));
    EXPECT_TRUE(ClaimEnabled());
    EXPECT_EQ(calendar->currentRewardDay, 1);
    EXPECT_TRUE(calendar->dailyRewards[1].rewardActive);
    ClaimAt(Local(2027, 1, 3, 0, 0, 5));
    EXPECT_EQ(wallet->GetCurrency(), coins + 100 + 150);
    // The stored day is a zero-based index, so 1 is the second day, whose reward is 150.
    EXPECT_EQ(world.store().GetInt("DailyRewardDay"), 1);
}

TEST_F(DailyRewardsTest, TheRunningClockReachesMidnightOnRealTimeEvenWhenTheGameStandsStill) {
    OpenAt(Local(2027, 1, 2, 23, 59, 50));
    ClaimAt(Local(2027, 1, 2, 23, 59, 50));
    // Stops game time, so a countdown that used scaled time would stay at ten seconds.
    world.time().timeScale = 0;
    // The fetch at midnight finds the server a moment later.
    Serve(Local(2027, 1, 3, 0, 0, 1));
    // At 60 frames a second this is nine seconds, one short of midnight; the two seconds after it
    // carry the clock past.
    runner.RunFrames(9 * 60);
    EXPECT_FALSE(ClaimEnabled());
    runner.RunFrames(2 * 60);
    EXPECT_TRUE(ClaimEnabled());
    EXPECT_EQ(calendar->currentRewardDay, 1);
    // The opening, the claim and the one fetch at midnight: the countdown between them runs
    // without asking the server.
    EXPECT_EQ(server.requests(), 3);
}

TEST_F(DailyRewardsTest, AMissedDayOrTheLastDayStartsTheCalendarAgain) {
    for (int day = 0; day < 3; ++day) {
        OpenAt(Local(2027, 1, 2 + day, 12, 0, 0));
        ClaimAt(Local(2027, 1, 2 + day, 12, 0, 0));
    }
    EXPECT_EQ(world.store().GetInt("DailyRewardDay"), 2);
    // Claimed on the 4th; nothing on the 5th; back on the 6th.
    OpenAt(Local(2027, 1, 6, 12, 0, 0));
    // The claim of the 4th opened the 5th, and that day passed unused, so the run is lost along
    // with its claimed marks and its waiting date.
    EXPECT_EQ(calendar->currentRewardDay, 0);
    EXPECT_TRUE(ClaimEnabled());
    EXPECT_FALSE(world.store().HasKey("DailyRewardDay_1"));
    EXPECT_FALSE(StoredNextClaim().has_value());

    for (int day = 0; day < 7; ++day) {
        OpenAt(Local(2027, 1, 6 + day, 12, 0, 0));
        ASSERT_EQ(calendar->currentRewardDay, day);
        ClaimAt(Local(2027, 1, 6 + day, 12, 0, 0));
    }
    // The scene starts with 10 crystals, and the seventh day adds the bonus of 100.
    EXPECT_EQ(crystals->GetCurrentValue(), 10 + 100);
    // No day was missed this time: the calendar starts over because index 6 was its last day.
    OpenAt(Local(2027, 1, 13, 12, 0, 0));
    EXPECT_EQ(calendar->currentRewardDay, 0);
    EXPECT_TRUE(ClaimEnabled());
    EXPECT_FALSE(world.store().HasKey("DailyRewardDay_6"));
}

TEST_F(DailyRewardsTest, DebugModeWaitsItsOwnSecondsBetweenClaims) {
    calendar->debug = true;
    calendar->updateDayTime = 60;
    OpenAt(Local(2027, 1, 2, 10, 0, 0));
    ClaimAt(Local(2027, 1, 2, 10, 0, 0));
    // The wait is counted from the claim, 10:00:00 plus 60 seconds, and midnight plays no part.
    EXPECT_EQ(StoredNextClaim(), Local(2027, 1, 2, 10, 1, 0));
    OpenAt(Local(2027, 1, 2, 10, 0, 59));
    EXPECT_FALSE(ClaimEnabled());
    OpenAt(Local(2027, 1, 2, 10, 1, 0));
    EXPECT_TRUE(ClaimEnabled());
    EXPECT_EQ(calendar->currentRewardDay, 1);
}

TEST_F(DailyRewardsTest, OfflineTheCalendarStaysHiddenAndAClaimPaysAndWritesNothing) {
    server.SetDate("");
    calendar->OpenRewardsWindow();
    runner.RunFrame();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(world.store().HasKey("DailyRewardDay"));

    OpenAt(Local(2027, 1, 2, 10, 0, 0));
    ASSERT_TRUE(Shown());
    const int coins = wallet->GetCurrency();
    // The window is already open when the time becomes unreadable, so the claim itself must find
    // that out, before it pays or writes.
    server.SetDate("not a date");
    calendar->ClaimReward();
    runner.RunFrame();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(calendar->offlineDialog->activeSelf());
    EXPECT_EQ(wallet->GetCurrency(), coins);
    EXPECT_FALSE(world.store().HasKey("DailyRewardDay_0"));
    EXPECT_FALSE(StoredNextClaim().has_value());
    // Back online, the calendar opens and its button works again.
    calendar->CloseRewardsWindow();
    OpenAt(Local(2027, 1, 2, 10, 1, 0));
    EXPECT_TRUE(ClaimEnabled());
}

TEST_F(DailyRewardsTest, AServerClockGoneBackMinutesKeepsTheWaitAndDaysMovesIt) {
    OpenAt(Local(2027, 1, 5, 22, 0, 0));
    ClaimAt(Local(2027, 1, 5, 22, 0, 0));
    // Ten minutes back is taken as a clock correction: the stored midnight of the 6th stands.
    OpenAt(Local(2027, 1, 5, 21, 50, 0));
    EXPECT_FALSE(ClaimEnabled());
    EXPECT_EQ(StoredNextClaim(), Local(2027, 1, 6, 0, 0, 0));

    // Days back, the old date would mean a wait until the 6th, so it is replaced by the first
    // midnight after the served time, that of the 3rd.
    OpenAt(Local(2027, 1, 2, 9, 0, 0));
    EXPECT_FALSE(ClaimEnabled());
    EXPECT_EQ(StoredNextClaim(), Local(2027, 1, 3, 0, 0, 0));
    OpenAt(Local(2027, 1, 3, 0, 0, 0));
    EXPECT_TRUE(ClaimEnabled());
    // The run of days is kept.
    EXPECT_EQ(calendar->currentRewardDay, 1);
}

TEST_F(DailyRewardsTest, BadStoredDaysAndBadValuesAreRefusedWithAClearMessage) {
    // The calendar has seven days, so index 40 points past its end; it falls back to the first day
    // and the key is deleted.
    world.store().SetInt("DailyRewardDay", 40);
    engine::LogCapture log;
    OpenAt(Local(2027, 1, 2, 10, 0, 0));
    EXPECT_EQ(calendar->currentRewardDay, 0);
    EXPECT_FALSE(world.store().HasKey("DailyRewardDay"));
    EXPECT_TRUE(log.ContainsPart("not a day of the calendar"));

    // With generation off, the edited list is what the next opening reads.
    calendar->generateDailyRewards = false;
    calendar->dailyRewards[0].rewardValue = "12.5";
    OpenAt(Local(2027, 1, 2, 10, 0, 0));
    EXPECT_TRUE(log.ContainsPart("not a whole number: that day pays nothing"));
    const int coins = wallet->GetCurrency();
    ClaimAt(Local(2027, 1, 2, 10, 0, 0));
    EXPECT_EQ(wallet->GetCurrency(), coins);
    // The day still counts as claimed, so a bad value costs its reward but does not hold up the
    // days after it.
    EXPECT_EQ(world.store().GetInt("DailyRewardDay_0"), 1);
}

TEST_F(DailyRewardsTest, TheCellsOfEveryOpeningAreTheSameSeven) {
    OpenAt(Local(2027, 1, 2, 10, 0, 0));
    OpenAt(Local(2027, 1, 2, 10, 0, 1));
    OpenAt(Local(2027, 1, 2, 10, 0, 2));
    // Three openings would leave 21 cells if each added its own.
    EXPECT_EQ(calendar->rewardItemsContainer->childCount(), 7u);
    const auto* day7 = calendar->rewardItemsMono[6].get();
    ASSERT_NE(day7, nullptr);
    EXPECT_EQ(day7->dayLabel->text, "Day 7");
    EXPECT_EQ(day7->rewardValueLabel->text, "100");
}

TEST_F(DailyRewardsTest, TheBonusButtonOpensThePanelAndTheCalendarOverIt) {
    // The date is only served here, since the tap on the button has to do the opening.
    server.SetDate(HttpDate(Local(2027, 1, 2, 10, 0, 0)));
    // The button is the play screen's.
    ASSERT_TRUE(scene.OpenPlayScreen());
    runner.RunFrames(2);
    scene.Tap({115, 1130});
    // Asks for the whole chain of parents, which Shown does not: the calendar could be active
    // itself inside a closed panel.
    EXPECT_TRUE(calendar->dailyRewardContainer->activeInHierarchy());
    EXPECT_TRUE(ClaimEnabled());
}

}  // namespace
