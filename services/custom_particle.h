#pragma once
// An effect the game can fire and clear without knowing what it is made of (the win fireworks of
// the mini-games, the pickups' bursts).
#include "engine/core/component.h"

namespace services {

class CustomParticle : public engine::Component {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace services
