#pragma once
// One ring of the tower: its sectors, whether it was knocked off, and whether it is the bottom
// ring that finishes the level.
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace helix {

class HelixPart;

class HelixBlock : public engine::Component {
public:
    bool isThrow = false;
    float timeDestroy = 3.0f;
    std::vector<engine::Handle<HelixPart>> partsInBlock;
    engine::Handle<engine::Object> throwEffect;  // shown when an immortal ball smashes the ring
    bool isLast = false;

    // Knocks the ring off the tower once; later calls do nothing.
    void ThrowBlock(bool isImmortalDestroy);
    void ChangeColor(const glm::vec4& color);
    // The ring that killed the ball becomes safe all round.
    void SecondChanceWasActivated();
};

}  // namespace helix
