/*
 * Plays the part of an ad network: it decides by chance whether a load fills, draws the ads with
 * engine widgets and reports what happened through the base class. A show starts in OnShowStarted,
 * which arms the reward timer, builds the card and reports it as displayed. From then on Tick runs
 * the countdown, and the close button or a script event ends the show; OnShowEnded removes the
 * card. Script outcomes that arrive while no ad is up wait in pending_, and a show takes at most
 * one from its front. The banner is separate: Tick brings it in line with the base class's state.
 */
#include "platform/sdl/test_mode_ad_sdk.h"

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"

namespace platform {
namespace {

constexpr int kScreenDepth = 1000;
constexpr int kBannerDepth = 900;
constexpr glm::vec4 kTestOrange{1.0f, 0.55f, 0.1f, 1};
constexpr glm::vec4 kInk{0.15f, 0.12f, 0.25f, 1};

// A generated picture when the game registered them, else a plain block.
std::shared_ptr<engine::Sprite> Picture(engine::World& world, const std::string& name) {
    // Pictures are looked up under the UI/ prefix, so "panel" means the resource "UI/panel".
    const std::string path = "UI/" + name;
    return world.resources().Has<engine::Sprite>(path)
               ? world.resources().Load<engine::Sprite>(path)
               : engine::Sprite::White();
}

// Ties each side to the screen's edge with no offset: the third value is the fraction of the
// screen, the fourth the distance from it. The widget then covers the screen at any aspect ratio.
void Stretch(engine::Widget& widget) {
    widget.anchors.left = {true, engine::AnchorTarget::Screen, 0, 0};
    widget.anchors.right = {true, engine::AnchorTarget::Screen, 1, 0};
    widget.anchors.bottom = {true, engine::AnchorTarget::Screen, 0, 0};
    widget.anchors.top = {true, engine::AnchorTarget::Screen, 1, 0};
}

// The position is relative to the parent object. A null sprite is accepted and leaves the draw
// type at its default.
engine::SpriteWidget* Block(engine::Object& parent, const char* name, glm::vec2 position,
                            glm::vec2 size, const std::shared_ptr<engine::Sprite>& sprite,
                            glm::vec4 colour, int depth) {
    engine::Object* object = parent.CreateChild(name);
    object->transform().SetLocalPosition({position, 0});
    auto* widget = object->AddComponent<engine::SpriteWidget>();
    widget->sprite = sprite;
    // A sprite with a border is drawn in nine parts, so its corners keep their shape when it is
    // stretched to size.
    if (sprite && sprite->border() != glm::vec4(0)) widget->type = engine::SpriteDrawType::Sliced;
    widget->size = size;
    widget->color = colour;
    widget->depth = depth;
    return widget;
}

engine::Label* Text(engine::Object& parent, const char* name, const std::string& text,
                    glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 colour,
                    int depth) {
    engine::Object* object = parent.CreateChild(name);
    object->transform().SetLocalPosition({position, 0});
    auto* label = object->AddComponent<engine::Label>();
    label->text = text;
    label->size = size;
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    label->color = colour;
    label->depth = depth;
    return label;
}

}  // namespace

TestModeAdSdk::TestModeAdSdk(engine::World& world, TestModeAdOptions options)
    : SimulatedAdSdk(world), options_(options) {
    // The SDK's own listener; it lives as long as the SDK.
    callbacks_.bannerLoaded.Add(nullptr, "TestModeBanner",
                                [this](const std::string&) { ++bannerLoads_; });
}

// The host takes ownership of the new SDK. The cast relies on the host returning the very object
// it was given.
TestModeAdSdk& TestModeAdSdk::Install(engine::World& world, TestModeAdOptions options) {
    return static_cast<TestModeAdSdk&>(
        engine::AdSdkHost::Install(world, std::make_unique<TestModeAdSdk>(world, options)));
}

// The format is ignored, so all of them share one fill rate and one delay. An empty load takes as
// long to answer as a filled one.
engine::SimulatedAdSdk::LoadDecision TestModeAdSdk::DecideLoad(engine::AdFormat) {
    const bool fill = world().random().Stream("test-ads").Chance(options_.fillRate);
    return {fill, options_.loadSeconds};
}

// ---- the ad on screen -----------------------------------------------------------------------

void TestModeAdSdk::OnShowStarted(engine::AdFormat format, const std::string&) {
    rewarded_ = format == engine::AdFormat::Rewarded;
    earned_ = false;
    // Unscaled time keeps the countdown running while the game's own time is stopped. A show at 12
    // s with the default 5 s earns its reward at 17 s.
    rewardAt_ = world().time().unscaledTime + options_.rewardedSeconds;
    // A queued failure is handled before the card is built, so the game hears of a failed display
    // without a successful one before it.
    if (!pending_.empty() && pending_.front() == Outcome::Fail) {
        pending_.pop_front();
        ReportDisplayFailed(engine::ad_error::kDisplayFailed);
        return;
    }
    // The card comes first because Resolve may reach Earn, which writes to its labels. The display
    // is reported before the outcome, so listeners hear of the ad opening before it closes.
    BuildScreen(format);
    ReportDisplayed();
    if (!pending_.empty()) {
        const Outcome outcome = pending_.front();
        // Taken off the queue before Resolve reports anything, so a show started in response
        // cannot use the same outcome again.
        pending_.pop_front();
        Resolve(outcome);
    }
}

void TestModeAdSdk::OnShowEnded() {
    // The handle can be empty here, since a show failed from the queue builds no screen.
    if (engine::Object* screen = screen_.get()) world().Destroy(screen);
    screen_.reset();
}

void TestModeAdSdk::OnScriptEvent(const engine::ScriptEvent& event) {
    if (event.kind != engine::ScriptEvent::Kind::WaitAd) return;
    Outcome outcome;
    if (event.argument == "complete") {
        outcome = Outcome::Complete;
    } else if (event.argument == "close") {
        outcome = Outcome::Close;
    } else if (event.argument == "fail") {
        outcome = Outcome::Fail;
    } else {
        engine::log::Warning("Script frame " + std::to_string(event.frame) +
                             ": unknown ad outcome \"" + event.argument + "\"");
        return;
    }
    // An ad on screen ends at once; otherwise the outcome waits for a later show. Several waiting
    // outcomes are used in the order they came.
    if (IsShowingFullScreenAd()) {
        Resolve(outcome);
    } else {
        pending_.push_back(outcome);
    }
}

void TestModeAdSdk::Resolve(Outcome outcome) {
    switch (outcome) {
        case Outcome::Complete:
            // The reward is reported before the ad is hidden, so a listener to the closing already
            // knows of it. For an interstitial Earn does nothing and the ad just closes.
            Earn();
            ReportHidden();
            break;
        case Outcome::Close:
            ReportHidden();
            break;
        case Outcome::Fail:
            ReportDisplayFailed(engine::ad_error::kDisplayFailed);
            break;
    }
}

void TestModeAdSdk::CloseAd() {
    ReportHidden();
}

// Also 0 for an interstitial or when no ad is up. The clamp covers the time between the reward
// falling due and the Tick that grants it.
double TestModeAdSdk::secondsLeft() const {
    if (!IsShowingFullScreenAd() || !rewarded_ || earned_) return 0;
    return std::max(0.0, rewardAt_ - world().time().unscaledTime);
}

void TestModeAdSdk::Earn() {
    if (!rewarded_ || earned_) return;
    // Set before reporting, so a call back into Earn cannot grant the reward twice. Both Tick and
    // a scripted completion come through here.
    earned_ = true;
    ReportReward();
    if (countdown_) countdown_->text = "Reward earned!";
    if (closeText_) closeText_->text = "Close";
}

void TestModeAdSdk::Tick() {
    if (IsShowingFullScreenAd() && rewarded_ && !earned_) {
        const double left = secondsLeft();
        if (left <= 0) {
            // The ad stays up after the reward until it is closed.
            Earn();
        } else if (countdown_) {
            // Rounded up, so 4.2 seconds left reads as 5 and the text does not show 0 while the
            // player is still waiting.
            const int seconds = static_cast<int>(std::ceil(left));
            countdown_->text = "Reward in " + std::to_string(seconds) + " s";
        }
    }
    FollowBanner();
    // Runs last, so a banner change made by the base class here is drawn by FollowBanner on the
    // next tick.
    SimulatedAdSdk::Tick();
}

// Made on first use and made again if the handle has gone empty. It holds both the ad screen and
// the banner, and survives scene loads so that a load does not take them away.
engine::Object& TestModeAdSdk::Layer() {
    if (!layer_) {
        engine::Object* layer = world().CreateObject("TestModeAds");
        layer->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        world().DontDestroyOnLoad(layer);
        layer_ = layer;
    }
    return *layer_;
}

void TestModeAdSdk::BuildScreen(engine::AdFormat format) {
    engine::World& w = world();
    engine::Object* screen = Layer().CreateChild("TestAdScreen");
    // The centre of the 720 by 1280 layout. Positions on the card are measured from its own
    // centre, with y running up: the stripe is at 330 and the close button at -320.
    screen->transform().SetLocalPosition({360, 640, 0});
    auto* panel = screen->AddComponent<engine::UIPanel>();
    panel->modal = true;
    panel->panelDepth = kScreenDepth;
    Stretch(*panel);
    Stretch(*Block(*screen, "Backdrop", {0, 0}, {720, 1280}, engine::Sprite::White(),
                   {0.08f, 0.06f, 0.16f, 1}, 0));

    engine::Object& card =
        Block(*screen, "Card", {0, 0}, {620, 860}, Picture(w, "panel"), glm::vec4(1), 1)
            ->gameObject();
    Block(card, "Stripe", {0, 330}, {560, 110}, engine::Sprite::White(), kTestOrange, 2);
    Text(card, "Label", "TEST AD", {0, 332}, {520, 90}, 70, glm::vec4(1), 3);
    Text(card, "Mode", "Test mode: no real advert is shown", {0, 240}, {540, 50}, 28, kInk, 3);
    const bool rewarded = format == engine::AdFormat::Rewarded;
    Text(card, "Kind", rewarded ? "Rewarded video" : "Interstitial", {0, 170}, {540, 60}, 44, kInk,
         3);
    Block(card, "Icon", {0, 20}, {200, 200}, Picture(w, "icon_video"), glm::vec4(1), 3);
    // Left empty for a rewarded ad, because Tick fills in the seconds.
    countdown_ = Text(card, "Countdown", rewarded ? "" : "Close it to go back to the game",
                      {0, -150}, {540, 60}, 38, kInk, 3);

    engine::SpriteWidget* face =
        Block(card, "Close", {0, -320}, {420, 120}, Picture(w, "button_grey"), glm::vec4(1), 3);
    face->gameObject().AddComponent<engine::HitArea>();
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->onClick.Add(screen, "close", [this] { CloseAd(); });
    // Kept in a handle so that Earn can change the text once closing no longer costs the reward.
    closeText_ = Text(face->gameObject(), "Text", rewarded ? "Close early (no reward)" : "Close",
                      {0, 4}, {380, 80}, 32, glm::vec4(1), 4);
    screen_ = screen;
}

// Called on each tick. The banner is built when it is first visible and afterwards only switched
// on and off.
void TestModeAdSdk::FollowBanner() {
    const bool visible = IsBannerVisible();
    if (!banner_ && !visible) return;
    if (!banner_) {
        engine::Object* banner = Layer().CreateChild("TestBanner");
        auto* panel = banner->AddComponent<engine::UIPanel>();
        panel->panelDepth = kBannerDepth;
        auto* back = banner->AddComponent<engine::SpriteWidget>();
        back->sprite = engine::Sprite::White();
        back->size = {640, 100};
        back->anchors.bottom = {true, engine::AnchorTarget::SafeArea, 0, 0};
        // Half the screen's width less half the banner's keeps it centred: on a 720-wide screen
        // the left edge is at 360 - 320 = 40.
        back->anchors.left = {true, engine::AnchorTarget::Screen, 0.5f, -back->size.x / 2};
        banner->transform().SetLocalPosition({360, 50, 0});
        Block(*banner, "Tag", {-250, 0}, {120, 70}, engine::Sprite::White(), kTestOrange, 1);
        Text(*banner, "TagText", "TEST", {-250, 0}, {110, 60}, 30, glm::vec4(1), 2);
        Text(*banner, "Text", "", {60, 0}, {480, 80}, 30, glm::vec4(1), 1);
        banner_ = banner;
    }
    banner_->SetActive(visible);
    if (!visible) return;
    // The background colour the game set; the text stays readable on it.
    banner_->GetComponent<engine::SpriteWidget>()->color =
        glm::vec4(glm::vec3(bannerBackground()), 1);
    // Found by the object name given above, so the two must stay the same. The load count makes a
    // refresh of the banner visible.
    if (engine::Object* text = banner_->Find("Text")) {
        text->GetComponent<engine::Label>()->text =
            "Test banner ad, load " + std::to_string(bannerLoads_);
    }
}

}  // namespace platform
