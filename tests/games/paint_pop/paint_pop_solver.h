#pragma once
// Plays Zezev Ovo headless as a careful player would: before each shot it works out where every
// ring will stand when the shot's probe looks (each ring's speed program run ahead on a copy) and
// holds the screen only while the probes to come pass clear of every block. What it did comes
// back as an input script, so the same run can be replayed or handed to the program.
#include <string>
#include <vector>

#include "engine/core/input_script.h"
#include "engine/core/world.h"

namespace paint_pop::testing {

// What the solver plays for: the level's end, or the first block it can shoot into.
enum class Goal { Win, Lose };

struct SolverRun {
    std::vector<engine::ScriptEvent> script;
    bool won = false;
    bool lost = false;
    int frames = 0;  // the frames run
};

// The finger's pixel on the 720 x 1280 screen: the touch area, clear of every button.
inline constexpr float kFingerX = 360.0f;
inline constexpr float kFingerY = 560.0f;

// Plays the "PaintPop" scene already loaded in world, at frameSeconds a frame, until the level is
// won or lost or maxFrames have run.
SolverRun SolveLevel(engine::World& world, int maxFrames, Goal goal, double frameSeconds);

// A tap on the middle of the named widget of the game's screen, added to the script at `frame`.
void TapOn(engine::World& world, const char* name, uint64_t frame,
           std::vector<engine::ScriptEvent>& script);

// The script in the program's text form, one event a line.
std::string ScriptText(const std::vector<engine::ScriptEvent>& script);

}  // namespace paint_pop::testing
