/*
 * Turns an EconomyText value into the words a dialog shows, in two steps: the private switch gives
 * the value's key, and the public function looks that key up through the core text service.
 * Nothing is kept between calls, so each call does a fresh lookup. A new text needs an enumerator
 * in the header and a case here.
 */
#include "economy/ui/economy_texts.h"

#include "core/language_texts.h"

namespace economy::ui {
namespace {

// Each text's key in the game's text table.
const char* Key(EconomyText text) {
    // There is no default case, so a compiler that checks switches over enums can report an
    // enumerator added without a key.
    switch (text) {
        case EconomyText::VideoRewardTitle:
            return "Economy_VideoRewardTitle";
        case EconomyText::VideoRewardBody:
            return "Economy_VideoRewardBody";
        case EconomyText::FreeRewardTitle:
            return "Economy_FreeRewardTitle";
        case EconomyText::BonusCoinTitle:
            return "Economy_BonusCoinTitle";
        case EconomyText::BonusCoinBody:
            return "Economy_BonusCoinBody";
        case EconomyText::BonusCrystalTitle:
            return "Economy_BonusCrystalTitle";
        case EconomyText::BonusCrystalBody:
            return "Economy_BonusCrystalBody";
        case EconomyText::SimpleLockTitle:
            return "Economy_SimpleLockTitle";
        case EconomyText::SimpleLockBody:
            return "Economy_SimpleLockBody";
        case EconomyText::ShopLockTitle:
            return "Economy_ShopLockTitle";
        case EconomyText::NoMoneyTitle:
            return "Economy_NoMoneyTitle";
        case EconomyText::NoMoneyBody:
            return "Economy_NoMoneyBody";
        case EconomyText::NoCrystalsTitle:
            return "Economy_NoCrystalsTitle";
        case EconomyText::NoCrystalsBody:
            return "Economy_NoCrystalsBody";
        case EconomyText::CrystalRewardTitle:
            return "Economy_CrystalRewardTitle";
        case EconomyText::CrystalBuyTitle:
            return "Economy_CrystalBuyTitle";
        case EconomyText::Watch:
            return "Economy_Watch";
        case EconomyText::Take:
            return "Economy_Take";
        case EconomyText::Buy:
            return "Economy_Buy";
        case EconomyText::Ok:
            return "Economy_Ok";
        // The last two keys start with "Video_", and NoVideoReady maps to "Video_NotReady", so a
        // key can't be built from the enumerator's name.
        case EconomyText::VideoLoading:
            return "Video_Loading";
        case EconomyText::NoVideoReady:
            return "Video_NotReady";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "";
}

}  // namespace

std::string Text(EconomyText text) {
    // Without the text service the key stands in, as for any text the table lacks.
    const char* key = Key(text);
    return core::TextOr(key, key);
}

}  // namespace economy::ui
