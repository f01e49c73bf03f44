/*
 * Plays a helix level headless, one frame at a time, and records the drags it makes. Each pass
 * takes the first ring still in place, samples it all round with rays, chooses the smallest turn
 * that brings a wanted stretch under the ball, and sends at most one finger event before the frame
 * runs. That event goes both to the live input and to the script, under the same frame number.
 * Nothing is planned ahead: a turn is worked out afresh from where the tower stands at that
 * moment.
 */
#include "tests/games/helix/helix_solver.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <initializer_list>
#include <optional>

#include "engine/core/instance.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_part.h"
#include "platform/headless/headless_runner.h"

namespace helix::testing {
namespace {

constexpr float kSampleStep = 5.0f;      // degrees between the probes round the ring
constexpr float kBallHalfAngle = 14.0f;  // the ball's width seen from the axis, with a margin
constexpr float kClearance = 0.7f;       // how far above a ring the ball must be to turn it
constexpr float kMaxStepPixels = 50.0f;
constexpr float kLeftEdge = 60.0f, kRightEdge = 660.0f, kFingerY = 500.0f;

enum class Under { Gap, Safe, Deadly };

// What lies under the point of the ring at world angle `degrees` on the ball's circle.
Under Probe(engine::World& world, const HelixBlock& ring, float radius, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec3 axis = ring.transform().position();
    // The ray starts 0.6 above the ring's origin and is 1.2 long, so it ends 0.6 below it.
    // Triggers are ignored, so a trigger hanging in a gap does not count as ground.
    const glm::vec3 from = axis + glm::vec3(radius * std::cos(a), 0.6f, radius * std::sin(a));
    for (const engine::RaycastHit& hit : engine::Physics3D::Of(world).RaycastAll(
             from, glm::vec3(0, -1, 0), 1.2f, engine::kAllLayers, engine::QueryTriggers::Ignore)) {
        const HelixPart* part = hit.collider->gameObject().GetComponentInParent<HelixPart>();
        // Skip whatever else the ray meets, such as a part of another ring; a part of this ring
        // alone decides the answer.
        if (!part || part->parentBlock.get() != &ring) continue;
        return part->isDeath ? Under::Deadly : Under::Safe;
    }
    return Under::Gap;
}

// The turn of the tower (degrees, as rotateObject turns) that brings the nearest stretch of the
// first wanted kind, wide enough for the ball, under it.
std::optional<float> TurnTo(engine::World& world, const HelixBlock& ring, float radius,
                            float ballAngle, std::initializer_list<Under> wantedInTurn) {
    constexpr int kSamples = static_cast<int>(360.0f / kSampleStep);
    std::vector<Under> around(kSamples);
    for (int i = 0; i < kSamples; ++i)
        around[static_cast<size_t>(i)] = Probe(world, ring, radius, ballAngle + i * kSampleStep);
    // A way down must fit the whole ball; a deadly sector only has to be under its middle.
    auto all = [&](int centre, Under kind) {
        // ceil(14 / 5) is 3, so a gap or safe stretch needs seven matching samples in a row, 15
        // degrees to each side of its centre.
        const int half =
            kind == Under::Deadly ? 0 : static_cast<int>(std::ceil(kBallHalfAngle / kSampleStep));
        for (int k = -half; k <= half; ++k) {
            if (around[static_cast<size_t>(((centre + k) % kSamples + kSamples) % kSamples)] !=
                kind)
                return false;
        }
        return true;
    };
    // The order of kinds outranks distance: a gap half a turn away is taken before a safe stretch
    // right under the ball.
    for (Under wanted : wantedInTurn) {
        // Search outward from sample 0, which lies under the ball, up to half a turn either way;
        // at equal distance the positive turn wins.
        for (int d = 0; d <= kSamples / 2; ++d) {
            for (int sign : {1, -1}) {
                const int i = ((sign * d) % kSamples + kSamples) % kSamples;
                // Turning by +t brings the point at angle a to a - t.
                if (all(i, wanted)) return sign * d * kSampleStep;
            }
        }
    }
    return std::nullopt;
}

class Finger {
public:
    Finger(engine::World& world, std::vector<engine::ScriptEvent>& script)
        : world_(world), script_(script) {}

    bool down() const { return down_; }

    void Down(float x) { Send(engine::ScriptEvent::Kind::Down, x), down_ = true, x_ = x; }
    // x_ keeps the fraction that Send rounds off, so small steps add up: two moves of 0.4 from 60
    // send 60 and then 61.
    void MoveBy(float dx) { x_ += dx, Send(engine::ScriptEvent::Kind::Move, x_); }
    void Up() { Send(engine::ScriptEvent::Kind::Up, x_), down_ = false; }
    float x() const { return x_; }

private:
    void Send(engine::ScriptEvent::Kind kind, float x) {
        engine::ScriptEvent e;
        e.frame = world_.time().frameCount;
        e.kind = kind;
        e.position = glm::vec2(std::round(x), kFingerY);
        script_.push_back(e);
        // A player holding just this event feeds it to the input under the frame number recorded
        // in the script, so live input and script agree.
        engine::ScriptPlayer({e}).Apply(e.frame, world_.input());
    }

    engine::World& world_;
    std::vector<engine::ScriptEvent>& script_;
    bool down_ = false;
    float x_ = 0;
};

}  // namespace

SolverRun SolveLevel(engine::World& world, int maxFrames, Goal goal, int ringsFirst) {
    SolverRun run;
    platform::HeadlessRunner runner(world);
    Finger finger(world, run.script);
    // The scene opens the game in its first frame, which wakes the ball.
    runner.RunFrame();
    HelixGame* game = engine::Instance<HelixGame>::Get();
    HelixBall* ball = engine::Instance<HelixBall>::Get();
    // Without a game or a ball the run comes back neither won nor lost, with zero frames.
    if (!game || !ball) return run;
    const int startLevel = game->currentLevel;
    const glm::vec3 start = ball->startPosition;
    const float radius = std::hypot(start.x, start.z);
    const float ballAngle = glm::degrees(std::atan2(start.z, start.x));
    // Degrees the tower turns for a pixel of drag.
    const float degreesPerPixel = game->rotateSpeed * HelixGame::kReferenceFrameTime /
                                  static_cast<float>(world.screenSize().x);

    for (run.frames = 0; run.frames < maxFrames; ++run.frames) {
        if (game->currentLevel > startLevel) {
            run.won = true;
            break;
        }
        if (game->gameOverWindowLose && game->gameOverWindowLose->activeSelf()) {
            run.lost = true;
            break;
        }

        const HelixBlock* ring = nullptr;
        for (const auto& b : game->blocks) {
            if (b && !b->isThrow) {
                ring = b.get();
                break;
            }
        }
        std::optional<float> turn;
        const float ballY = ball->transform().position().y;
        // Unless the ball is more than 0.7 above the ring, turn stays empty and the finger is
        // lifted, so the solver does not swing the tower while the two are level.
        if (ring && ballY > ring->transform().position().y + kClearance) {
            const bool losing = goal == Goal::Lose && game->blocksWasPassed() >= ringsFirst;
            turn = !losing ? TurnTo(world, *ring, radius, ballAngle, {Under::Gap, Under::Safe})
                           : TurnTo(world, *ring, radius, ballAngle,
                                    {Under::Deadly, Under::Gap, Under::Safe});
        }
        if (turn && std::abs(*turn) >= kSampleStep) {
            // A long turn is spread over frames: at 0.5 degrees a pixel, 40 degrees ask for 80
            // pixels and are cut to 50, and the next pass works out what is left.
            const float pixels =
                std::clamp(*turn / degreesPerPixel, -kMaxStepPixels, kMaxStepPixels);
            if (!finger.down()) {
                // Start at the edge the drag moves away from, which leaves 600 pixels of travel
                // ahead.
                finger.Down(pixels > 0 ? kLeftEdge : kRightEdge);
            } else if (finger.x() + pixels < kLeftEdge || finger.x() + pixels > kRightEdge) {
                // Out of room: lift now, and a later pass puts the finger down at the far edge to
                // go on.
                finger.Up();
            } else {
                finger.MoveBy(pixels);
            }
        } else if (finger.down()) {
            finger.Up();
        }
        runner.RunFrame();
    }
    return run;
}

std::string ScriptText(const std::vector<engine::ScriptEvent>& script) {
    std::string text = "# helix level solved from the tower: one finger dragging the tower\n";
    for (const engine::ScriptEvent& e : script) {
        const char* kind = e.kind == engine::ScriptEvent::Kind::Down   ? "down"
                           : e.kind == engine::ScriptEvent::Kind::Move ? "move"
                                                                       : "up";
        text += std::to_string(e.frame) + " " + kind + " " + std::to_string(e.id) + " " +
                std::to_string(static_cast<int>(e.position.x)) + " " +
                std::to_string(static_cast<int>(e.position.y)) + "\n";
    }
    return text;
}

}  // namespace helix::testing
