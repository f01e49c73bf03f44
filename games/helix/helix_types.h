#pragma once
// The vocabulary of a tower: the three kinds of sector a ring is cut into, where a ring sits in
// the tower, and the records the generator works with.
#include <array>
#include <memory>

namespace engine {
class Material;
}

namespace helix {

enum class TypePart {
    Empty = 0,  // a gap the ball falls through; it has no geometry
    Basic = 1,  // a safe platform
    Death = 2,  // a platform that ends the attempt
};

enum class PositionInfo {
    First = 0,  // the top ring
    Center = 1,
    Last = 2,  // the bottom ring, which finishes the level
};

inline constexpr int kKindCount = 3;
inline constexpr int kEmptyIndex = 0;
inline constexpr int kBasicIndex = 1;
inline constexpr int kDeathIndex = 2;

// Weights of the three kinds for one ring, indexed Empty, Basic, Death.
using KindChances = std::array<float, kKindCount>;

// One kind of sector. Every sector of a kind shares its material, so recolouring the material
// recolours them all at once.
struct TypePart_Properties {
    TypePart typePart = TypePart::Basic;
    int minAngleUnit = 1;
    int maxAngleUnit = 1;
    std::shared_ptr<engine::Material> material;
};

// One sector of a ring before it is built, in angle units.
struct Part {
    int angleUnit = 0;
    int angleOffsetUnit = 0;
    int typePartIndex = 0;
    TypePart typePart = TypePart::Empty;
};

}  // namespace helix
