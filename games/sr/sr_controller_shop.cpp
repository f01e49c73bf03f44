// The ball and road shop's panels, and leaving the game.
#include "engine/core/world.h"
#include "games/common/skin_shop.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_select_item.h"
#include "games/sr/sr_tween_time_scale.h"

namespace sr {

// The shop is shared between games and takes its kind of item as a plain number, hence the cast
// from SR's own enum.
void SR_Controller::OpenShopBalls() {
    if (selectBallsAndRoads)
        selectBallsAndRoads->OpenShop(static_cast<int>(SR_SelectItem_Type::Ball));
}

void SR_Controller::OpenShopRoads() {
    if (selectBallsAndRoads)
        selectBallsAndRoads->OpenShop(static_cast<int>(SR_SelectItem_Type::Road));
}

void SR_Controller::CloseShopBalls() {
    CloseShops();
}

void SR_Controller::CloseShopRoads() {
    CloseShops();
}

// Both close buttons end here, since CloseShop needs no word of which panel is open.
void SR_Controller::CloseShops() {
    if (selectBallsAndRoads) selectBallsAndRoads->CloseShop();
}

void SR_Controller::ButtonsContainerSetActive(bool active) {
    if (buttonsContainer) buttonsContainer->SetActive(active);
}

void SR_Controller::BtnClose() {
    // The time-scale tween is stopped before the frame closes, while the game is still there to
    // stop it.
    if (SR_TweenTimeScale* slow = SR_TweenTimeScale::Instance()) slow->Stop();
    CloseFrame();
}

}  // namespace sr
