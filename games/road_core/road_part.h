#pragma once
// What every part of a road has, whatever the game: how far the ball travels through it and how
// fast, and whether the ball has left it. A part that goes never takes its passengers along
// (the ball's chase point, the camera's anchor): they are put back under their home first.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace road_core {

class RoadPart : public engine::Component {
public:
    float partLength = 0.2f;         // distance the ball travels through it
    float partSpeedProgress = 4.0f;  // parts a second at which the ball crosses it
    bool isNeedDestroy = false;      // the ball has left it

    void OnDestroy() override;
};

// Marks an object that rides on parts for a while. home: where it goes when its part goes
// (none: the scene's root).
class Passenger : public engine::Component {
public:
    engine::Handle<engine::Object> home;
};

}  // namespace road_core
