#pragma once
// The paint disk: its segments in turning order, the one facing the slime taking each hit, and
// a turn of one segment per hit. It moves from station to station.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/paint_pop/paint_pop_types.h"

namespace engine {
class ParticleSystem;
class TweenRotation;
}  // namespace engine

namespace paint_pop {

class PaintPop_ColorsController;
class PaintPop_Controller;
class PaintPop_EmptyDisk;
class PaintPop_LevelController;
class PaintPop_Part;

class PaintPop_Disk : public engine::Component {
public:
    std::vector<engine::Handle<PaintPop_Part>> parts;
    int curPartIndex = 0;
    int maxIndex = 36;
    engine::Handle<engine::TweenRotation> tweenRot;  // on the turned object
    float rotationSpeed = 0.02f;                     // seconds per degree
    float tss_duration = 0.1f;
    float tss_delay = 0.02f;
    engine::Handle<PaintPop_EmptyDisk> curEmptyDisk;
    std::vector<engine::Handle<PaintPop_WallRotation>> wallsRotation;
    std::vector<std::shared_ptr<const engine::AudioClip>> soundsHit;
    int curSoundHitClipIndex = 0;
    glm::vec3 startPosition{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::ParticleSystem> tempParticle;

    void Awake() override;

    int countColored() const { return countColored_; }
    // Hits on this disk; the level's bar follows.
    void SetCountColored(int count);

    // The disk as it was made: its place and its turn.
    void Reset();
    // An unpainted disk appearing at the current station.
    void Init();
    void OnShoot();
    void MoveToNextPoint();
    // Every segment's appear tween back to its start (the disk collapses), and played forward
    // unless isOnlyReset.
    void PlayTweensScale(bool isOnlyReset);
    // The last segment has appeared: play can start.
    void EndLastTweenScaleStart();
    void Recalculate_TweensScaleStart();

    // The turn the disk is heading for, in degrees from its start: one segment per hit.
    float turnTarget() const { return turnTarget_; }

private:
    engine::Routine MoveToNextDiskRoutine();
    void ShowCurrentStation();
    void TurnOneSegment();

    int countColored_ = 0;
    float turnTarget_ = 0;
};

}  // namespace paint_pop
