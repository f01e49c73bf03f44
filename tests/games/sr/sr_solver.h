#pragma once
// Plays SR headless by reading the road: before each row of rings it picks a lane (the Ball hoop
// of the ball's colour, a selector whose colour the next Ball row has, a coin) and steers the
// ball's chase point onto it; playing to lose, it steers into a Ball hoop of another colour. It
// predicts from the game's rules what the rings and the target pay. What it did comes back as an
// input script, so the same run can be replayed, or handed to the program with --script.
#include <string>
#include <vector>

#include "engine/core/input_script.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"

namespace sr::testing {

enum class Goal {
    Win,          // match every Ball row, fly at the target
    OtherColour,  // into the first Ball hoop of another colour
};

struct SolverRun {
    std::vector<engine::ScriptEvent> script;
    bool won = false;
    bool lost = false;
    int frames = 0;              // frames run until the attempt ended
    int jumps = 0;               // jumps between roads
    int jumpFrame = -1;          // the frame the first jump began in
    int selectorFrame = -1;      // the frame the first selector recoloured the ball in
    int throwFrame = -1;         // the frame the throw at the target began in
    int rings = 0;               // rings taken, selectors too
    std::vector<int> ringCoins;  // what the rules pay for each ring taken, in order
    int targetCoins = 0;
    float targetDistance = -1;  // thousandths of a unit, from where the splat landed
    int PredictedCoins() const;
};

// Plays the "SR" scene just loaded in world, frame by frame through runner, until the attempt
// ends or maxFrames have run.
SolverRun SolveLevel(engine::World& world, platform::HeadlessRunner& runner, int maxFrames,
                     Goal goal = Goal::Win);

// The script in the program's text form, one event a line.
std::string ScriptText(const std::vector<engine::ScriptEvent>& script);

}  // namespace sr::testing
