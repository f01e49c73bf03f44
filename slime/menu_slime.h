#pragma once
// The selection screen's small decorative slime: its own deformer (which never claims the play
// slime's Instance) made ready on its first run, and its squish sound started and stopped as a
// finger first holds it and as the last one lets go. It pays nothing.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace slime {

class MeshDeformer;
class Menu_SlimeSound;

class MenuSlime final : public engine::Component {
public:
    engine::Handle<MeshDeformer> deformer;
    engine::Handle<Menu_SlimeSound> sound;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool touched_ = false;
};

}  // namespace slime
