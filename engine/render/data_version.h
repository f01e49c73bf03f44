#pragma once
// Version numbers for render data, drawn from one counter for the whole program: a number is
// never handed out twice, so a renderer that remembers (data, version) cannot mistake a new mesh
// or texture for one it uploaded before, even a copy or one made at a freed one's address.
#include <cstdint>

namespace engine {

uint64_t NextDataVersion();

}  // namespace engine
