#pragma once
// A blob of paint: it flies from the slime's mouth to the disk and goes back to its pool.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/paint_pop/paint_pop_types.h"

namespace engine {
class MeshRenderer;
class TweenPosition;
}  // namespace engine

namespace paint_pop {

class PaintPop_Bullet : public engine::Component {
public:
    PaintPop_Controller_Mode type = PaintPop_Controller_Mode::Basic;
    engine::Handle<engine::TweenPosition> tweenPos;  // the flight, in the muzzle's space
    engine::Handle<engine::MeshRenderer> mr;

    // The flight from its start.
    void Shoot();
    // The end of the flight.
    void EndTween();
    void DisableBullet();
};

class PaintPop_BulletsController : public engine::Component {
public:
    std::vector<engine::Handle<PaintPop_Bullet>> bullets;
    std::string bulletTemplate;
    int curBulletIndex = 0;
    int maxBullet = 12;

    void Awake() override;
    // Makes the pool.
    void Start() override;
    // The next blob of the pool, taken in turn.
    PaintPop_Bullet* GetBullet();
    // Back under the pool, at rest.
    void DisableBullet(PaintPop_Bullet& bullet);
};

}  // namespace paint_pop
