#include "games/paint_pop/paint_pop_shop.h"

#include "engine/core/instance.h"
#include "games/paint_pop/paint_pop_colors_controller.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_player.h"

namespace paint_pop {

PaintPop_Shop::PaintPop_Shop() {
    hooks.prefix = kPrefix;
    hooks.pageTypeNames = {"Ball", "Custom"};
    hooks.closeOnSelect = true;
    hooks.apply = [this](int page, int item, bool startUp) { Apply(page, item, startUp); };
    hooks.mayOpenPage = [] {
        const PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
        return !controller || !controller->IsRainbowAttackSounding();
    };
    // A finger that held the screen when the shop opened lifts on the shop, not on the game.
    hooks.onOpen = [] {
        if (PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get())
            controller->Release();
    };
}

void PaintPop_Shop::Awake() {
    engine::Instance<PaintPop_Shop>::Set(this);
}

void PaintPop_Shop::Apply(int pageType, int itemIndex, bool startUp) {
    if (pageType != static_cast<int>(PaintPop_SelectItem_Type::Ball)) return;
    PaintPop_Player* player = engine::Instance<PaintPop_Player>::Get();
    if (!player) return;
    if (!startUp) {
        player->SetSlimeMaterial(itemIndex, true);
        return;
    }
    // As the scene opens the controller may not have read its level yet: the skin is put on
    // now and its colours follow from the level's own start. Once the level is known, the
    // colours follow the skin without a new way of painting, so either order colours alike.
    player->SetSlimeMaterial(itemIndex, false);
    const PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
    PaintPop_ColorsController* colors = engine::Instance<PaintPop_ColorsController>::Get();
    if (controller && controller->levelRead() && colors) {
        colors->Init(controller->currentLevel - 1, false);
    }
}

}  // namespace paint_pop
