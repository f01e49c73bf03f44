#pragma once
// The squish of the selection screen's decorative slime: a press starts its loop, a release
// stops it. It pays nothing; only the play screen pays for squishing.
#include "core/sound_api.h"
#include "engine/core/component.h"

namespace slime {

class Menu_SlimeSound final : public engine::Component {
public:
    core::SoundClip slimeSound;

    void Touch();
    void DontTuch();
};

}  // namespace slime
