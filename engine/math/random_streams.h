#pragma once
// The world's named random streams, all derived from one world seed so a fixed seed fixes every
// draw. Generators (roads, towers, levels) each use their own name; effects share kEffects.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/random.h"

namespace engine {

class RandomStreams {
public:
    static constexpr std::string_view kEffects = "effects";

    explicit RandomStreams(uint64_t worldSeed = 0) : worldSeed_(worldSeed) {}

    // Made on first use, seeded from the world seed and the name; the same name gives the same
    // stream object for the registry's whole life, so holding the reference is safe.
    RandomStream& Stream(std::string_view name);

    // Restarts every stream, existing ones in place, as if made fresh from the new seed.
    void Reseed(uint64_t worldSeed);

    uint64_t worldSeed() const { return worldSeed_; }

    // FNV-1a over the seed's eight bytes (low byte first) and then the name: fixed on every
    // platform, unlike std::hash.
    static uint64_t StreamSeed(uint64_t worldSeed, std::string_view name);

private:
    uint64_t worldSeed_;
    std::map<std::string, RandomStream, std::less<>> streams_;
};

}  // namespace engine
