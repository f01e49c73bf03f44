#pragma once
// Zezev Ovo's skin shop, on the mini-games' shop: one page of slime skins, each with its palette.
// A click chooses and closes; the page stays as it was while the rainbow attack sounds.
#include "games/common/skin_shop.h"

namespace paint_pop {

enum class PaintPop_SelectItem_Type { Ball = 0, Custom = 1 };

using PaintPop_Shop_Info = minigame::SkinShopPage;
using PaintPop_SelectItem_LockType = minigame::ShopLockType;

class PaintPop_SelectItem : public minigame::SkinShopItem {};

class PaintPop_Shop : public minigame::SkinShop {
public:
    static constexpr const char* kPrefix = "PaintPop_";

    PaintPop_Shop();

    void Awake() override;
    void OpenShop_Balls() { OpenShop(0); }

private:
    // A Ball choice dresses the slime and rebuilds the colours; a Custom one is only stored.
    void Apply(int pageType, int itemIndex, bool startUp);
};

}  // namespace paint_pop
