#pragma once
// The kinds of currency, reward and lock that the wallet, the crystal store, the lock items, the
// video-reward buttons and the prize wheel share. The numbers are stored and set on scene objects.

namespace core {

// What a prize pays in.
enum class RewardType { money = 1, crystals = 2, milk = 3, customs = 4 };

// Which reward dialog a video-reward button opens.
enum class TypeOfReward { Free = 0, Video = 1, Bonus_Coin = 2, Bonus_Crystal = 3 };

// Simple: opens after rewarded videos; Shop: bought for coins.
enum class TypeOfLock { Simple = 0, Shop = 1 };

// What a crystal lock item is priced in.
enum class CurrencyType { Money = 0, Crystals = 1 };

}  // namespace core
