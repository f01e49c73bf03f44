#pragma once
// The texts of the economy's dialogs, from the game's text table in the player's language.
#include <string>

namespace economy::ui {

enum class EconomyText {
    VideoRewardTitle,
    VideoRewardBody,
    FreeRewardTitle,
    BonusCoinTitle,
    BonusCoinBody,
    BonusCrystalTitle,
    BonusCrystalBody,
    SimpleLockTitle,
    SimpleLockBody,
    ShopLockTitle,
    NoMoneyTitle,
    NoMoneyBody,
    NoCrystalsTitle,
    NoCrystalsBody,
    CrystalRewardTitle,
    CrystalBuyTitle,
    Watch,
    Take,
    Buy,
    Ok,
    // In the place of a video button while no video is ready, and the toast of a press then.
    VideoLoading,
    NoVideoReady,
};

std::string Text(EconomyText text);

}  // namespace economy::ui
