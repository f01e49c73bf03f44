#pragma once
// Plays Slime Hit headless as a careful player would: it knows where each piece is and, as the
// ring turns by its program (a pure function of time), where each will be when a blob thrown now
// arrives, and taps when a free piece (or, to lose, an occupied one) will meet it. The flight
// time is measured on the first throw. What it did comes back as an input script, so the same run
// can be replayed or handed to the program with --script.
#include <string>
#include <vector>

#include "engine/core/input_script.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"

namespace slime_hit::testing {

enum class Goal { Win, LoseOnOccupied };

struct SolverRun {
    std::vector<engine::ScriptEvent> script;
    bool won = false;
    bool lost = false;
    int frames = 0;        // frames run until the level was won or lost
    int flightFrames = 0;  // from the tap to the landing, as measured
};

// Where the taps go: the middle of the screen, on nothing but the game's tap area.
inline constexpr float kTapX = 360.0f;
inline constexpr float kTapY = 400.0f;

// Plays the level of the "SlimeHit" scene just loaded in `world`, through `runner`, until it is
// won or lost or maxFrames have run. To lose it first lands one blob and then aims at that piece.
SolverRun SolveLevel(engine::World& world, platform::HeadlessRunner& runner, int maxFrames,
                     Goal goal = Goal::Win);

// The script in the program's text form, one event a line.
std::string ScriptText(const std::vector<engine::ScriptEvent>& script);

}  // namespace slime_hit::testing
