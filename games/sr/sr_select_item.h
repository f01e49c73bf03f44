#pragma once
// The shop's pages and items: a ball model or a road look, each an item of the mini-games' skin
// shop. SR's items are never locked.
#include "games/common/skin_shop.h"

namespace sr {

enum class SR_SelectItem_Type { Ball = 0, Road = 1 };
using SR_SelectItem_LockType = minigame::ShopLockType;
using SR_SelectItem = minigame::SkinShopItem;

}  // namespace sr
