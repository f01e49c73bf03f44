#pragma once
// Object layers 0-31 and the masks that pick them: bit n of a mask is layer n. Queries take a mask;
// each physics world keeps a collision matrix saying which pairs of layers may touch.
#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// An object's layer outside 0-31 counts as layer 0, so a bad layer never hides it from everything.
constexpr int ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount ? layer : 0;
}
constexpr uint32_t LayerBit(int layer) {
    return 1u << ValidLayer(layer);
}
constexpr bool InMask(int layer, uint32_t mask) {
    return (mask & LayerBit(layer)) != 0;
}

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { masks_.fill(kAllLayers); }

    bool Collides(int a, int b) const { return InMask(b, masks_[ValidLayer(a)]); }
    // Symmetric. A layer outside 0-31 is refused with a warning (false).
    bool SetIgnore(int a, int b, bool ignore);

private:
    std::array<uint32_t, kLayerCount> masks_;
};

}  // namespace engine
