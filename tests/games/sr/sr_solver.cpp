/*
 * Plays a level headless the way a person would, with one finger, and records the touches so that
 * the same run can be replayed from a script. Before each frame SolveLevel looks along the road
 * for the next row of rings, picks the ring that serves the goal, and turns the steering needed
 * into a drag in pixels. The finger sends that touch to the world's input and adds it to the run's
 * script. After the frame the run notes jumps, the throw and newly taken rings, and a won run ends
 * by working out the target's reward.
 */
#include "tests/games/sr/sr_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "games/road_core/road_target.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_part.h"
#include "games/sr/sr_ring.h"
#include "games/sr/sr_road_generator.h"
#include "games/sr/sr_rules.h"
#include "games/sr/sr_target.h"

namespace sr::testing {
namespace {

constexpr float kFingerY = 600.0f;
constexpr float kCentre = 360.0f;
constexpr float kEdge = 30.0f;
// The slide prediction and the drag limit both count in frames of this length, so they fit a
// runner that makes 60 frames a second.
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
    void Lift() {
        down_ = false;
        Send(engine::ScriptEvent::Kind::Up);
    }

private:
    void Send(engine::ScriptEvent::Kind kind) {
        engine::ScriptEvent e;
        // The frame number is read before the coming RunFrame, so a touch must be sent ahead of
        // the frame it is meant for.
        e.frame = world_.time().frameCount;
        e.kind = kind;
        e.position = glm::vec2(x_, kFingerY);
        script_.push_back(e);
        // A player holding this one event applies it, so live play feeds the input by the same
        // route as a replayed script.
        engine::ScriptPlayer({e}).Apply(e.frame, world_.input());
    }

    engine::World& world_;
    std::vector<engine::ScriptEvent>& script_;
    bool down_ = false;
    float x_ = 0;
};

bool Waiting(const SR_Ring& ring) {
    return ring.gameObject().activeInHierarchy() && !ring.wasTaken();
}

// The rings of a part still to be passed.
std::vector<const SR_Ring*> RowOf(const SR_Part& part) {
    std::vector<const SR_Ring*> row;
    for (const auto& ring : part.rings) {
        // A handle can be empty once its ring is gone. The plain pointers returned are meant for
        // use before the next frame runs.
        if (ring && Waiting(*ring)) row.push_back(ring.get());
    }
    return row;
}

// The next Ball row after parts[from], if any.
std::vector<const SR_Ring*> NextBallRow(const std::vector<engine::Handle<SR_Part>>& parts,
                                        size_t from) {
    for (size_t i = from + 1; i < parts.size(); ++i) {
        if (!parts[i]) break;
        const auto row = RowOf(*parts[i]);
        // A row is judged by its first ring, as a platform gives one type to all its rings. Rows
        // of coins or selectors are passed over because they do not depend on the ball's colour.
        if (!row.empty() && row.front()->ringType == SR_Ring_Type::Ball) return row;
    }
    return {};
}

// The ring of a row the ball goes through.
const SR_Ring* Choose(const std::vector<engine::Handle<SR_Part>>& parts, size_t i,
                      const std::vector<const SR_Ring*>& row, SR_RoadGenerator_Colors ball,
                      Goal goal) {
    const auto colour = [](SR_RoadGenerator_Colors c) {
        return [c](const SR_Ring* r) { return r->color == c; };
    };
    switch (row.front()->ringType) {
        case SR_Ring_Type::Ball: {
            const auto it = goal == Goal::Win
                                ? std::find_if(row.begin(), row.end(), colour(ball))
                                : std::find_if(row.begin(), row.end(), std::not_fn(colour(ball)));
            return it != row.end() ? *it : nullptr;
        }
        case SR_Ring_Type::Selector: {
            // A new colour the next Ball row can be passed in, else any it can.
            const auto next = NextBallRow(parts, i);
            const auto passable = [&](const SR_Ring* ring) {
                // An empty row means that no hoops are known ahead, so any colour will do.
                return next.empty() || std::any_of(next.begin(), next.end(), colour(ring->color));
            };
            const SR_Ring* fallback = row.front();
            for (const SR_Ring* ring : row) {
                if (!passable(ring)) continue;
                // The first usable ring of a new colour wins at once; a usable ring of the ball's
                // own colour is just remembered. With hoops red and blue ahead and a red ball, a
                // red selector is noted and a blue one taken.
                if (ring->color != ball) return ring;
                fallback = ring;
            }
            return fallback;
        }
        case SR_Ring_Type::Coin:
            return row.front();
    }
    return nullptr;
}

// Where a sliding part's first ring will be after `seconds`, as the part moves it.
float SlideAhead(const SR_Part& part, float seconds) {
    float value = part.moveValue;
    bool right = part.moveDirRight;
    // Stepping frame by frame repeats what MoveRing does at the ends, where it drops the overshoot
    // and turns. The time is rounded to whole frames, so 0.1 s makes 6 steps, on copies that leave
    // the part untouched.
    for (int i = 0; i < static_cast<int>(std::round(seconds / kFrame)); ++i) {
        MoveRing(value, right, part.speedMoveRing, kFrame);
    }
    return value;
}

// The steering that brings the chase point over the chosen ring of the next row as the ball
// enters the row's part; a row with nothing to go through is steered clear of. Nothing when no
// row lies ahead.
std::optional<float> SteerForNextRow(const SR_RoadGenerator& generator, const SR_Ball& ball,
                                     Goal goal) {
    const auto& parts = generator.lists.parts;
    // Steering is worked out just while the ball is on the first part of the list; otherwise the
    // position and time ahead would be measured from the wrong part.
    if (parts.empty() || !parts.front() || parts.front() != ball.curPart) return std::nullopt;
    const SR_Part& current = *parts.front();
    // Time left on the current part: at progress 0.75 and a speed of 5 parts a second it is 0.25 /
    // 5 = 0.05 s. A part with no speed adds nothing, which avoids dividing by zero.
    float seconds = current.partSpeedProgress > 0
                        ? (1.0f - ball.curPartProgress) / current.partSpeedProgress
                        : 0.0f;
    for (size_t i = 1; i < parts.size(); ++i) {
        const SR_Part* part = parts[i].get();
        if (!part) break;
        const auto row = RowOf(*part);
        if (!row.empty()) {
            const SR_Ring* chosen = Choose(parts, i, row, ball.color, goal);
            if (!chosen) return std::nullopt;
            float local = chosen->transform().localPosition().x;
            if (part->isMoveRing && chosen == part->rings.front().get()) {
                local = SlideAhead(*part, seconds) * part->moveMaxValue;
            }
            const float ringX = part->transform().TransformPoint(glm::vec3(local, 0, 0)).x;
            // The chase point on the part before as it leaves it: a straight line in the
            // steering value.
            const SR_Part& before = *parts[i - 1];
            const auto chaseX = [&](float v) {
                return before.transform()
                    .TransformPoint(ball.ballOffset +
                                    glm::vec3(v * ball.maxMoveX, 0.0f, before.partLength))
                    .x;
            };
            // Two samples give the whole line, which is then solved for the ring: with at0 = 0,
            // per = 0.5 and the ring at 0.3, the steering is 0.6.
            const float at0 = chaseX(0.0f), per = chaseX(1.0f) - at0;
            // When steering hardly changes the world x there is no usable answer, and the division
            // below would blow up.
            if (std::abs(per) < 1e-6f) return std::nullopt;
            return std::clamp((ringX - at0) / per, -1.0f, 1.0f);
        }
        // Parts without a row add their full crossing time, so on reaching a row the sum is the
        // time until the ball enters that part.
        if (part->partSpeedProgress > 0) seconds += 1.0f / part->partSpeedProgress;
    }
    return std::nullopt;
}

}  // namespace

int SolverRun::PredictedCoins() const {
    int sum = targetCoins;
    for (int coins : ringCoins) sum += coins;
    return sum;
}

SolverRun SolveLevel(engine::World& world, platform::HeadlessRunner& runner, int maxFrames,
                     Goal goal) {
    SolverRun run;
    runner.RunFrame();  // the controller's first run builds the first road
    SR_Controller* game = SR_Controller::Instance();
    SR_Ball* ball = SR_Ball::Instance();
    SR_RoadGenerator* generator = SR_RoadGenerator::Instance();
    if (!game || !ball || !generator) return run;
    // Kept from before play, because a win raises currentLevel; comparing the two at the end tells
    // a win from a loss.
    const int level = game->currentLevel;
    Finger finger(world, run.script);
    // Value units of steering a pixel of drag gives.
    const float perPixel = game->rotateSpeed * SR_Controller::kReferenceFrameTime /
                           static_cast<float>(world.screenSize().x);
    std::vector<engine::Handle<SR_Ring>> taken;
    State was = game->state;

    // The counter lives in the result, so it stays at the frame where the game ended. If maxFrames
    // runs out first, won and lost both stay unset.
    for (run.frames = 0; run.frames < maxFrames; ++run.frames) {
        if (game->state == State::S6_End) {
            run.won = game->currentLevel > level;
            run.lost = !run.won;
            break;
        }
        if (!finger.down()) {
            finger.Press(kCentre);
        } else {
            const float want = SteerForNextRow(*generator, *ball, goal).value_or(0.0f);
            // The most the steering may change in one frame, converted to pixels; a longer drag is
            // cut to this and the rest follows in later frames.
            const float limit = game->maxRotateSpeed * kFrame / perPixel;
            // Whole pixels matter because ScriptText writes whole numbers: a fraction used here
            // would be lost in the script, and the replay would drift from this run.
            const float dx = std::round(
                std::clamp((want - game->currentRotationValue) / perPixel, -limit, limit));
            const float x = finger.x() + dx;
            if (x < kEdge || x > static_cast<float>(world.screenSize().x) - kEdge) {
                // Near the edge the finger is lifted where it is, and the next pass presses again
                // at the centre to regain room for dragging.
                finger.Lift();
            } else if (dx != 0) {
                finger.MoveTo(x);
            }
        }
        // Taking a ring changes the streak and the ball's colour during the frame, and RingTake
        // needs the values from before.
        const int streakBefore = game->currentStreak;
        const SR_RoadGenerator_Colors colourBefore = ball->color;
        runner.RunFrame();
        // Comparing with the state before the frame counts a jump once, on entry, though the state
        // lasts many frames.
        if (was != State::S4_JumpToNext && game->state == State::S4_JumpToNext) {
            if (run.jumps++ == 0) run.jumpFrame = run.frames;
        }
        if (run.throwFrame < 0 && game->state == State::S5_JumpInTarget) {
            run.throwFrame = run.frames;
        }
        was = game->state;
        // A part can move to forDelete in the same frame as its ring is taken, so both lists are
        // searched.
        for (const auto* list : {&generator->lists.parts, &generator->lists.forDelete}) {
            for (const engine::Handle<SR_Part>& part : *list) {
                if (!part) continue;
                for (const engine::Handle<SR_Ring>& ring : part->rings) {
                    if (!ring || !ring->wasTaken()) continue;
                    // Taken rings stay on their parts for a while, so those already counted must
                    // be skipped.
                    if (std::find(taken.begin(), taken.end(), ring) != taken.end()) continue;
                    taken.push_back(ring);
                    ++run.rings;
                    if (run.selectorFrame < 0 && ring->ringType == SR_Ring_Type::Selector) {
                        run.selectorFrame = run.frames;
                    }
                    const RingTakeResult result =
                        RingTake(ring->ringType, ring->color, colourBefore, false, level,
                                 streakBefore, game->streakInfo);
                    run.ringCoins.push_back(result.coins);
                }
            }
        }
    }
    if (run.won) {
        if (SR_Target* target = SR_Target::Instance(); target && target->centerPoint) {
            // Without an active blot the distance is infinite. If no reward row fits the distance,
            // targetCoins keeps its value.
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
    // A run that ends with the finger down still gets its closing lift, so the script does not
    // leave a touch open.
    if (finger.down()) finger.Lift();
    return run;
}

std::string ScriptText(const std::vector<engine::ScriptEvent>& script) {
    std::ostringstream text;
    for (const engine::ScriptEvent& e : script) {
        const char* kind = e.kind == engine::ScriptEvent::Kind::Down   ? "down"
                           : e.kind == engine::ScriptEvent::Kind::Move ? "move"
                                                                       : "up";
        // One event a line, as frame, kind, id, x and y. The casts lose nothing, since the
        // finger's positions are whole pixels.
        text << e.frame << ' ' << kind << ' ' << e.id << ' ' << static_cast<int>(e.position.x)
             << ' ' << static_cast<int>(e.position.y) << '\n';
    }
    return text.str();
}

}  // namespace sr::testing
