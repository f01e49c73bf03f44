// The generated sounds: levels that neither clip nor vanish, no offset, clean starts and ends,
// loops without a seam, and the same bytes every time they are made.
#include "assets/generators/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "assets/generators/sounds_recipes.h"
#include "engine/scene/resources.h"

namespace {

using engine::AudioClip;

// Goes by the name alone. A new loop has to be added here, or it is held to the silent start and
// end of a one-shot and its seam is not checked.
bool IsLoop(const AudioClip& clip) {
    return clip.name().starts_with("squish_") || clip.name() == "music_calm" ||
           clip.name() == "roll_loop" || clip.name() == "sr_roll";
}

std::vector<float> Channel(const AudioClip& clip, int channel) {
    std::vector<float> out(clip.frameCount());
    // Samples are interleaved by frame: with 2 channels, frame 3 of channel 1 is sample 7.
    for (size_t i = 0; i < out.size(); ++i) out[i] = clip.samples()[i * clip.channels() + channel];
    return out;
}

// Takes a copy because nth_element reorders what it works on. The list must not be empty; of 200
// values it returns the one at index 198 in sorted order.
float Percentile99(std::vector<float> values) {
    const auto at = values.begin() + values.size() * 99 / 100;
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Mixes in the bit pattern of each sample, not its value, so even 0.0 and -0.0 count as different.
// The bytes are taken by shifting, lowest first, which gives the same result whatever the
// machine's byte order.
uint64_t Hash(const AudioClip& clip) {
    uint64_t h = 1469598103934665603ull;
    for (float v : clip.samples()) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int b = 0; b < 4; ++b) h = (h ^ ((bits >> (8 * b)) & 0xff)) * 1099511628211ull;
    }
    return h;
}

TEST(GeneratedSoundsTest, LevelsAreHealthyAndOneShotsStartAndEndInSilence) {
    const auto& clips = assets::GeneratedSounds();
    // Without a least number, an empty list would pass every check in the loop.
    ASSERT_GE(clips.size(), 14u);
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name());
        // Stops here on an empty clip, which has no mean and no first or last sample.
        ASSERT_GT(clip->frameCount(), 0u);
        float peak = 0;
        double sum = 0;
        for (float v : clip->samples()) {
            peak = std::max(peak, std::abs(v));
            sum += v;
        }
        EXPECT_LE(peak, 0.9f) << "headroom, so sounds laid over each other do not clip";
        EXPECT_GE(peak, 0.3f) << "loud enough to hear";
        EXPECT_LT(std::abs(sum / double(clip->samples().size())), 1e-3) << "no offset";
        // A loop may begin and end at any level as long as the two meet, which LoopsHaveNoSeam
        // checks.
        if (IsLoop(*clip)) continue;
        for (int c = 0; c < clip->channels(); ++c) {
            const std::vector<float> s = Channel(*clip, c);
            EXPECT_LT(std::abs(s.front()), 1e-3f) << "starts without a click";
            EXPECT_LT(std::abs(s.back()), 1e-3f) << "ends without a click";
        }
    }
}

// The jump from the last sample back to the first is no bigger than the steps between
// neighbours the loop takes anyway, and neither is the change of slope there.
TEST(GeneratedSoundsTest, LoopsHaveNoSeam) {
    int loops = 0;
    for (const auto& clip : assets::GeneratedSounds()) {
        if (!IsLoop(*clip)) continue;
        ++loops;
        for (int c = 0; c < clip->channels(); ++c) {
            SCOPED_TRACE(clip->name() + " channel " + std::to_string(c));
            const std::vector<float> s = Channel(*clip, c);
            const size_t n = s.size();
            // Wraps around, so at(n) is the first sample again and at(n + 1) the second.
            auto at = [&](size_t i) { return s[i % n]; };
            std::vector<float> steps, bends;
            // Stays inside the clip, so the seam does not help to set its own limit.
            for (size_t i = 0; i + 2 < n; ++i) {
                steps.push_back(std::abs(at(i + 1) - at(i)));
                // The change between two neighbouring steps: 0.1, 0.2, 0.3 gives 0, while 0.1,
                // 0.2, 0.2 gives 0.1, a kink.
                bends.push_back(std::abs(at(i + 2) - 2 * at(i + 1) + at(i)));
            }
            // The limit is the 99th percentile and not the largest step, so a single sharp jump
            // inside the loop cannot excuse one at the seam.
            EXPECT_LE(std::abs(at(n) - at(n - 1)), Percentile99(steps));
            // Two bends span the seam, one centred on the last sample and one on the first, and
            // both are held to the limit.
            EXPECT_LE(std::abs(at(n) - 2 * at(n - 1) + at(n - 2)), Percentile99(bends));
            EXPECT_LE(std::abs(at(n + 1) - 2 * at(n) + at(n - 1)), Percentile99(bends));
        }
    }
    // The count notices a loop that was renamed and so slipped past IsLoop unchecked.
    EXPECT_EQ(loops, 7) << "four squish loops, the music and the maze's and SR's rolling";
}

// The clips are compared by index, so the groups must follow the order of GeneratedSounds, with
// the calm music first.
TEST(GeneratedSoundsTest, MadeAgainTheyAreTheSameBytes) {
    std::vector<assets::sounds::Recipe> recipes = {assets::sounds::CalmMusic};
    for (auto group :
         {assets::sounds::SquishLoops(), assets::sounds::Effects(), assets::sounds::Jingles(),
          assets::sounds::PaintPop(), assets::sounds::MazeSounds(), assets::sounds::SRSounds()}) {
        recipes.insert(recipes.end(), group.begin(), group.end());
    }
    const auto& cached = assets::GeneratedSounds();
    ASSERT_EQ(recipes.size(), cached.size());
    for (size_t i = 0; i < recipes.size(); ++i) {
        const auto fresh = recipes[i]();
        SCOPED_TRACE(fresh->name());
        EXPECT_EQ(fresh->name(), cached[i]->name());
        EXPECT_EQ(Hash(*fresh), Hash(*cached[i]));
    }
}

TEST(GeneratedSoundsTest, RegisteredUnderSoundsByUniqueNames) {
    engine::Resources resources;
    assets::RegisterGeneratedSounds(resources);
    const auto paths = resources.List("Sounds/");
    EXPECT_EQ(paths.size(), assets::GeneratedSounds().size()) << "no two sounds share a name";
    // The photo booth plays "capture" by name; the touch screen loops a squish.
    for (const char* path : {"Sounds/capture", "Sounds/squish_soft", "Sounds/coin"}) {
        ASSERT_TRUE(resources.Has<AudioClip>(path)) << path;
    }
    // Shows that the path leads to the clip of that name, not merely to some clip.
    EXPECT_EQ(resources.Load<AudioClip>("Sounds/coin")->name(), "coin");
}

}  // namespace
