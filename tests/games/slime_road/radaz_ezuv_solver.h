#pragma once
// Plays Radaz Ezuv headless by reading the road: it steers the ball onto each ring ahead (or,
// playing to lose, into one), and predicts from the game's rules what the rings and the target
// pay. What it did comes back as an input script, so the same run can be replayed, or handed to
// the program with --script.
#include <string>
#include <vector>

#include "engine/core/input_script.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"

namespace slime_road::testing {

enum class Goal {
    Win,      // take every ring, fly at the target
    HitRing,  // steer into the first ring
};

struct SolverRun {
    std::vector<engine::ScriptEvent> script;
    bool won = false;
    bool lost = false;
    int frames = 0;       // frames run until the attempt ended
    int flyFrame = -1;    // the frame the first floating section began in, if any
    int throwFrame = -1;  // the frame the throw at the target began in
    int slimeRings = 0;
    int crystalRings = 0;
    // Coins the rules give for the rings taken, in order, and the target's row.
    std::vector<int> ringCoins;
    int targetCoins = 0;
    float targetDistance = -1;  // thousandths of a unit, from where the splat landed
    int PredictedCoins() const;
};

// Plays the "RadazEzuv" scene just loaded in world, frame by frame through runner, until the
// attempt ends or maxFrames have run.
SolverRun SolveLevel(engine::World& world, platform::HeadlessRunner& runner, int maxFrames,
                     Goal goal = Goal::Win);

// The script in the program's text form, one event a line.
std::string ScriptText(const std::vector<engine::ScriptEvent>& script);

}  // namespace slime_road::testing
