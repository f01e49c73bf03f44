/*
 * Finds pieces of the ring by state and poses the ring for tests that throw blobs. Pieces are
 * scanned in index order, and an index found this way can be passed on to pause the rotation and
 * turn the centre until that piece is at the bottom.
 */
#include "tests/games/slime_hit/slime_hit_ring.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/instance.h"
#include "engine/ui/tweens.h"
#include "games/slime_hit/slime_hit_bullet.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_level_generator.h"
#include "games/slime_hit/slime_hit_part.h"
#include "games/slime_hit/slime_hit_rotate_controller.h"

namespace slime_hit::testing {
namespace {

int NthInState(const SlimeHit_LevelGenerator& generator, SlimeHit_Part_State state, int n) {
    for (size_t i = 0; i < generator.parts.size(); ++i) {
        // n-- runs only for a piece in the wanted state, so n = 1 passes over the first match and
        // returns the second.
        if (generator.parts[i] && generator.parts[i]->state == state && n-- == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

bool Throwable(const SlimeHit_Controller& game) {
    return game.isStart && game.curBullet && !game.curBullet->startTweenPos->enabled();
}

void HoldWithPartAtBottom(SlimeHit_LevelGenerator& generator, int i) {
    if (auto* rotation = engine::Instance<SlimeHit_RotateController>::Get()) rotation->Pause();
    // Piece 5 of 20 lies at 90 degrees, so the centre turns to -180 and the piece ends at -90, the
    // bottom.
    const float angle = 360.0f / static_cast<float>(generator.countParts) * static_cast<float>(i);
    generator.center->transform().SetLocalRotation(
        glm::angleAxis(glm::radians(-90.0f - angle), glm::vec3(0.0f, 0.0f, 1.0f)));
}

int FreePart(const SlimeHit_LevelGenerator& generator, int n) {
    return NthInState(generator, SlimeHit_Part_State::basic, n);
}

int OccupiedPart(const SlimeHit_LevelGenerator& generator, int n) {
    return NthInState(generator, SlimeHit_Part_State::hited, n);
}

}  // namespace slime_hit::testing
