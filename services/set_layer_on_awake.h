#pragma once
// Puts its object on a rendering and physics layer when created, for objects made by code.
#include "engine/core/component.h"

namespace services {

class SetLayerOnAwake final : public engine::Component {
public:
    int layer = 0;

    void Awake() override;
};

}  // namespace services
