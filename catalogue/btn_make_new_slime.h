#pragma once
// The shelf's make-a-new-slime cup: it opens the maker while the shelf has room, and is drawn
// dimmed (and ignores presses) once the player owns as many slimes as the shelf holds. It looks
// again every timeCheck seconds, since a slime sold elsewhere frees a place.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteWidget;
}

namespace catalogue {

class BtnMakeNewSlime final : public engine::Component {
public:
    static constexpr float kDimmedAlpha = 0.45f;

    float timeCheck = 1;
    float timerCheck = 0;
    engine::Handle<engine::SpriteWidget> parentSprite;

    void Start() override;
    void Update() override;
    void OnPress();

private:
    void Check();
};

}  // namespace catalogue
