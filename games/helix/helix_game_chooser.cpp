// The ball chooser of the helix game: its panel, its items and the chosen ball.
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_grid.h"
#include "games/common/mini_game_outside.h"
#include "games/helix/colors_settings.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_select_ball.h"

namespace helix {

// With the controller named "HelixGame" the key is "Helix_Shop_HelixGame_CurrentItemNum"; renaming
// that object loses the player's stored choice.
std::string HelixGame::ShopKey() const {
    return "Helix_Shop_" + gameObject().name() + "_CurrentItemNum";
}

void HelixGame::CreateShopItems() {
    // Children already in the grid mean the items were built, so both the stored choice and the
    // chooser button can call this freely.
    if (!shopBallsGrid || shopBallsGrid->gameObject().childCount() > 0) return;
    engine::Object& grid = shopBallsGrid->gameObject();
    shopBalls.clear();
    for (const std::string& name : shopBallsPaths) {
        engine::Object* item = world().Instantiate(kShopBallsFolder + name, &grid);
        if (!item) continue;  // the resources log the missing template
        if (HelixSelectBall* choice = item->GetComponent<HelixSelectBall>())
            shopBalls.emplace_back(choice);
    }
    shopBallsGrid->Reposition();
}

// Looks the stored number up by each item's ballModel, not by its place in the list. A missing key
// reads as 0.
void HelixGame::SelectStoredBall() {
    CreateShopItems();
    const int stored = world().store().GetInt(ShopKey(), 0);
    HelixSelectBall* chosen = nullptr;
    for (const engine::Handle<HelixSelectBall>& choice : shopBalls) {
        if (choice && choice->ballModel == stored) {
            chosen = choice.get();
            break;
        }
    }
    // The lock is refreshed before isLocked is read, so the decision below does not rest on an old
    // state.
    if (chosen) chosen->RefreshLock();
    if (!chosen || chosen->isLocked) {
        // With no item to fall back on, the ball keeps the look it has.
        if (shopBalls.empty() || !shopBalls.front()) return;
        engine::log::Warning(ShopKey() + ": stored ball " + std::to_string(stored) +
                             " is not an open choice; the first ball is used");
        chosen = shopBalls.front().get();
    }
    chosen->SelectThisBall();
}

void HelixGame::BtnOpenSelect() {
    CreateShopItems();
    SetIsStarted(false);
    if (btnOpenSelect) btnOpenSelect->SetActive(false);
    if (ballSelect) ballSelect->SetActive(true);
    minigame::outside::ShowPlusButtons(true);
}

void HelixGame::CloseMakeAndSelect() {
    SetIsStarted(true);
    if (ballSelect) ballSelect->SetActive(false);
    if (btnOpenSelect) btnOpenSelect->SetActive(true);
    minigame::outside::ShowPlusButtons(false);
}

// The chooser button doubles as the "not yet begun" flag: the first tap starts play and hides it,
// and later taps return here.
void HelixGame::GameTap() {
    if (!btnOpenSelect || !btnOpenSelect->activeSelf()) return;
    SetIsStarted(true);
    btnOpenSelect->SetActive(false);
}

void HelixGame::SelectPreparedBall(int modelIndex,
                                   const std::shared_ptr<engine::Material>& material,
                                   const glm::vec4& color, bool useBasicColor) {
    // Stored before the ball is touched, so the choice is kept even when there is no ball to
    // dress.
    world().store().SetInt(ShopKey(), modelIndex);
    isNeedUseBasicColor = useBasicColor;
    if (ball) {
        ball->SetModel(modelIndex);
        if (material) ball->SetMaterial(material);
        if (!useBasicColor) ball->SetBasicColor(color);
    }
    // The level's theme colours the ball in this case, and the color argument goes unused.
    if (useBasicColor) {
        if (ColorsSettings* colors = engine::Instance<ColorsSettings>::Get())
            colors->ApplyCurrentSettings();
    }
    SetIsStarted(true);
    if (ballSelect) ballSelect->SetActive(false);
    for (const engine::Handle<HelixSelectBall>& choice : shopBalls) {
        if (choice && choice->selectedObj) choice->selectedObj->SetActive(false);
    }
}

}  // namespace helix
