#pragma once
// The vocabulary of the Radaz Ezuv road runner: what a road is made of, the kinds of part and
// ring, the states of an attempt and the shop's items.
#include "games/common/skin_shop.h"
#include "games/road_core/road_rules.h"
#include "games/road_core/road_segment.h"
#include "games/road_core/road_target.h"

namespace slime_road {

enum class RadazEzuv_RoadGenerator_Type {
    BasicParts = 0,  // a road on the ground
    FlyParts = 1,    // floating pads
};

enum class RadazEzuv_Part_Type {
    Basic = 0,
    Fly = 1,
    StartJump = 2,     // the first segment of a road after a floating section
    JumpToFly = 3,     // the ramp into a floating section
    JumpToTarget = 4,  // the ramp into the target
    EndFly = 5,        // the last floating pad
};

enum class RadazEzuv_Ring_Type {
    Slime = 0,    // pays coins
    Crystal = 1,  // pays a crystal
};

// The states of an attempt (the controller's State).
enum class State {
    S0_None = 0,          // set up, tap-to-go shown, the ball waiting
    S1_Jumping = 1,       // running and bouncing on a road
    S2_StartFly = 2,      // a ramp left: the floating section is being built
    S3_Fly = 3,           // floating over pads
    S4_EndFly = 4,        // the floating section is over: a road is being built
    S5_JumpInTarget = 5,  // thrown at the target
    S6_End = 6,           // over
};

// The shop's pages; an item is one of the mini-games' skin shop items, locked until a helix
// level when it has one.
enum class RadazEzuv_SelectItem_Type { Ball = 0, Road = 1 };
using RadazEzuv_SelectItem_LockType = minigame::ShopLockType;
using RadazEzuv_SelectItem = minigame::SkinShopItem;

using RadazEzuv_RoadGenerator_VertexInfo = road_core::VertexInfo;
using RadazEzuv_Streak = road_core::Streak;
using RadazEzuv_Target_Reward = road_core::TargetReward;

}  // namespace slime_road
