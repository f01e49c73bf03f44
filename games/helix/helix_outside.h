#pragma once
// What the helix game asks of the rest of the game beyond the mini-game frame. Each call reaches
// its single instance only when it is there, so the game also runs alone (the "Helix" scene,
// tests).
#include <cstdint>

namespace helix::outside {

void Vibrate(int64_t milliseconds);

}  // namespace helix::outside
