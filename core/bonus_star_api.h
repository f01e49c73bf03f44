#pragma once
// The bonus star of the play screen as the video-reward buttons see it: a bonus button sits on the
// same object as its star, shows it while the button is available and starts the bonus after the
// video. The play screen's BonusStar implements it.
#include "engine/core/component.h"

namespace core {

class BonusStarApi : public engine::Component {
public:
    virtual void BonusSetActive(bool active) = 0;
    virtual void ActivateBonus() = 0;
};

}  // namespace core
