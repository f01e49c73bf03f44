#pragma once
// The prize wheel's rules as plain functions: the weighted choice of a sector, the sectors'
// angles, the equal chances and random amounts of a wheel of random values, and where a spin
// turns from and to.
#include <span>
#include <vector>

namespace economy {

// The first sector whose running sum of chances passes r (0 … 99); sector 0 when none does, so
// the chance the sum leaves short of 100 falls to it.
int ChooseSector(std::span<const int> chances, int r);

// Sector i of n at i / n of a turn, plus half a sector with halfOffset.
float SectorAngle(int i, int n, bool halfOffset);

// Every sector's chance on a wheel of random values: the whole part of 100 / n.
int EqualChance(int n);

// multiplier × the whole part of a draw from [low, high].
int RandomQuantity(int multiplier, float draw);

// Four full turns on the way: a spin turns from where the last one stopped (its end less the
// turns) to the chosen sector's angle plus the turns.
inline constexpr float kSpinTurnsDegrees = 1440;
struct SpinAngles {
    float from = 0;
    float to = kSpinTurnsDegrees;
};
SpinAngles NextSpin(float previousEnd, float sectorAngle);

}  // namespace economy
