/*
 * Keeps one random stream per name, each seeded by hashing the world seed with that name. Draws
 * from one stream therefore do not shift another, and the order in which streams are first
 * requested does not matter.
 */
#include "engine/math/random_streams.h"

namespace engine {
namespace {

constexpr uint64_t kFnvOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t FnvMix(uint64_t hash, uint8_t byte) {
    return (hash ^ byte) * kFnvPrime;
}

}  // namespace

uint64_t RandomStreams::StreamSeed(uint64_t worldSeed, std::string_view name) {
    uint64_t hash = kFnvOffsetBasis;
    for (int shift = 0; shift < 64; shift += 8) {
        hash = FnvMix(hash, static_cast<uint8_t>(worldSeed >> shift));
    }
    for (char c : name) hash = FnvMix(hash, static_cast<uint8_t>(c));
    return hash;
}

RandomStream& RandomStreams::Stream(std::string_view name) {
    auto found = streams_.find(name);
    if (found == streams_.end()) {
        // The name is copied into a string only on a miss; the lookup compares the view directly.
        found =
            streams_.emplace(std::string(name), RandomStream(StreamSeed(worldSeed_, name))).first;
    }
    return found->second;
}

void RandomStreams::Reseed(uint64_t worldSeed) {
    worldSeed_ = worldSeed;
    for (auto& [name, stream] : streams_) stream.Seed(StreamSeed(worldSeed_, name));
}

}  // namespace engine
