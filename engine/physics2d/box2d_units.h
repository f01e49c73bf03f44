#pragma once
// Box2D measures length in its own unit, kUnitsPerMetre of them to the engine's metre. Its
// tolerances are compiled into Debian's library for bodies about a metre across: the margin it
// keeps round every bounding box is 0.1 of its units, twice a 5 cm drop's radius, which makes
// each drop in a pile a candidate pair of its neighbours' neighbours. Five units to the metre
// shrink that margin to 2 cm. (The 300-drop pour is fastest between four and five: with less
// margin Box2D moves its bounding boxes in its tree more often.) Box2D's other lengths shrink
// with it; in metres: a slop of 1 mm, a skin of 2 mm round polygons and edges, sleep below
// 2 mm/s, and at most 0.4 m of travel in one step (80 m/s at the 0.005 s step, 20 m/s at 0.02 s).
//
// Time and mass are the same on both sides, and so are angles. Lengths, positions, velocities,
// accelerations, forces and impulses scale by kUnitsPerMetre; moments of inertia, torques and
// angular impulses by its square. Everything the game sees is in metres: the conversion happens
// where the engine hands Box2D a value or reads one back, and only there.
//
// V is b2Vec2, which only the physics2d sources may see.
#include <glm/glm.hpp>

namespace engine::box2d_units {

constexpr float kUnitsPerMetre = 5.0f;
constexpr float kUnitsPerMetreSquared = kUnitsPerMetre * kUnitsPerMetre;

constexpr float ToUnits(float metres) {
    return metres * kUnitsPerMetre;
}
constexpr float FromUnits(float units) {
    return units / kUnitsPerMetre;
}

template <typename V>
V ToBox2D(const glm::vec2& metres) {
    return V(metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre);
}
template <typename V>
glm::vec2 FromBox2D(const V& units) {
    return glm::vec2(units.x, units.y) / kUnitsPerMetre;
}

}  // namespace engine::box2d_units
