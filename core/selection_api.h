#pragma once
// The selection screen as the other rooms see it. A mini-game that takes the screen closes the
// selection panels and hides the screen's video-reward ("plus") buttons; closing the game brings
// the player back to the mini-games' list; the play screen's back button returns to the panel its
// slime came from. catalogue::ZodSelect and catalogue::PlusController
// implement these, reached through Instance() and tested for presence.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace engine {
class Texture2D;
}

namespace core {

class SelectionScreenApi : public engine::Component {
public:
    static SelectionScreenApi* Instance() { return engine::Instance<SelectionScreenApi>::Get(); }

    // Hides the whole selection screen with every panel of it.
    virtual void CloseSelection() = 0;
    // Closes the panels and leaves the rest of the screen (the tabs, the background) as it is.
    virtual void CloseSelects() = 0;
    // The selection screen again, on the list of mini-games.
    virtual void OpenSelectContainer() = 0;
    // The photo slime (mode 5) wearing the picture; with isCanChangeTextureInSettings the
    // change-texture window is offered as well (a camera shot), not for a picked picture.
    virtual void LoadGame_Mode5(std::shared_ptr<engine::Texture2D> tex,
                                bool isCanChangeTextureInSettings) = 0;
    // The selection screen again, on the panel the slime on the play screen was chosen from.
    virtual void BackToSelection() = 0;
};

class PlusButtonsApi : public engine::Component {
public:
    static PlusButtonsApi* Instance() { return engine::Instance<PlusButtonsApi>::Get(); }

    virtual void ShowPlusButtons() = 0;
    virtual void HidePlusButtons() = 0;
};

}  // namespace core
