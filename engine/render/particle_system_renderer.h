#pragma once
// Draws the particles of the ParticleSystem on the same object as camera-facing quads of their
// size and colour, with its material.
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
public:
    // Null when the object has no particle system.
    const ParticleSystem* system() const;
};

}  // namespace engine
