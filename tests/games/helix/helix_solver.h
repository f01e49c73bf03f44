#pragma once
// Plays the helix game headless by reading the tower: between bounces it drags the tower so the
// widest safe way down lies under the ball. What it did comes back as an input script, so the
// same run can be replayed (or handed to the program with --script).
#include <string>
#include <vector>

#include "engine/core/input_script.h"
#include "engine/core/world.h"

namespace helix::testing {

// What the solver plays for: the bottom ring, or the first deadly sector it can reach.
enum class Goal { Win, Lose };

struct SolverRun {
    std::vector<engine::ScriptEvent> script;
    bool won = false;
    bool lost = false;
    int frames = 0;
};

// Plays the "Helix" scene already loaded in world until the level is won or lost, or maxFrames.
// Playing to lose, it first passes `ringsFirst` rings.
SolverRun SolveLevel(engine::World& world, int maxFrames, Goal goal = Goal::Win,
                     int ringsFirst = 0);

// The script in the program's text form, one event a line.
std::string ScriptText(const std::vector<engine::ScriptEvent>& script);

}  // namespace helix::testing
