#include "tests/games/slime_hit/slime_hit_solver.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <optional>

#include "engine/core/instance.h"
#include "games/common/rotator.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_level_generator.h"
#include "games/slime_hit/slime_hit_part.h"
#include "games/slime_hit/slime_hit_rotate_controller.h"
#include "tests/games/slime_hit/slime_hit_ring.h"

namespace slime_hit::testing {
namespace {

// A first guess of the flight, until the first throw is measured.
constexpr int kFlightGuessFrames = 18;
// How far from its middle a piece may pass under the blob and still be aimed at, as a share of
// its half width: clear of both seams whatever a frame more or less of flight does.
constexpr float kAimShare = 0.45f;

float Wrap(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    return degrees - 180.0f;
}

// The degrees the ring turns in the coming `frames` frames, from the rotator's state now.
float TurnAhead(const SlimeHit_RotateController& live, int frames, float dt) {
    if (!live.isRotate) return 0.0f;
    minigame::Rotator probe;
    probe.curProgram = live.curProgram;
    probe.curIndex = live.curIndex;
    probe.curTimer = live.curTimer;
    probe.curSpeed = live.curSpeed;
    probe.startSpeed = live.startSpeed;
    probe.targetSpeed = live.targetSpeed;
    probe.progressChangeSpeed = live.progressChangeSpeed;
    float turned = 0.0f;
    for (int f = 0; f < frames; ++f) turned += probe.Advance(dt);
    return turned;
}

// The piece a blob thrown now meets, if one will pass squarely under it.
std::optional<int> PieceMet(const SlimeHit_LevelGenerator& generator,
                            const SlimeHit_RotateController& rotation, int flightFrames, float dt) {
    const int count = static_cast<int>(generator.parts.size());
    if (count == 0 || !generator.center) return std::nullopt;
    const float halfWidth = 180.0f / static_cast<float>(count);
    const float turn = TurnAhead(rotation, flightFrames, dt);
    const glm::vec3 middle = generator.center->transform().position();
    for (int i = 0; i < count; ++i) {
        const SlimeHit_Part* part = generator.parts[static_cast<size_t>(i)].get();
        if (!part) continue;
        const glm::vec3 at = part->transform().position() - middle;
        const float angle = glm::degrees(std::atan2(at.y, at.x)) + turn;
        // The blob flies straight up into the bottom of the ring.
        if (std::abs(Wrap(angle + 90.0f)) <= halfWidth * kAimShare) return i;
    }
    return std::nullopt;
}

class Finger {
public:
    Finger(engine::World& world, std::vector<engine::ScriptEvent>& script)
        : world_(world), script_(script) {}
    bool down() const { return down_; }
    void Down() { Send(engine::ScriptEvent::Kind::Down), down_ = true; }
    void Up() { Send(engine::ScriptEvent::Kind::Up), down_ = false; }

private:
    void Send(engine::ScriptEvent::Kind kind) {
        engine::ScriptEvent e;
        e.frame = world_.time().frameCount;
        e.kind = kind;
        e.position = glm::vec2(kTapX, kTapY);
        script_.push_back(e);
        engine::ScriptPlayer({e}).Apply(e.frame, world_.input());
    }
    engine::World& world_;
    std::vector<engine::ScriptEvent>& script_;
    bool down_ = false;
};

}  // namespace

SolverRun SolveLevel(engine::World& world, platform::HeadlessRunner& runner, int maxFrames,
                     Goal goal) {
    SolverRun run;
    Finger finger(world, run.script);
    runner.RunFrame();  // the controller opens the game in its first run
    SlimeHit_Controller* game = engine::Instance<SlimeHit_Controller>::Get();
    SlimeHit_LevelGenerator* generator = engine::Instance<SlimeHit_LevelGenerator>::Get();
    SlimeHit_RotateController* rotation = engine::Instance<SlimeHit_RotateController>::Get();
    if (!game || !generator || !rotation) return run;
    const float dt = static_cast<float>(runner.frameSeconds());
    const int startLevel = game->currentLevel;
    std::optional<int> thrownAt;
    int landedAtThrow = 0;

    for (run.frames = 1; run.frames < maxFrames; ++run.frames) {
        if (finger.down()) finger.Up();
        if (game->currentLevel > startLevel) {
            run.won = true;
            break;
        }
        if (game->isGameOver()) {
            run.lost = true;
            break;
        }
        if (thrownAt && game->landedCount() > landedAtThrow) {
            if (run.flightFrames == 0) {
                run.flightFrames = static_cast<int>(world.time().frameCount) - *thrownAt;
            }
            thrownAt.reset();
        }
        // One blob in the air at a time, thrown when the piece it will meet is the one wanted.
        if (!thrownAt && !finger.down() && Throwable(*game)) {
            const int flight = run.flightFrames > 0 ? run.flightFrames : kFlightGuessFrames;
            if (const std::optional<int> piece = PieceMet(*generator, *rotation, flight, dt)) {
                const bool occupied = generator->parts[static_cast<size_t>(*piece)]->state ==
                                      SlimeHit_Part_State::hited;
                const bool aimAtOccupied = goal == Goal::LoseOnOccupied && game->landedCount() > 0;
                if (occupied == aimAtOccupied) {
                    finger.Down();
                    thrownAt = static_cast<int>(world.time().frameCount);
                    landedAtThrow = game->landedCount();
                }
            }
        }
        runner.RunFrame();
    }
    return run;
}

std::string ScriptText(const std::vector<engine::ScriptEvent>& script) {
    std::string text =
        "# Slime Hit level solved from the ring: a tap whenever the piece the\n"
        "# blob will meet is the one wanted\n";
    for (const engine::ScriptEvent& e : script) {
        text += std::to_string(e.frame) +
                (e.kind == engine::ScriptEvent::Kind::Down ? " down" : " up") + " 0 " +
                std::to_string(static_cast<int>(e.position.x)) + " " +
                std::to_string(static_cast<int>(e.position.y)) + "\n";
    }
    return text;
}

}  // namespace slime_hit::testing
