#include "games/maze/amaze_tbi.h"

#include "games/maze/amaze_main_controller.h"

namespace maze {

void Amaze_TBI::RewardGame() {
    if (Amaze_MainController* game = Amaze_MainController::Instance()) game->SkipLevel();
}

}  // namespace maze
