#pragma once
// The screen of the maze game: the background, the board's place, the level badge, the close
// and skip controls, the frame's win window placed over and under the board, and the fireworks.
#include <vector>

namespace engine {
class Button;
class Label;
class Object;
class ParticleSystem;
class SpriteWidget;
class World;
}  // namespace engine

namespace maze {

class Amaze_LevelController;
class Amaze_MainController;
class Amaze_TBI;
struct MazeContent;

struct MazeScreen {
    engine::Object* root = nullptr;
    engine::SpriteWidget* background = nullptr;
    // The board's objects go here: its centre, scaled so the mask fits the screen.
    engine::Object* board = nullptr;
    engine::Label* level = nullptr;
    engine::Button* close = nullptr;
    engine::Button* skip = nullptr;
    engine::Object* skipHolder = nullptr;  // the button with its loading indicator
    Amaze_TBI* skipVideo = nullptr;
    std::vector<engine::ParticleSystem*> fireworks;
};

MazeScreen BuildMazeScreen(engine::World& world, engine::Object& uiRoot,
                           const MazeContent& content);
// Hands the screen's widgets to the controllers, binds the buttons and builds the win window.
void WireScreen(engine::World& world, const MazeScreen& screen, Amaze_MainController& game,
                Amaze_LevelController& level);

}  // namespace maze
