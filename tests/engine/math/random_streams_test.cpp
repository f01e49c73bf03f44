/*
 * Checks that a world seed and a stream name together fix a stream's draws. Streams are made on
 * first request and stay at the same address, so a caller may keep the reference across Reseed.
 */
#include "engine/math/random_streams.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomStreams, SeedIsFnv1aOfWorldSeedAndName) {
    // These values are fixed on purpose: a change to the seed derivation or the generator would
    // change the draws of existing world seeds.
    EXPECT_EQ(RandomStreams::StreamSeed(0, ""), 12161962213042174405ull);
    EXPECT_EQ(RandomStreams::StreamSeed(7, "effects"), 18085475797483795924ull);

    RandomStreams streams(7);
    RandomStream& effects = streams.Stream(RandomStreams::kEffects);
    EXPECT_EQ(effects.NextBits(), 0xbd36aa49u);
    EXPECT_EQ(effects.NextBits(), 0xfce392cau);
}

TEST(RandomStreams, SameNameSameStreamOtherNamesDiffer) {
    RandomStreams streams(42);
    RandomStream& road = streams.Stream("road");
    EXPECT_EQ(&streams.Stream("road"), &road);
    EXPECT_NE(streams.Stream("tower").NextBits(), streams.Stream("road").NextBits());
    EXPECT_NE(RandomStreams(1).Stream("road").NextBits(),
              RandomStreams(2).Stream("road").NextBits());
}

TEST(RandomStreams, ReseedRestartsEveryStreamInPlace) {
    RandomStreams streams(5);
    RandomStream& road = streams.Stream("road");
    const uint32_t firstDraw = road.NextBits();
    // Both streams are moved past their start, so a Reseed that skipped one of them would show
    // below.
    road.NextBits();
    streams.Stream("tower").NextBits();

    streams.Reseed(6);
    EXPECT_EQ(streams.worldSeed(), 6u);
    // The kept reference must match the first draw of a fresh set with the new seed.
    EXPECT_EQ(road.NextBits(), RandomStreams(6).Stream("road").NextBits());

    streams.Reseed(5);
    // The reference held from before is still the stream, restarted.
    EXPECT_EQ(road.NextBits(), firstDraw);
    EXPECT_EQ(streams.Stream("tower").NextBits(), RandomStreams(5).Stream("tower").NextBits());
}

}  // namespace
}  // namespace engine
