/*
 * Plays a level through touch input, steering by the live state of the game, and records both the
 * touches and what the run should pay. Each frame SolveLevel asks SteerForNextRing where the chase
 * point must be, turns the difference into a finger move, runs the frame and then looks for newly
 * taken rings. Finger feeds each event to the input and appends it to the run's script, so the two
 * stay in step. The streak must be read before the frame and the rings after it, because a take
 * changes the streak. ScriptText writes the script out as text.
 */
#include "tests/games/slime_road/radaz_ezuv_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "games/road_core/road_rules.h"
#include "games/road_core/road_target.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_ring.h"
#include "games/slime_road/radaz_ezuv_road_generator.h"
#include "games/slime_road/radaz_ezuv_target.h"

namespace slime_road::testing {
namespace {

constexpr float kFingerY = 600.0f;
constexpr float kCentre = 360.0f;
constexpr float kEdge = 30.0f;
// SlideAhead and the drag limit both count in steps of this length, so it has to match the frame
// time the runner uses.
constexpr float kFrame = 1.0f / 60.0f;

// One finger held on the screen; every press, move and lift is fed to the input at once and
// written down with its frame.
class Finger {
public:
    // Both references are kept, so the world and the script must outlive the finger.
    Finger(engine::World& world, std::vector<engine::ScriptEvent>& script)
        : world_(world), script_(script) {}

    bool down() const { return down_; }
    float x() const { return x_; }

    void Press(float x) {
        x_ = x;
        down_ = true;
        Send(engine::ScriptEvent::Kind::Down);
    }
    void MoveTo(float x) {
        x_ = x;
        Send(engine::ScriptEvent::Kind::Move);
    }
    // The last x is kept, so the lift is sent from where the finger was.
    void Lift() {
        down_ = false;
        Send(engine::ScriptEvent::Kind::Up);
    }

private:
    // The event is stamped with the world's current frame and applied for that same frame through
    // a one-event ScriptPlayer, the same class that can play a whole script.
    void Send(engine::ScriptEvent::Kind kind) {
        engine::ScriptEvent e;
        e.frame = world_.time().frameCount;
        e.kind = kind;
        e.position = glm::vec2(x_, kFingerY);
        script_.push_back(e);
        engine::ScriptPlayer({e}).Apply(e.frame, world_.input());
    }

    engine::World& world_;
    std::vector<engine::ScriptEvent>& script_;
    bool down_ = false;
    float x_ = 0;
};

// Where a sliding ring will be after `seconds`, as the part moves it, frame by frame.
float SlideAhead(const RadazEzuv_Part& part, float seconds) {
    float value = part.moveValue;
    if (!part.isMoveRing) return value;
    bool right = part.moveDirRight;
    // Stepping matters because the clamp drops any overshoot. With a step of 0.1, a ring at 0.95
    // moving right goes to 1.0 and then 0.9, where a plain reflection would give 0.95.
    for (int i = 0; i < static_cast<int>(std::round(seconds / kFrame)); ++i) {
        value += (right ? 1.0f : -1.0f) * kFrame * part.speedMoveRing;
        if (value >= 1.0f) {
            value = 1.0f;
            right = false;
        } else if (value <= -1.0f) {
            value = -1.0f;
            right = true;
        }
    }
    return value;
}

bool Waiting(const RadazEzuv_Ring& ring) {
    return ring.gameObject().activeInHierarchy() && !ring.wasTaken() && !ring.isBroken();
}

// The steering that brings the chase point over the next ring as it enters the ring's part, or
// beside it by `aside` (in reaches) to hit it. Nothing when no ring lies ahead.
std::optional<float> SteerForNextRing(const RadazEzuv_RoadGenerator& generator,
                                      const RadazEzuv_Ball& ball, const RadazEzuv_Controller& game,
                                      float aside) {
    const auto& parts = generator.lists.parts;
    // The timing below relies on the ball's progress along the first part, so there is no answer
    // while the list is empty or its front is not the ball's part.
    if (parts.empty() || !parts.front() || parts.front() != ball.curPart) return std::nullopt;
    const RadazEzuv_Part& current = *parts.front();
    // Time left on the current part: at progress 0.4 and speed 3 it is 0.6 / 3 = 0.2 seconds.
    float seconds = current.partSpeedProgress > 0
                        ? (1.0f - ball.curPartProgress) / current.partSpeedProgress
                        : 0.0f;
    // The current part is skipped because its ring was decided as the ball entered it. Starting at
    // 1 also means parts[i - 1] exists.
    for (size_t i = 1; i < parts.size(); ++i) {
        const RadazEzuv_Part* part = parts[i].get();
        if (!part) break;
        if (part->ring && Waiting(*part->ring) && part->ring->ringCenter) {
            // The ring's centre where it will be, and the chase point on the part before as it
            // leaves it: both straight lines in the steering value.
            const float slide = SlideAhead(*part, seconds);
            const glm::vec3 centre = part->ring->ringCenter->transform().localPosition();
            // The offset goes through the part's transform because a rolled part turns height into
            // sideways shift as well.
            const float ringX =
                part->transform()
                    .TransformPoint(glm::vec3(slide * part->moveMaxValue, centre.y, 0))
                    .x;
            const RadazEzuv_Part& before = *parts[i - 1];
            const float height =
                game.state == State::S3_Fly ? RadazEzuv_Ball::kHoverHeight : ball.jumpHeight;
            const auto chaseX = [&](float v) {
                return before.transform()
                    .TransformPoint(glm::vec3(v * ball.maxMoveX, height, before.partLength))
                    .x;
            };
            // Two samples fix the line. If steering 0 gives x 0.1 and steering 1 gives 0.9, a ring
            // at 0.5 needs (0.5 - 0.1) / 0.8 = 0.5. A slope near zero means steering cannot move
            // the point sideways, and dividing by it would blow up.
            const float at0 = chaseX(0.0f), per = chaseX(1.0f) - at0;
            if (std::abs(per) < 1e-6f) return std::nullopt;
            float v = (ringX - at0) / per;
            // The offset goes to the right unless that would leave the range: with 0.35, a value
            // of 0.2 becomes 0.55, but 0.8 becomes 0.45.
            if (aside != 0) v += (v + aside <= 1.0f ? aside : -aside);
            return std::clamp(v, -1.0f, 1.0f);
        }
        // A part without a waiting ring adds its whole crossing time, 0.25 seconds at speed 4, so
        // the sum is the time until the next part is entered.
        if (part->partSpeedProgress > 0) seconds += 1.0f / part->partSpeedProgress;
    }
    return std::nullopt;
}

}  // namespace

// Crystal rings are absent from this sum because SolveLevel records no coins for them.
int SolverRun::PredictedCoins() const {
    int sum = targetCoins;
    for (int coins : ringCoins) sum += coins;
    return sum;
}

// Stops at the end state or after maxFrames; in the latter case the run is neither won nor lost.
SolverRun SolveLevel(engine::World& world, platform::HeadlessRunner& runner, int maxFrames,
                     Goal goal) {
    SolverRun run;
    runner.RunFrame();  // the controller's first run builds the road
    RadazEzuv_Controller* game = RadazEzuv_Controller::Instance();
    RadazEzuv_Ball* ball = RadazEzuv_Ball::Instance();
    RadazEzuv_RoadGenerator* generator = RadazEzuv_RoadGenerator::Instance();
    if (!game || !ball || !generator) return run;
    // Kept from the start because a win raises currentLevel; the comparison detects the win, and
    // coins are worked out for the level played.
    const int level = game->currentLevel;
    Finger finger(world, run.script);
    // Value units of steering a pixel of drag gives.
    const float perPixel = game->rotateSpeed * RadazEzuv_Controller::kReferenceFrameTime /
                           static_cast<float>(world.screenSize().x);
    // To hit a ring the solver aims midway between the take and lose distances, in steering units:
    // with 0.2, 0.6 and maxMoveX 1 that is 0.4.
    const float aside =
        goal == Goal::HitRing
            ? (ball->curPart ? (ball->curPart->distanceTake + ball->curPart->maxDistanceLose) /
                                   (2.0f * ball->maxMoveX)
                             : 0.35f)
            : 0.0f;
    // A taken ring can stay in the lists for several frames, so rings already counted are
    // remembered.
    std::vector<engine::Handle<RadazEzuv_Ring>> taken;

    for (run.frames = 0; run.frames < maxFrames; ++run.frames) {
        if (game->state == State::S6_End) {
            run.won = game->currentLevel > level;
            run.lost = !run.won;
            break;
        }
        if (!finger.down()) {
            finger.Press(kCentre);
        } else {
            const float want = SteerForNextRing(*generator, *ball, *game, aside).value_or(0.0f);
            // The largest drag asked for in one frame, in pixels: a maxRotateSpeed of 3 allows
            // 0.05 a frame, which at 0.005 a pixel is 10 pixels.
            const float limit = game->maxRotateSpeed * kFrame / perPixel;
            // Moves are rounded to whole pixels, so ScriptText can write positions as integers
            // without losing anything.
            const float dx = std::round(
                std::clamp((want - game->currentRotationValue) / perPixel, -limit, limit));
            const float x = finger.x() + dx;
            // Near an edge the finger lifts instead of moving, and the next pass presses again at
            // the centre, giving room for further drags.
            if (x < kEdge || x > static_cast<float>(world.screenSize().x) - kEdge) {
                finger.Lift();
            } else if (dx != 0) {
                finger.MoveTo(x);
            }
        }
        const int streakBefore = game->currentStreak;
        runner.RunFrame();
        if (run.flyFrame < 0 && game->state == State::S3_Fly) run.flyFrame = run.frames;
        if (run.throwFrame < 0 && game->state == State::S5_JumpInTarget)
            run.throwFrame = run.frames;
        // Both lists are searched so that a ring still counts when its part is already in
        // forDelete.
        for (const auto* list : {&generator->lists.parts, &generator->lists.forDelete}) {
            for (const engine::Handle<RadazEzuv_Part>& part : *list) {
                if (!part || !part->ring || !part->ring->wasTaken()) continue;
                const engine::Handle<RadazEzuv_Ring> ring = part->ring;
                if (std::find(taken.begin(), taken.end(), ring) != taken.end()) continue;
                taken.push_back(ring);
                if (ring->type == RadazEzuv_Ring_Type::Crystal) {
                    ++run.crystalRings;
                    continue;
                }
                ++run.slimeRings;
                // The multiplier comes from the streak before the take; with no matching row it is
                // 1.
                const road_core::Streak* row = road_core::StreakFor(game->streakInfo, streakBefore);
                run.ringCoins.push_back(road_core::RingCoins(level, row ? row->multiplier : 1.0f));
            }
        }
    }
    if (run.won) {
        if (RadazEzuv_Target* target = RadazEzuv_Target::Instance();
            target && target->centerPoint) {
            // Only the sideways distance counts. Without an active blot it is infinite, beyond any
            // finite limit.
            run.targetDistance =
                target->blot && target->blot->activeSelf()
                    ? road_core::HitDistance(target->blot->transform().position().x,
                                             target->centerPoint->transform().position().x)
                    : std::numeric_limits<float>::infinity();
            if (const road_core::TargetReward* row =
                    road_core::TargetRewardFor(target->rewardInfos, run.targetDistance)) {
                run.targetCoins = row->money;
            }
        }
    }
    // Lifting before the return puts the final up event into the script that is handed back.
    if (finger.down()) finger.Lift();
    return run;
}

// One event a line, as frame, kind, finger id, x and y: a press at the centre on frame 12 with id
// 0 reads "12 down 0 360 600".
std::string ScriptText(const std::vector<engine::ScriptEvent>& script) {
    std::ostringstream text;
    for (const engine::ScriptEvent& e : script) {
        const char* kind = e.kind == engine::ScriptEvent::Kind::Down   ? "down"
                           : e.kind == engine::ScriptEvent::Kind::Move ? "move"
                                                                       : "up";
        text << e.frame << ' ' << kind << ' ' << e.id << ' ' << static_cast<int>(e.position.x)
             << ' ' << static_cast<int>(e.position.y) << '\n';
    }
    return text.str();
}

}  // namespace slime_road::testing
