#pragma once
// The benchmark program counts its heap allocations (its operator new is replaced in
// allocation_count.cpp), so that a frame benchmark can say how many a frame makes: a phone's
// frame budget has no room for the allocator, and a steady frame should make none.
#include <cstdint>

namespace bench {

// Every operator new of the process so far, on any thread.
uint64_t AllocationsSoFar();

}  // namespace bench
