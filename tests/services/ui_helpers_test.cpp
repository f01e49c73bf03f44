#include <gtest/gtest.h>

#include <memory>

#include "core/bonus_panel_api.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_url_opener.h"
#include "services/copy_active.h"
#include "services/copy_label_text.h"
#include "services/open_bonus_panel.h"
#include "services/open_url.h"
#include "services/tween_animation.h"
#include "tests/support/headless_world.h"

namespace {

class UiHelpersTest : public test_support::HeadlessTest {
protected:
};

TEST_F(UiHelpersTest, OpenUrlOpensHttpsAddressesOnly) {
    // Ownership of the recorder passes to the host, so the test keeps only a plain pointer for
    // reading it back. The downcast holds because the object installed is the one created here.
    auto* opener = static_cast<platform::RecordingUrlOpener*>(
        &engine::UrlOpenerHost::Install(world, std::make_unique<platform::RecordingUrlOpener>()));
    auto* button = world.CreateObject("Privacy")->AddComponent<services::OpenUrl>();
    engine::LogCapture log;
    // Covers other schemes, an https address with no host, white space or a line break inside or
    // before the address, and the empty string.
    const char* refused[] = {"http://example.com",    "javascript:alert(1)",
                             "file:///etc/passwd",    "https://",
                             "https:///path",         "https://a.com/ x",
                             "https://a.com\n; rm",   "  https://a.com",
                             "market://details?id=x", ""};
    for (const char* url : refused) {
        button->andoidURL = url;
        button->OnClick();
    }
    EXPECT_TRUE(opener->opened().empty());
    EXPECT_TRUE(log.ContainsPart("only https addresses are opened"));
    // The scheme is accepted in capitals and the address is handed on unchanged. A count of
    // exactly one also confirms that the refused clicks added nothing.
    button->andoidURL = "HTTPS://play.example.com/store/apps/details?id=squish";
    button->OnClick();
    ASSERT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(opener->opened()[0], button->andoidURL);
}

TEST_F(UiHelpersTest, OpenUrlWithoutAnOpenerSaysSoAndAButtonOffForThisPlatformDisappears) {
    auto* button = world.CreateObject("Rate")->AddComponent<services::OpenUrl>();
    // A valid https address, so the click gets past the address check and the missing opener is
    // what stops it.
    button->andoidURL = "https://example.com";
    engine::LogCapture log;
    button->OnClick();
    EXPECT_TRUE(log.ContainsPart("no URL opener"));

    auto* hidden = world.CreateObject("Other")->AddComponent<services::OpenUrl>();
    // The flag is changed before the first frame runs; the other button keeps its default and must
    // stay visible.
    hidden->android = false;
    runner.RunFrame();
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_FALSE(hidden->gameObject().activeSelf());
}

class PrizeWheel final : public core::PrizeWheelApi {
public:
    bool prizeWaiting = false;
    void Awake() override { engine::Instance<core::PrizeWheelApi>::Set(this); }
    bool HasPrizeToGive() const override { return prizeWaiting; }
};

class Calendar final : public core::DailyRewardsApi {
public:
    // A count rather than a flag, so that an extra opening caused by the closing button would
    // show.
    int opened = 0;
    void Awake() override { engine::Instance<core::DailyRewardsApi>::Set(this); }
    void OpenRewardsWindow() override { ++opened; }
};

TEST_F(UiHelpersTest, TheBonusPanelOpensTheCalendarAndStaysWhileTheWheelHoldsAPrize) {
    engine::Object* panel = world.CreateObject("BonusPanel");
    panel->SetActive(false);
    auto* wheel = world.CreateObject("Wheel")->AddComponent<PrizeWheel>();
    auto* calendar = world.CreateObject("Calendar")->AddComponent<Calendar>();
    auto* open = world.CreateObject("Open")->AddComponent<services::OpenBonusPanel>();
    auto* close = world.CreateObject("Close")->AddComponent<services::OpenBonusPanel>();
    open->bonusPanel = close->bonusPanel = panel;
    // Both buttons share one panel; this flag alone makes the second one close it.
    close->active = false;
    int finished = 0;
    close->onFinished.Add(close, "count", [&] { ++finished; });

    open->OnClick();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(calendar->opened, 1);

    // A refused close must also hold back onFinished, or listeners would act as if the panel had
    // gone.
    wheel->prizeWaiting = true;
    close->OnClick();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(finished, 0);

    // The same button must work once the prize is gone, so the refused click may leave nothing
    // behind.
    wheel->prizeWaiting = false;
    close->OnClick();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(calendar->opened, 1);
}

TEST_F(UiHelpersTest, MirrorsFollowTheirSourceEveryFrame) {
    engine::Object* parent = world.CreateObject("Parent");
    // Made a child so that its own flag and its visibility can differ: with the parent off, it is
    // hidden yet still active itself.
    engine::Object* from = world.CreateObject("From", parent);
    engine::Object* to = world.CreateObject("To");
    auto* copy = world.CreateObject("Copy")->AddComponent<services::CopyActive>();
    copy->fromObject = from;
    copy->toObject = to;
    auto* fromLabel = world.CreateObject("A")->AddComponent<engine::Label>();
    auto* toLabel = world.CreateObject("B")->AddComponent<engine::Label>();
    auto* text = world.CreateObject("CopyText")->AddComponent<services::CopyLabelText>();
    text->labelFrom = fromLabel;
    text->labelTo = toLabel;

    // Its own flag counts, not whether its parent is shown.
    parent->SetActive(false);
    runner.RunFrame();
    EXPECT_TRUE(to->activeSelf());
    from->SetActive(false);
    fromLabel->text = "120";
    runner.RunFrame();
    EXPECT_FALSE(to->activeSelf());
    EXPECT_EQ(toLabel->text, "120");
}

TEST_F(UiHelpersTest, ATapHopsOnPressAndScalesBackFromWhereItStandsOnRelease) {
    engine::Object* button = world.CreateObject("Button");
    auto* hop = button->AddComponent<engine::TweenPosition>();
    hop->to = {0, 20, 0};
    auto* scale = button->AddComponent<engine::TweenScale>();
    scale->to = glm::vec3(1.2f);
    auto* tap = button->AddComponent<services::TweenAnimation>();
    tap->tPosition = hop;
    tap->tScale = scale;
    // As on a button at rest: neither plays until pressed.
    hop->SetEnabled(false);
    scale->SetEnabled(false);

    // Moved off its start first, so that the return to 0 on press can be seen.
    scale->Sample(0.5f);
    tap->PlayTapForward();
    EXPECT_TRUE(hop->forward());
    EXPECT_FLOAT_EQ(hop->factor(), 0.0f);
    EXPECT_FLOAT_EQ(scale->factor(), 0.0f);  // back at its start, but not played
    runner.RunFrames(10);
    EXPECT_GT(hop->factor(), 0.0f);
    EXPECT_FLOAT_EQ(scale->factor(), 0.0f);

    // After one frame in reverse the factor must lie between 0 and 0.6: a jump to the far end
    // before reversing would break the upper bound, a snap to the start the lower one.
    scale->Sample(0.6f);
    tap->PlayTapReverse();
    runner.RunFrame();
    EXPECT_FALSE(scale->forward());
    EXPECT_LT(scale->factor(), 0.6f);
    EXPECT_GT(scale->factor(), 0.0f);
}

}  // namespace
