#pragma once
// A ring standing on a part: the ball jumps through it. Taken, it shows the ball's colour and
// pays; in the air it then shrinks away or bursts; missed, its pieces are blown apart in red.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/slime_road/radaz_ezuv_types.h"

namespace engine {
class Material;
class Rigidbody;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace slime_road {

class RadazEzuv_Ring : public engine::Component {
public:
    static constexpr float kExplosionForce = 15.0f;
    static constexpr float kExplosionRadius = 1.0f;

    RadazEzuv_Ring_Type type = RadazEzuv_Ring_Type::Slime;
    engine::Handle<engine::Object> ringCenter;
    std::vector<engine::Handle<engine::Rigidbody>> parts;  // the pieces, kinematic until broken
    engine::Handle<engine::Object> takeObjects;            // hidden when taken
    engine::Handle<engine::Object> to_slime;
    engine::Handle<engine::Object> to_crystal;
    engine::Handle<engine::TweenScale> tweenScale_BreakRing2;
    engine::Handle<engine::TweenScale> reveal;
    std::vector<engine::Handle<engine::TweenPosition>> tweensPos_breakRing3;
    std::vector<engine::Handle<engine::TweenScale>> tweensScale_breakRing3;

    void Init(RadazEzuv_Ring_Type kind, float revealTime);
    void ChangeMaterial(const std::shared_ptr<engine::Material>& material);
    void Take();
    void BreakRing(float forceMultiplier);
    void BreakRing2(float duration);
    void BreakRing3();
    // The burst flies six times as far as the pieces stand from the centre.
    void BreakRing3_ChangeTweens();

    bool wasTaken() const { return wasTaken_; }
    bool isBroken() const { return isBroken_; }

private:
    bool wasTaken_ = false;
    bool isBroken_ = false;
};

}  // namespace slime_road
