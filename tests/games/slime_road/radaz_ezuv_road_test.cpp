// The generator in the game's scene: the road the ball starts on, the target after the last
// ramp, the floating pads and the long segment after them; and what a ring does as the ball
// enters its part, by how far aside the ball is, in each state and for each kind.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/tweens.h"
#include "games/slime_road/radaz_ezuv_target.h"
#include "games/slime_road/radaz_ezuv_tween_time_scale.h"
#include "tests/games/slime_road/radaz_ezuv_fixture.h"

namespace slime_road::testing {
namespace {

// A planned basic road holds 50 segments, and the ball stands on the third once the game has
// started, so 48 are left in the generator's list.
TEST(RadazEzuvRoad, LevelOneStartsOnTheThirdSegmentOfItsOnlyRoadWhichEndsAtTheTarget) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_RoadGenerator& generator = game.generator();
    // This is a reference to the generator's live list, not a copy, so the size and front read
    // after the later frames show the road as it is by then.
    const auto& parts = generator.lists.parts;
    ASSERT_EQ(parts.size(), 48u) << "the ball stepped past two segments";
    EXPECT_EQ(parts.front(), game.ball().curPart) << "parts starts with the ball's part";
    EXPECT_EQ(generator.howManyRoadsWasGenerated, 1);
    RadazEzuv_Part& ramp = *parts.back();
    EXPECT_EQ(ramp.type, RadazEzuv_Part_Type::JumpToTarget);
    ASSERT_TRUE(generator.target);
    const glm::vec3 expected = ramp.transform().position() + 1.75f * ramp.transform().forward();
    EXPECT_NEAR(glm::length(generator.target->placement->transform().position() - expected), 0.0f,
                1e-4f);
    // The road is still there after the first frames: the first run made nothing anew.
    game.TapToGo();
    // Sixty frames are one second at 60 frames a second. The bound of 40 leaves room for eight
    // more segments to pass, since passed parts leave the front of the list.
    game.runner().RunFrames(60);
    EXPECT_GE(parts.size(), 40u);
    EXPECT_EQ(parts.front(), game.ball().curPart);
}

// Level 4 is the lowest level whose first road is not its last: it needs 6 rings and starts with
// none, so the road ends on a ramp to the pads and no target is made.
TEST(RadazEzuvRoad, LevelFourRampsIntoPadsAndTheRoadAfterThemOpensWithALongDrop) {
    RadazEzuvAlone game(kSeed, 4);
    ASSERT_TRUE(game.Start());
    RadazEzuv_RoadGenerator& generator = game.generator();
    EXPECT_EQ(generator.lists.parts.back()->type, RadazEzuv_Part_Type::JumpToFly);
    EXPECT_FALSE(generator.target) << "no target before enough rings";
    EXPECT_EQ(generator.lists.parts.front()->type, RadazEzuv_Part_Type::Basic);

    // The start point is chosen by hand, two units above the ball, so the pad positions can be
    // checked without playing up to the ramp.
    const glm::vec3 start = game.ball().transform().position() + glm::vec3(0, 2, 0);
    generator.Generate(RadazEzuv_RoadGenerator_Type::FlyParts, start);
    const auto& pads = generator.lists.parts;
    ASSERT_EQ(pads.size(), 11u);
    // Pads lie one unit apart along z from the start point: pad 0 at the start itself, pad 10 ten
    // units further. The first four carry no ring, which leaves seven with one.
    for (size_t k = 0; k < pads.size(); ++k) {
        EXPECT_NEAR(glm::length(pads[k]->transform().position() -
                                (start + glm::vec3(0.0f, 0.0f, static_cast<float>(k)))),
                    0.0f, 1e-4f)
            << "pad " << k;
        EXPECT_EQ(static_cast<bool>(pads[k]->ring), k >= 4);
    }
    EXPECT_EQ(pads.back()->type, RadazEzuv_Part_Type::EndFly);
    EXPECT_EQ(pads.back()->ring->type, RadazEzuv_Ring_Type::Crystal);

    // Generating basic parts straight after the pads is what makes the first segment a StartJump
    // with its own speed and length. The first road of a level opens with a Basic segment instead,
    // as checked above.
    generator.Generate(RadazEzuv_RoadGenerator_Type::BasicParts, start + glm::vec3(0, -2, 2));
    const RadazEzuv_Part& first = *generator.lists.parts.front();
    EXPECT_EQ(first.type, RadazEzuv_Part_Type::StartJump);
    EXPECT_FLOAT_EQ(first.partSpeedProgress, 1.5f);
    EXPECT_FLOAT_EQ(first.partLength, 2.2f);
    EXPECT_EQ(generator.lists.parts[1]->type, RadazEzuv_Part_Type::Basic);
}

// ---- a ring as the ball enters its part ----------------------------------------------------

enum class Outcome { Taken, Hit, Missed };

// One row of the table: how far the chase point is from the ring, the state and ring kind it
// meets, and the result expected from StartPart.
struct RingCase {
    const char* name;
    float aside;  // in units of the part's distances: 0.5 take, 1.0 exactly take, 1.5 between...
    State state;
    RadazEzuv_Ring_Type kind;
    Outcome outcome;
};

class RingEntry : public ::testing::TestWithParam<RingCase> {};

// Sets up a single ring by hand and calls StartPart on its part directly. No frame runs between
// the setup and the checks, so the outcome comes from that call alone.
TEST_P(RingEntry, TakesHitsOrMisses) {
    const RingCase& c = GetParam();
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_Controller& controller = game.game();
    RadazEzuv_Part* part = game.RingPartAhead();
    ASSERT_NE(part, nullptr);
    RadazEzuv_Ring& ring = *part->ring;
    // A basic road plans Slime rings only, so the ring is initialised again to let the Crystal
    // cases use the same road.
    ring.Init(c.kind, 0.0f);
    controller.state = c.state;
    // A streak of 4 tells the outcomes apart: a take makes it 5, while a hit or a miss resets it
    // to 0.
    controller.currentStreak = 4;
    const int score = controller.currentScore();
    // The chase point beside the ring's centre by the case's share of the distances.
    const float take = part->distanceTake, lose = part->maxDistanceLose;
    // Maps the case's share to a distance. With take 0.2 and lose 0.6, a share of 0.5 gives 0.1,
    // 1.5 gives 0.2 + 0.5 * 0.4 = 0.4, and 3.0 gives 0.9.
    const float d = c.aside <= 1.0f   ? c.aside * take
                    : c.aside <= 2.0f ? take + (c.aside - 1.0f) * (lose - take)
                                      : lose * c.aside / 2.0f;
    engine::Transform& chase = game.ball().targetPosition->transform();
    const glm::vec3 centre = ring.ringCenter->transform().position();
    chase.SetPosition(glm::vec3(centre.x + d, chase.position().y, chase.position().z));
    // "Exactly at" is exactly the distance the part measures, in floats.
    const float measured = std::abs(centre.x - chase.position().x);
    // Adding d to the centre and subtracting again can round, so the limit is set to the measured
    // distance. The table then shows that a take needs less than distanceTake, while
    // maxDistanceLose itself is already a miss.
    if (c.aside == 1.0f) part->distanceTake = measured;
    if (c.aside == 2.0f) part->maxDistanceLose = measured;

    part->StartPart();
    const bool fly = c.state == State::S3_Fly;

    switch (c.outcome) {
        case Outcome::Taken:
            EXPECT_TRUE(ring.wasTaken());
            EXPECT_EQ(controller.currentScore(), score + 1);
            EXPECT_EQ(controller.currentStreak, 5);
            EXPECT_FALSE(ring.takeObjects->activeSelf());
            // The two breaking animations exclude each other: the scale tween runs for a Slime
            // ring and the position tweens for a Crystal one, both in the air only. On the road
            // neither starts.
            EXPECT_EQ(ring.tweenScale_BreakRing2->enabled(),
                      fly && c.kind == RadazEzuv_Ring_Type::Slime);
            EXPECT_EQ(ring.tweensPos_breakRing3.front()->enabled(),
                      fly && c.kind == RadazEzuv_Ring_Type::Crystal);
            EXPECT_EQ(game.world().time().timeScale,
                      fly && c.kind == RadazEzuv_Ring_Type::Crystal ? 0.4f : 1.0f);
            break;
        case Outcome::Hit:
        case Outcome::Missed:
            EXPECT_FALSE(ring.wasTaken());
            EXPECT_EQ(controller.currentScore(), score);
            EXPECT_EQ(controller.currentStreak, 0);
            // A missed ring breaks; in the air so does every ring left, the hit one too.
            EXPECT_EQ(ring.isBroken(), c.outcome == Outcome::Missed || fly);
            if (ring.isBroken()) {
                EXPECT_FALSE(ring.parts.front()->isKinematic()) << "the pieces fly apart";
            }
            break;
    }
    // Only a hit on the road ends the level. A miss there costs just the streak, and in the air
    // even a hit lets the game go on.
    const bool lost = c.outcome == Outcome::Hit && c.state == State::S1_Jumping;
    EXPECT_EQ(controller.state == State::S6_End, lost);
    // In the air anything but a take ends the floating section on this part.
    const bool endsFly = fly && c.outcome != Outcome::Taken;
    // The part comes from a basic road and so never starts as EndFly; that type here must have
    // been set by StartPart.
    EXPECT_EQ(part->type == RadazEzuv_Part_Type::EndFly, endsFly);
    if (endsFly) {
        EXPECT_FLOAT_EQ(game.ball().curPartProgress, 1.0f);
        EXPECT_TRUE(game.generator().lists.parts.empty()) << "every part goes";
    }
}

const RingCase kRingCases[] = {
    {"TakenOnTheRoad", 0.5f, State::S1_Jumping, RadazEzuv_Ring_Type::Slime, Outcome::Taken},
    {"AtTheTakeDistanceIsAHit", 1.0f, State::S1_Jumping, RadazEzuv_Ring_Type::Slime, Outcome::Hit},
    {"BetweenIsAHitThatLoses", 1.5f, State::S1_Jumping, RadazEzuv_Ring_Type::Slime, Outcome::Hit},
    {"AtTheLoseDistanceIsAMiss", 2.0f, State::S1_Jumping, RadazEzuv_Ring_Type::Slime,
     Outcome::Missed},
    {"PastBothIsAMiss", 3.0f, State::S1_Jumping, RadazEzuv_Ring_Type::Slime, Outcome::Missed},
    {"ACrystalTakenOnTheRoad", 0.0f, State::S1_Jumping, RadazEzuv_Ring_Type::Crystal,
     Outcome::Taken},
    {"TakenInTheAirShrinks", 0.5f, State::S3_Fly, RadazEzuv_Ring_Type::Slime, Outcome::Taken},
    {"ACrystalInTheAirBurstsInSlowMotion", 0.5f, State::S3_Fly, RadazEzuv_Ring_Type::Crystal,
     Outcome::Taken},
    {"HitInTheAirEndsTheFlight", 1.5f, State::S3_Fly, RadazEzuv_Ring_Type::Slime, Outcome::Hit},
    {"MissedInTheAirEndsTheFlight", 3.0f, State::S3_Fly, RadazEzuv_Ring_Type::Crystal,
     Outcome::Missed},
};

// The row's name becomes the end of the test's name, so names must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RingEntry, ::testing::ValuesIn(kRingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Take is called directly, without StartPart. Both balances are compared with their values just
// before, so the test does not depend on what the player starts with.
TEST(RadazEzuvRoad, ACrystalRingPaysACrystalAndNoCoins) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_Part* part = game.RingPartAhead();
    ASSERT_NE(part, nullptr);
    part->ring->Init(RadazEzuv_Ring_Type::Crystal, 0.0f);
    core::WalletApi& wallet = *core::WalletApi::Instance();
    core::CrystalApi& crystals = *core::CrystalApi::Instance();
    const int coins = wallet.GetCurrency(), gems = crystals.GetCurrentValue();
    part->ring->Take();
    EXPECT_EQ(wallet.GetCurrency(), coins);
    EXPECT_EQ(crystals.GetCurrentValue(), gems + 1);
}

}  // namespace
}  // namespace slime_road::testing
