// The tower plan of the helix game: its size, the rings built ahead of the ball and the
// pick-ups placed on two of them.
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "games/helix/block_generator.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_rules.h"

namespace helix {
namespace {

// Pick-ups float a little above the ring, where the ball passes when it drops through the gap.
constexpr float kPickupHeight = 0.45f;

}  // namespace

int HelixGame::CalculateMaxBlockInTower(int level) const {
    return helix::CalculateMaxBlockInTower(level, basicCountBlocks);
}

void HelixGame::DrawPickupPlan() {
    engine::RandomStream& random = world().random().Stream(kTowerStream);
    isNeedCrystalInThisLevel = currentLevel > 2 && random.Range(0, 100) <= 30;
    numberFromTheEnd_BlockWithCrystal = random.Range(3, 10);
    numberFromTheEnd_BlockWithImmortalBonus = random.Range(6, maxBlockInTower - 4);
    isWasCrystalSpawn = false;
    isWasBonusImmortalSpawn = false;
}

void HelixGame::GenerateBlock() {
    BlockGenerator* generator = engine::Instance<BlockGenerator>::Get();
    const int n = howManyBlockWasCreated;
    // Counted even when it cannot be built, so a missing template never loops.
    ++howManyBlockWasCreated;
    if (!generator || !cylinder) {
        engine::log::Error("HelixGame cannot build ring " + std::to_string(n) +
                           ": the generator or the column is missing");
        return;
    }
    chance = BlockChances(n, maxBlockInTower, currentLevel);
    posInfo = BlockPosition(n, maxBlockInTower);
    engine::Object* ring = generator->GenerateBlock(chance, posInfo);
    if (!ring) return;
    ring->SetParent(cylinder.get());
    ring->transform().SetPosition(
        cylinder->transform().position() +
        glm::vec3(0.0f, -distanceBetweenBlocks * static_cast<float>(n), 0.0f));
    HelixBlock* block = ring->GetComponent<HelixBlock>();
    if (!block) return;
    blocks.emplace_back(block);

    if (isNeedCrystalInThisLevel && !isWasCrystalSpawn &&
        n == maxBlockInTower - numberFromTheEnd_BlockWithCrystal) {
        isWasCrystalSpawn = true;
        SpawnPickupOnBlock(crystalTemplate, *block);
    }
    if (!isWasBonusImmortalSpawn &&
        n == maxBlockInTower - numberFromTheEnd_BlockWithImmortalBonus) {
        isWasBonusImmortalSpawn = true;
        SpawnPickupOnBlock(immortalBonusTemplate, *block);
    }
}

void HelixGame::SpawnPickupOnBlock(const std::string& pickupTemplate, HelixBlock& block) {
    const BlockGenerator* generator = engine::Instance<BlockGenerator>::Get();
    if (pickupTemplate.empty() || !generator || generator->partsList.empty() || !ball) return;
    // The ring opens with its gap, from angle 0 of the ring's own frame; the pick-up hangs in its
    // middle on the circle the ball falls along.
    const Part& gap = generator->partsList.front();
    if (gap.typePart != TypePart::Empty) return;
    const float middle =
        glm::radians(static_cast<float>(gap.angleUnit * generator->anglePerUnit) * 0.5f);
    const glm::vec3 ballAt = ball->startPosition;
    const float radius = glm::length(glm::vec2(ballAt.x, ballAt.z));
    engine::Object* pickup = world().Instantiate(pickupTemplate, &block.gameObject());
    if (!pickup) return;
    pickup->transform().SetLocalPosition(
        glm::vec3(radius * std::cos(middle), kPickupHeight, radius * std::sin(middle)));
}

}  // namespace helix
