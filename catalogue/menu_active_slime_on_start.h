#pragma once
// Wakes the selection screen's decorative slime a few frames in, once the screen stands: its
// deformer, and its cloth when it has one.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace catalogue {

class Menu_ActiveSlimeOnStart final : public engine::Component {
public:
    static constexpr int kFrameEnds = 3;

    // The slime's deformer.
    engine::Handle<engine::Component> slime;

    void Start() override;

private:
    engine::Routine Wake();
};

}  // namespace catalogue
