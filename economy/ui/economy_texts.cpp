#include "economy/ui/economy_texts.h"

#include "engine/platform/system_language.h"

namespace economy::ui {
namespace {

struct Pair {
    const char* english;
    const char* russian;
};

Pair Find(EconomyText text) {
    switch (text) {
        case EconomyText::VideoRewardTitle:
            return {"Free coins", "Монеты бесплатно"};
        case EconomyText::VideoRewardBody:
            return {"Watch a short video to get them", "Посмотрите короткое видео и получите их"};
        case EconomyText::FreeRewardTitle:
            return {"A gift for you!", "Подарок для вас!"};
        case EconomyText::BonusCoinTitle:
            return {"Coin bonus", "Бонус монет"};
        case EconomyText::BonusCoinBody:
            return {"Watch a video: more coins for every squish",
                    "Посмотрите видео: больше монет за каждое касание"};
        case EconomyText::BonusCrystalTitle:
            return {"Crystal bonus", "Бонус кристаллов"};
        case EconomyText::BonusCrystalBody:
            return {"Watch a video: crystals float in", "Посмотрите видео: прилетят кристаллы"};
        case EconomyText::SimpleLockTitle:
            return {"Locked", "Закрыто"};
        case EconomyText::SimpleLockBody:
            return {"Watch a video to unlock it", "Посмотрите видео, чтобы открыть"};
        case EconomyText::ShopLockTitle:
            return {"Buy it?", "Купить?"};
        case EconomyText::NoMoneyTitle:
            return {"Not enough coins", "Не хватает монет"};
        case EconomyText::NoMoneyBody:
            return {"Squish the slime or watch a video to earn more",
                    "Мните слайм или смотрите видео, чтобы заработать"};
        case EconomyText::NoCrystalsTitle:
            return {"Not enough crystals", "Не хватает кристаллов"};
        case EconomyText::NoCrystalsBody:
            return {"Win mini-games to earn crystals", "Побеждайте в мини-играх за кристаллы"};
        case EconomyText::CrystalRewardTitle:
            return {"Free crystals", "Кристаллы бесплатно"};
        case EconomyText::CrystalBuyTitle:
            return {"Buy for crystals?", "Купить за кристаллы?"};
        case EconomyText::Watch:
            return {"WATCH", "СМОТРЕТЬ"};
        case EconomyText::Take:
            return {"TAKE", "ЗАБРАТЬ"};
        case EconomyText::Buy:
            return {"BUY", "КУПИТЬ"};
        case EconomyText::Ok:
            return {"OK", "ОК"};
    }
    return {"", ""};
}

}  // namespace

std::string Text(EconomyText text) {
    const Pair pair = Find(text);
    return engine::SystemLanguage::Current() == engine::Language::Russian ? pair.russian
                                                                          : pair.english;
}

}  // namespace economy::ui
