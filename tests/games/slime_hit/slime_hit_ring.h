#pragma once
// What the tests do with a ring in play, wherever the game runs: whether a blob may be thrown,
// holding the ring still with a chosen piece where the blobs land, and finding free and occupied
// pieces.
namespace slime_hit {
class SlimeHit_Controller;
class SlimeHit_LevelGenerator;
}  // namespace slime_hit

namespace slime_hit::testing {

// The slime is in place and the waiting blob has slid in.
bool Throwable(const SlimeHit_Controller& game);
// Stops the ring with piece i at the bottom, where the blobs meet it.
void HoldWithPartAtBottom(SlimeHit_LevelGenerator& generator, int i);
// The index of the n-th free (or occupied) piece, -1 when there is none.
int FreePart(const SlimeHit_LevelGenerator& generator, int n = 0);
int OccupiedPart(const SlimeHit_LevelGenerator& generator, int n = 0);

}  // namespace slime_hit::testing
