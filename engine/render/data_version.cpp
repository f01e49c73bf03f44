/*
 * Adds one to a shared atomic counter; the first number is 1.
 */
#include "engine/render/data_version.h"

#include <atomic>

namespace engine {

uint64_t NextDataVersion() {
    static std::atomic<uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine
