#pragma once
// Draws the particle system on its object as part of the UI, at this widget's depth, so effects
// (a trail, confetti) show over and under other widgets of a screen. The system simulates as
// always; give it world space and sizes in UI units (the UI root sits at the origin, so world
// positions of UI objects are UI positions). Each particle is a square of the whole texture,
// tinted by its colour and the widget's; the widget's own rectangle only places it in the
// draw order.
#include <memory>

#include "engine/render/texture2d.h"
#include "engine/ui/widget.h"

namespace engine {

class UIParticles : public Widget {
public:
    // None draws nothing.
    std::shared_ptr<Texture2D> texture;
};

}  // namespace engine
