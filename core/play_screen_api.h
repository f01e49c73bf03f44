#pragma once
// The play screen as the other rooms see it: a mini-game or the selection screen puts it away
// while it covers the screen and brings it back when it closes. slime::ZodGame is the one
// implementation, reached through Instance() and tested for presence.
#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace core {

// The play screen's buttons that another screen may put away while it needs the row (the
// mixing game hides them until its colours are chosen).
enum class PlayScreenButton { Settings, SlimeSound, Back };

class PlayScreenApi : public engine::Component {
public:
    static PlayScreenApi* Instance() { return engine::Instance<PlayScreenApi>::Get(); }

    // Hides the screen's UI, lets go of every finger on the slime, stops its sounds and pays
    // nothing until Resume; the slime stays where it is.
    virtual void Suspend() = 0;
    // Undoes Suspend: the screen is as it was before.
    virtual void Resume() = 0;
    virtual bool IsSuspended() const = 0;

    virtual void ShowScreenButton(PlayScreenButton button, bool shown) = 0;
    // Closes the settings and touch-sound panels, so a picker can open in their place.
    virtual void CloseScreenPanels() = 0;
};

}  // namespace core
