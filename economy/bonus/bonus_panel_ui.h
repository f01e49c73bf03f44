#pragma once
// The bonus panel: a full-screen layer holding the prize wheel with its spin button, and the
// daily calendar that opens over it (with its offline dialog). It is built hidden; the bonus
// buttons (services::OpenBonusPanel) show and close it.
namespace engine {
class Object;
class World;
}  // namespace engine

namespace economy {

class DailyRewardsController;

struct BonusPanel {
    engine::Object* root = nullptr;
    // The panel's close icon; the scene gives it its OpenBonusPanel.
    engine::Object* closeButton = nullptr;
    DailyRewardsController* calendar = nullptr;
};

BonusPanel BuildBonusPanel(engine::World& world, engine::Object& uiRoot);

// The calendar window and its offline dialog under `parent`, with the controller on `owner`
// (an object that stays active, so the day rolls over while the window is closed).
DailyRewardsController* BuildDailyRewards(engine::World& world, engine::Object& parent,
                                          engine::Object& owner);

}  // namespace economy
