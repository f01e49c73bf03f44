#pragma once
#include <string>

#include "engine/core/handle.h"

namespace slime {

class AdditionalSettings;

// One slime kind: how stiff it is, how it follows the finger, how far its cloth may sag, which
// mesh it wears, and its effects.
struct SlimeSetting {
    std::string name;
    float springForce = 20;
    // Squared distance from rest at which a held vertex lets go of the finger.
    float followFinger = 4;
    // How far the cloth may move each vertex that is not pinned.
    float cloth_Distance = 0.3f;
    bool isActiveTouchMove = true;
    float damping = 5;
    bool isWater = false;
    float waterFactor = 0;
    bool isWater2 = false;
    float waterFactor2 = 0;
    bool is3d = false;
    int meshNumber = 0;
    engine::Handle<AdditionalSettings> additionalSettings;
};

}  // namespace slime
