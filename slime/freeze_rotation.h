#pragma once
// Holds its object unturned, whatever its parents do (a label on a turning toy).
#include "engine/core/component.h"

namespace slime {

class FreezeRotation final : public engine::Component {
public:
    void Update() override;
};

}  // namespace slime
