// The ball and road shop's panels, and leaving the game.
#include "engine/core/world.h"
#include "games/common/skin_shop.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_tween_time_scale.h"

namespace slime_road {

// Balls and roads are pages of one shop, picked by the item type's number.
void RadazEzuv_Controller::OpenShopBalls() {
    if (selectBallsAndRoads)
        selectBallsAndRoads->OpenShop(static_cast<int>(RadazEzuv_SelectItem_Type::Ball));
}

void RadazEzuv_Controller::OpenShopRoads() {
    if (selectBallsAndRoads)
        selectBallsAndRoads->OpenShop(static_cast<int>(RadazEzuv_SelectItem_Type::Road));
}

// One shop serves both pages, so closing either closes the whole shop.
void RadazEzuv_Controller::CloseShopBalls() {
    CloseShops();
}

void RadazEzuv_Controller::CloseShopRoads() {
    CloseShops();
}

void RadazEzuv_Controller::CloseShops() {
    if (selectBallsAndRoads) selectBallsAndRoads->CloseShop();
}

void RadazEzuv_Controller::ButtonsContainerSetActive(bool active) {
    if (buttonsContainer) buttonsContainer->SetActive(active);
}

void RadazEzuv_Controller::BtnClose() {
    // A crystal ring taken in the air may have left slow motion running, so it is stopped before
    // the frame closes.
    if (RadazEzuv_TweenTimeScale* slow = RadazEzuv_TweenTimeScale::Instance()) slow->Stop();
    CloseFrame();
}

}  // namespace slime_road
