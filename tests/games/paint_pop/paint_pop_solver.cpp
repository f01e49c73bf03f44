/*
 * Steps a loaded scene frame by frame and decides before each frame whether the simulated finger
 * should be down. SolveLevel asks Blocked, which has LookAhead predict the turns of the shown
 * rings and Meets cross the player's losing rays with them. The answer, read against the goal,
 * moves Finger, which both feeds the world's input and adds to the returned script. The prediction
 * works on copies, so the game is changed only through its input and the frames run. TapOn and
 * ScriptText stand apart from that loop.
 */
#include "tests/games/paint_pop/paint_pop_solver.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/instance.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "games/paint_pop/paint_pop_art.h"
#include "games/paint_pop/paint_pop_content_parts.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_empty_disk.h"
#include "games/paint_pop/paint_pop_level_controller.h"
#include "games/paint_pop/paint_pop_player.h"
#include "platform/headless/headless_runner.h"

namespace paint_pop::testing {
namespace {

using State = PaintPop_Controller_State;

// A shot fired now is probed about 0.12 s on; these frames from now must all be clear, which
// also covers the frame or two a press takes to reach the game.
constexpr int kFirstProbeFrame = 5;
// At 60 frames a second 0.12 s is about 7.2 frames, so 5 to 13 leaves room on both sides. The
// window is counted in frames, so a much different frame time needs other bounds.
constexpr int kLastProbeFrame = 13;
// Beside a block's own turn, so a probe that grazes its corner counts as a hit.
constexpr float kMarginDegrees = 3.0f;

// Zero lies along +z and the angle grows towards +x: (0, 1) gives 0 and (1, 0) gives 90. The
// vector's y holds the world's z.
float Azimuth(glm::vec2 xz) {
    return glm::degrees(std::atan2(xz.x, xz.y));
}

// Follows where the forward axis points, which gives a turn about the vertical in the same sense
// as Azimuth, so the two can be compared directly.
float TurnOf(const engine::Object& turned) {
    const glm::vec3 forward = turned.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return Azimuth({forward.x, forward.z});
}

// Whether an angle lies within `half` of a centre, round the circle.
bool Within(float angle, float centre, float half) {
    // Turns run ahead may pass 360, and remainder brings the difference to -180 ... 180: 359
    // against 1 gives -2, not 358.
    const float d = std::remainder(angle - centre, 360.0f);
    return std::abs(d) <= half;
}

// One ring of the station the disk is at, with its speed program run ahead on a copy.
struct RingAhead {
    // Points into the station's walls, so a RingAhead must not outlive them.
    const PaintPop_LevelController_WallSettings* wall;
    float radius;
    std::vector<float> turns;  // the ring's turn on each frame to come, from now
};

// Walls and radii are paired by index. A hidden ring is skipped, so a place in the result need not
// be the wall's index; that is why each entry carries its own radius.
std::vector<RingAhead> LookAhead(const PaintPop_EmptyDisk& station, const std::vector<float>& radii,
                                 float dt) {
    std::vector<RingAhead> rings;
    for (size_t i = 0; i < station.walls.size() && i < radii.size(); ++i) {
        const PaintPop_LevelController_WallSettings& wall = station.walls[i];
        if (!wall.wallRotation || !wall.justMesh || !wall.justMesh->activeSelf()) continue;
        const PaintPop_WallRotation& rotator = *wall.wallRotation;
        // Advance changes the rotator it is called on, so it runs on this copy. All the progress
        // fields are carried over, or the prediction would drift from the real ring.
        minigame::Rotator copy;
        copy.curProgram = rotator.curProgram;
        copy.curIndex = rotator.curIndex;
        copy.curTimer = rotator.curTimer;
        copy.curSpeed = rotator.curSpeed;
        copy.startSpeed = rotator.startSpeed;
        copy.targetSpeed = rotator.targetSpeed;
        copy.progressChangeSpeed = rotator.progressChangeSpeed;
        RingAhead ring{&wall, radii[i], {}};
        float turn = TurnOf(*rotator.rotateObject);
        for (int f = 0; f <= kLastProbeFrame; ++f) {
            // The step comes before the entry is stored, so turns[0] is the ring after one step.
            // From turn 10 at 2 degrees a frame, turns[0] is 12 and turns[5] is 22. A ring
            // standing still repeats its turn.
            if (rotator.isRotate) turn += copy.Advance(dt);
            ring.turns.push_back(turn);
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

// Whether a probe from `origin` (in the station's space) along `direction` meets a block of the
// ring turned by `turn`: the azimuths where it crosses the ring's band on its near side, at the
// blocks' height.
bool Meets(const RingAhead& ring, float turn, glm::vec3 origin, glm::vec3 direction) {
    const glm::vec2 o(origin.x, origin.z), d(direction.x, direction.z);
    // Tries the front, middle and back of the block's depth, since a slanting ray can miss the
    // height or angle at one and meet it at another.
    for (const float r :
         {ring.radius - kBlockHalfDepth, ring.radius, ring.radius + kBlockHalfDepth}) {
        // |o + t d| = r, the nearer root.
        const float a = glm::dot(d, d), b = 2 * glm::dot(o, d), c = glm::dot(o, o) - r * r;
        // Seen from above, with o = (0, -5), d = (0, 1) and r = 2: a = 1, b = -10, c = 21, disc =
        // 16 and t = 3, which is the point (0, -2) at azimuth 180. A negative disc means the ray
        // passes the circle by.
        const float disc = b * b - 4 * a * c;
        if (disc < 0) continue;
        const float t = (-b - std::sqrt(disc)) / (2 * a);
        if (t < 0) continue;
        const float height = origin.y + t * direction.y;
        if (height < kBlockBottom || height > kBlockTop) continue;
        const float at = Azimuth(o + t * d);
        const auto& parts = ring.wall->wallParts;
        // Part k is centred at turn + step * k, hidden parts keeping their place. With 30 parts
        // the step is 12, so at turn 10 part 2 is centred at 34 and counts from 25 to 43, margin
        // included.
        const float step = 360.0f / static_cast<float>(parts.size());
        for (size_t k = 0; k < parts.size(); ++k) {
            if (!parts[k] || !parts[k]->activeSelf()) continue;
            if (Within(at, turn + step * static_cast<float>(k), step / 2 + kMarginDegrees)) {
                return true;
            }
        }
    }
    return false;
}

// Whether the probes of a shot fired now meet a block of the current station.
bool Blocked(engine::World& world, const PaintPop_Controller& game, float dt) {
    const PaintPop_LevelController& level = *game.pp_levelController;
    const int index = game.curDiskIndex();
    // With no current station nothing can block, so a solver playing to win would hold.
    if (index < 0 || index >= static_cast<int>(level.emptydisks.size())) return false;
    const PaintPop_EmptyDisk& station = *level.emptydisks[static_cast<size_t>(index)];
    std::vector<float> radii;
    for (const RingTable& ring : ContentOf(world)->level.rings) radii.push_back(ring.radius);
    const std::vector<RingAhead> rings = LookAhead(station, radii, dt);
    const PaintPop_Player& player = *game.player;
    // Only the station's position is taken off, which is enough as long as the station itself is
    // neither turned nor scaled.
    const glm::vec3 origin =
        player.bulletPoint->transform().position() - station.transform().position();
    for (const RingAhead& ring : rings) {
        for (int f = kFirstProbeFrame; f <= kLastProbeFrame; ++f) {
            for (const glm::vec3& direction : player.raycastVectorsLose) {
                if (Meets(ring, ring.turns[static_cast<size_t>(f)], origin, direction)) return true;
            }
        }
    }
    return false;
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
        e.position = glm::vec2(kFingerX, kFingerY);
        script_.push_back(e);
        // Applied at once under the same frame number that is recorded, so the live run and a
        // replay of the script press on the same frame.
        engine::ScriptPlayer({e}).Apply(e.frame, world_.input());
    }

    engine::World& world_;
    std::vector<engine::ScriptEvent>& script_;
    bool down_ = false;
};

}  // namespace

SolverRun SolveLevel(engine::World& world, int maxFrames, Goal goal, double frameSeconds) {
    SolverRun run;
    platform::HeadlessRunner runner(world, frameSeconds);
    Finger finger(world, run.script);
    // One frame runs before the controller is looked up, and the loop therefore counts from 1.
    runner.RunFrame();
    PaintPop_Controller* game = engine::Instance<PaintPop_Controller>::Get();
    if (!game || !game->player || !game->pp_levelController) return run;
    const int startLevel = game->currentLevel;
    const float dt = static_cast<float>(frameSeconds);
    for (run.frames = 1; run.frames < maxFrames; ++run.frames) {
        // A win also puts the game in S3_GameOver, so the level number is looked at first; a game
        // over with the level unchanged is a loss.
        if (game->currentLevel > startLevel) {
            run.won = true;
            break;
        }
        if (game->state == State::S3_GameOver) {
            run.lost = true;
            break;
        }
        const bool playing = game->state == State::S1_Game;
        const bool blocked = playing && Blocked(world, *game, dt);
        // Outside S1_Game the finger is always lifted. In play, Goal::Win holds while the way is
        // clear and Goal::Lose while it is blocked.
        const bool hold = playing && (goal == Goal::Win ? !blocked : blocked);
        if (hold && !finger.down()) finger.Down();
        if (!hold && finger.down()) finger.Up();
        runner.RunFrame();
    }
    // Closes a press still open, so the script never ends with the finger down.
    if (finger.down()) finger.Up();
    return run;
}

void TapOn(engine::World& world, const char* name, uint64_t frame,
           std::vector<engine::ScriptEvent>& script) {
    const engine::Object* root = world.Find("PaintPop UI Root");
    const engine::Object* object = root ? root->Find(name) : nullptr;
    const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
    // If the widget is not found the tap is still written, at (-1, -1), off the screen. The press
    // falls on `frame` and the lift on the next one; frame is a copy, so the caller's number
    // stays.
    glm::vec2 at(-1.0f);
    if (widget) {
        at = root->GetComponent<engine::UIRoot>()->camera().UIToScreen(widget->uiRect().center());
    }
    for (const auto kind : {engine::ScriptEvent::Kind::Down, engine::ScriptEvent::Kind::Up}) {
        engine::ScriptEvent e;
        e.frame = frame;
        e.kind = kind;
        e.position = at;
        script.push_back(e);
        ++frame;
    }
}

// A press on frame 12 with id 0 at (360, 560) becomes "12 down 0 360 560". Positions are rounded
// to whole pixels.
std::string ScriptText(const std::vector<engine::ScriptEvent>& script) {
    std::string text = "# Zezev Ovo played by the solver: the screen held while the probes pass\n";
    for (const engine::ScriptEvent& e : script) {
        const char* kind = e.kind == engine::ScriptEvent::Kind::Down ? "down" : "up";
        text += std::to_string(e.frame) + " " + kind + " " + std::to_string(e.id) + " " +
                std::to_string(static_cast<int>(std::round(e.position.x))) + " " +
                std::to_string(static_cast<int>(std::round(e.position.y))) + "\n";
    }
    return text;
}

}  // namespace paint_pop::testing
