#pragma once
// One segment of the paint disk: it grows in when the disk appears and is pushed out and back
// when paint hits it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class MeshRenderer;
class TweenScale;
class Tweener;
}  // namespace engine

namespace paint_pop {

class PaintPop_Part : public engine::Component {
public:
    static constexpr float kHitSeconds = 0.4f;

    engine::Handle<engine::MeshRenderer> mr;
    engine::Handle<engine::TweenScale> tweenScaleStart;
    std::vector<engine::Handle<engine::Tweener>> tweensHit;

    // Every hit tween again from its start, the last first.
    void ActivateTweenHit();
    // Prepares the segment as it stands: its renderer, the push of a hit (out along its own
    // forward and away from the shooter, and back) on its position tweens of groups 1 and 2,
    // the appear tween of group 0.
    void EditorSet();
};

}  // namespace paint_pop
