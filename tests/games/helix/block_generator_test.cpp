// Cutting rings into sectors: full turns, the safe top and bottom rings, the weighted pick.
#include "games/helix/block_generator.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "games/helix/helix_rules.h"

namespace helix {
namespace {

class BlockPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        generator = world.CreateObject("Generator")->AddComponent<BlockGenerator>();
        // At 15 degrees a unit a full turn is 360 / 15 = 24 units, the sum that each ring is
        // checked against.
        generator->anglePerUnit = 15;
        // Each row holds the smallest width of a kind and an upper bound that is itself excluded:
        // {3, 5} allows 3 or 4 units. The rows follow the kind indices.
        const int widths[kKindCount][2] = {{3, 5}, {2, 5}, {1, 3}};
        for (int k = 0; k < kKindCount; ++k) {
            auto& kind = generator->typePart_Properties[static_cast<size_t>(k)];
            kind.typePart = BlockGenerator::typeParts[static_cast<size_t>(k)];
            kind.minAngleUnit = widths[k][0];
            kind.maxAngleUnit = widths[k][1];
        }
    }
    engine::World world;
    BlockGenerator* generator = nullptr;
};

TEST_F(BlockPlanTest, EveryRingOfManyTowersIsAFullTurnWithSafeEnds) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // The stream is reseeded once per seed and not per level, so the rings of a level depend
        // on the draws made for the levels before it.
        world.random().Reseed(seed);
        for (int level : {1, 2, 10, 50, 100, 200, 1000}) {
            const int blocks = CalculateMaxBlockInTower(level);
            for (int n = 0; n < blocks; ++n) {
                const PositionInfo pos = BlockPosition(n, blocks);
                const std::vector<Part>& parts =
                    generator->PlanParts(BlockChances(n, blocks, level), pos);
                SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level) +
                             " ring " + std::to_string(n));
                // This must stop the test, because front() on an empty vector is undefined.
                ASSERT_FALSE(parts.empty());

                int units = 0;
                for (size_t i = 0; i < parts.size(); ++i) {
                    const Part& p = parts[i];
                    const auto& kind =
                        generator->typePart_Properties[static_cast<size_t>(p.typePartIndex)];
                    // Offsets count down from 24: after a first sector of 3 units at 24, the next
                    // one starts at 21.
                    EXPECT_EQ(p.angleOffsetUnit, 24 - units) << "sectors follow each other";
                    EXPECT_GE(p.angleUnit, 1);
                    // The last sector closes the ring with whatever is left, so the width range of
                    // its kind is not required of it, just a width of at least one unit.
                    if (i + 1 < parts.size()) {
                        EXPECT_GE(p.angleUnit, kind.minAngleUnit);
                        EXPECT_LT(p.angleUnit, kind.maxAngleUnit);
                    }
                    EXPECT_EQ(p.typePart,
                              BlockGenerator::typeParts[static_cast<size_t>(p.typePartIndex)]);
                    units += p.angleUnit;
                }
                EXPECT_EQ(units, 24);
                EXPECT_EQ(generator->restUnitFill, 0);

                // The bottom ring is Basic all round. Other rings open with a gap, and behind the
                // gap of the top ring everything is Basic, so neither end of the tower is deadly.
                if (pos == PositionInfo::Last) {
                    for (const Part& p : parts) EXPECT_EQ(p.typePart, TypePart::Basic);
                } else {
                    EXPECT_EQ(parts.front().typePart, TypePart::Empty);
                }
                if (pos == PositionInfo::First) {
                    for (size_t i = 1; i < parts.size(); ++i) {
                        EXPECT_EQ(parts[i].typePart, TypePart::Basic);
                    }
                }
            }
        }
    }
}

TEST_F(BlockPlanTest, DeepRingsOfHighLevelsHoldAllThreeKinds) {
    world.random().Reseed(7);
    int counts[kKindCount] = {};
    // These are the 60 rings between the two ends of a tower of 62. Each opens with a gap, so a
    // count above 60 shows that gaps also turn up further round.
    for (int n = 1; n < 61; ++n) {
        for (const Part& p : generator->PlanParts(BlockChances(n, 62, 300), PositionInfo::Center)) {
            ++counts[p.typePartIndex];
        }
    }
    // A ring opens with a gap; behind it Basic (10) outweighs Death (20 · 0.3 after a Death).
    EXPECT_GT(counts[kEmptyIndex], 60);
    EXPECT_GT(counts[kBasicIndex], 100);
    EXPECT_GT(counts[kDeathIndex], 100);
}

TEST_F(BlockPlanTest, APickOnTheUpperEndGoesToTheLastWeightedKind) {
    // From this state the stream's next float in [0, t] is t itself.
    constexpr uint64_t kStateDrawingTheTop = 9799082925047041819ull;
    engine::RandomStream probe;
    probe.SetState(kStateDrawingTheTop);
    // Checked on a separate stream first: if the random sequence ever changes, this fails instead
    // of letting the table below run on an ordinary draw.
    ASSERT_EQ(probe.Value(), 1.0f);

    const struct {
        KindChances chance;
        int previous;
        int expected;
    } table[] = {
        {{0.0f, 1.0f, 0.0f}, kEmptyIndex, kBasicIndex},  // the top ring after its gap
        {{0.0f, 1.0f, 0.0f}, kBasicIndex, kBasicIndex},
        {{0.7f, 10.0f, 0.0f}, kBasicIndex, kBasicIndex},
        {{0.7f, 10.0f, 3.0f}, kEmptyIndex, kDeathIndex},
        {{0.0f, 0.0f, 0.0f}, kEmptyIndex, kBasicIndex},  // no weights at all: the safe kind
    };
    for (const auto& row : table) {
        // A draw moves the state on, so it is set again for each row. With weights {0.7, 10, 0} a
        // draw equal to the total must give Basic, not run on to Death with its weight of 0.
        world.random().Stream(kTowerStream).SetState(kStateDrawingTheTop);
        EXPECT_EQ(generator->GetRandomIndex(row.chance, row.previous), row.expected);
    }
}

TEST_F(BlockPlanTest, RepeatsOfTheSameKindAreRarer) {
    world.random().Reseed(3);
    const KindChances even{1.0f, 1.0f, 1.0f};
    int sameAsPrevious = 0;
    constexpr int kDraws = 30000;
    // The previous kind is fixed at 1 and not fed back from the last draw, so the same weights
    // hold for the whole run.
    for (int i = 0; i < kDraws; ++i) sameAsPrevious += generator->GetRandomIndex(even, 1) == 1;
    // Weight 0.3 against 1 + 1: 0.3 / 2.3 of the draws.
    EXPECT_NEAR(static_cast<double>(sameAsPrevious) / kDraws, 0.3 / 2.3, 0.01);
    // The ranges are cumulative: kind 0 ends at 1, the repeated kind adds its reduced 0.3, and the
    // last one ends at the total of 2.3.
    EXPECT_FLOAT_EQ(generator->chanceValues[1].minValue, 1.0f);
    EXPECT_FLOAT_EQ(generator->chanceValues[1].maxValue, 1.3f);
    EXPECT_FLOAT_EQ(generator->chanceValues[2].maxValue, 2.3f);
}

TEST_F(BlockPlanTest, TheSameSeedPlansTheSameRings) {
    auto plan = [&] {
        // Reseeding inside the lambda starts both calls from the same state; otherwise the second
        // would carry on where the first stopped.
        world.random().Reseed(11);
        std::vector<int> widths;
        for (int n = 0; n < 20; ++n) {
            for (const Part& p :
                 generator->PlanParts(BlockChances(n, 20, 10), BlockPosition(n, 20))) {
                // Kind and width share one number: kind 1 with 3 units gives 103. A width is at
                // most 24, so different pairs cannot collide.
                widths.push_back(p.typePartIndex * 100 + p.angleUnit);
            }
        }
        return widths;
    };
    EXPECT_EQ(plan(), plan());
}

}  // namespace
}  // namespace helix
