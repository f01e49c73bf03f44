#pragma once
// Where a new particle starts and which way it flies, in the emitter's own frame.
#include <glm/vec3.hpp>

#include "engine/render/particle_system.h"

namespace engine {

class RandomStream;

struct ShapeSample {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// A disabled shape module emits from the origin along +z.
ShapeSample SampleShape(const ParticleShapeModule& shape, RandomStream& random);

}  // namespace engine
