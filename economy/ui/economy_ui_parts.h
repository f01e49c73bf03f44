#pragma once
// The parts BuildEconomyUi puts together.
#include "engine/core/object.h"

namespace economy {

class CustomCurrencyController;
class RewardedVideoController;

namespace ui {

// The reward dialogs (free, video, the two bonus offers), the simple and shop lock dialogs and
// the no-money dialog, wired to the wallet's fields and operations.
void BuildWalletDialogs(engine::Object& parent, RewardedVideoController& wallet);
// The crystal video offer, the crystal buy dialog and the no-crystals dialog.
void BuildCrystalDialogs(engine::Object& parent, CustomCurrencyController& controller);
// The counters and the video-reward buttons along the top of the safe area.
void BuildEconomyBar(engine::Object& parent, RewardedVideoController& wallet);

}  // namespace ui
}  // namespace economy
