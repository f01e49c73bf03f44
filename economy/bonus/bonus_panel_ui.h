#pragma once
// The bonus panel: a full-screen layer holding the prize wheel with its spin button, and the
// daily calendar that opens over it (with its offline dialog). It is built hidden; the bonus
// buttons (services::OpenBonusPanel) show and close it.
#include <glm/vec2.hpp>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace economy {

class DailyRewardsController;
class Roulette;
namespace PromoCodes {
class PromoCodeController;
}

struct BonusPanel {
    engine::Object* root = nullptr;
    // The panel's close icon; the scene gives it its OpenBonusPanel.
    engine::Object* closeButton = nullptr;
    DailyRewardsController* calendar = nullptr;
    Roulette* wheel = nullptr;
    PromoCodes::PromoCodeController* promo = nullptr;
};

BonusPanel BuildBonusPanel(engine::World& world, engine::Object& uiRoot);

// The prize wheel of assets/data/prize_wheel.json on `card` around `centre`, with its pointer,
// its spin button (free, video and crystal faces) and the countdown to the next free spin.
Roulette* BuildPrizeWheel(engine::World& world, engine::Object& card, glm::vec2 centre);

// The promo window (hidden) and its controller under the UI root, with the codes of
// assets/data/promo_codes.json; the bonus panel's ticket button opens it.
PromoCodes::PromoCodeController* BuildPromoWindow(engine::Object& uiRoot);

class RateDialog;

// The rate prompt (hidden) and its controller under the UI root.
RateDialog* BuildRateDialog(engine::Object& uiRoot);

// The calendar window and its offline dialog under `parent`, with the controller on `owner`
// (an object that stays active, so the day rolls over while the window is closed).
DailyRewardsController* BuildDailyRewards(engine::World& world, engine::Object& parent,
                                          engine::Object& owner);

}  // namespace economy
