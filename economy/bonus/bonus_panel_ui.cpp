/*
 * Puts the bonus panel together: a dimmed layer with a card, the prize wheel on the card, and
 * buttons for the daily calendar and the promo window. Each part comes from its own builder; the
 * code here places them, connects the buttons and returns the pointers in a BonusPanel. The
 * objects are made between BeginConstruction and EndConstruction, and the layer is hidden after
 * that.
 */
#include "economy/bonus/bonus_panel_ui.h"

#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "economy/daily_rewards/daily_rewards_controller.h"
#include "economy/promo_codes/promo_code_controller.h"
#include "engine/core/world.h"

namespace economy {
namespace {

// Under the coin and crystal counters, so the player sees the prizes arrive, and under the
// economy's dialogs.
constexpr int kBonusPanelDepth = core::kBarPanelDepth - 5;
constexpr glm::vec2 kPanelSize{680, 960};
constexpr glm::vec2 kPanelCentre{0, -80};
constexpr glm::vec4 kDim{0.05f, 0.03f, 0.12f, 0.7f};

}  // namespace

BonusPanel BuildBonusPanel(engine::World& world, engine::Object& uiRoot) {
    BonusPanel panel;
    world.BeginConstruction();
    panel.root = core::AddLayer(uiRoot, "BonusPanel", kBonusPanelDepth, true, kDim);
    panel.root->transform().SetLocalPosition({360, 640, 0});
    engine::Object* card =
        &core::AddPicture(*panel.root, "Card", "panel", kPanelCentre, kPanelSize, 1)->gameObject();
    core::AddText(*card, "Title", core::TextOr("Bonus_Title", "Bonus"), {0, kPanelSize.y / 2 - 80},
                  {kPanelSize.x - 200, 80}, 50, 2);
    // Measured from the card's centre, the button lands at (300, 440), 40 in from the top right
    // corner.
    panel.closeButton = &core::AddButton(*card, "Close", "icon_close",
                                         kPanelSize / 2.0f - glm::vec2(40), {90, 90}, 3)
                             ->gameObject();

    panel.wheel = BuildPrizeWheel(world, *card, {0, 40});

    // The calendar keeps counting toward midnight while its window is closed.
    engine::Object* owner = uiRoot.CreateChild("DailyRewardsController");
    // The calendar's windows hang under panel.root and are hidden with it, while its controller is
    // on an object under uiRoot that hiding the panel does not reach.
    panel.calendar = BuildDailyRewards(world, *panel.root, *owner);
    engine::Button* open =
        core::AddButton(*card, "OpenCalendar", "icon_calendar",
                        {-kPanelSize.x / 2 + 70, kPanelSize.y / 2 - 70}, {96, 96}, 3);
    DailyRewardsController* calendar = panel.calendar;
    core::OnClick(*open, *calendar, [calendar] { calendar->OpenRewardsWindow(); });
    calendar->useOpenButton = true;
    calendar->openButton = &open->gameObject();
    // Until the selection screen carries its own, the promo window opens from here.
    panel.promo = BuildPromoWindow(uiRoot);
    // The calendar button is centred at x = -270 and this one at -165; both are 96 wide, so 9
    // units stay free between them.
    engine::Button* promo =
        core::AddButton(*card, "OpenPromo", "icon_ticket",
                        {-kPanelSize.x / 2 + 175, kPanelSize.y / 2 - 70}, {96, 96}, 3);
    PromoCodes::PromoCodeController* codes = panel.promo;
    core::OnClick(*promo, *codes, [codes] { codes->OpenPromoWindow(); });
    world.EndConstruction();
    panel.root->SetActive(false);
    return panel;
}

}  // namespace economy
