#pragma once
// The windows at the end of an attempt, the same in every mini-game: the win window (the "Level
// N Passed" label dropping in as it fades in, and the next-level button), the lose window (the
// share of the level completed and the retry button) and the second-chance offer (a video button
// inside a countdown ring, and a decline). Each game gives them its pictures, colours and texts.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace engine {
class Button;
class Lived;
class Object;
class Sprite;
}  // namespace engine

namespace minigame {

class MiniGame;

struct WindowStyle {
    std::shared_ptr<engine::Sprite> panel;  // nine-sliced: the buttons and the offer's card
    std::shared_ptr<engine::Sprite> disc;   // the round video button
    std::shared_ptr<engine::Sprite> ring;   // the countdown round it
    std::shared_ptr<engine::Sprite> videoIcon;
    glm::vec4 go{0.2f, 0.75f, 0.45f, 1.0f};      // the next-level and video buttons
    glm::vec4 accent{1.0f, 0.76f, 0.25f, 1.0f};  // the retry button and the countdown
    glm::vec4 ink{0.16f, 0.17f, 0.24f, 1.0f};    // texts on the card
    // The disc in the video button's place while no video is ready.
    glm::vec4 loading{0.62f, 0.64f, 0.7f, 1.0f};
    // Where the win and lose windows' label settles (the win label drops in from 200 higher) and
    // where their button stands, from the screen's middle: a game with a tall board puts them
    // above and below it.
    glm::vec2 labelAt{0.0f, 280.0f};
    glm::vec2 buttonAt{0.0f, -240.0f};
};

struct WindowTexts {
    std::string nextLevel = "Next level";
    std::string retry = "Retry";
    std::string secondChance = "Second chance?";
    std::string noThanks = "No, thanks";
};

// What the windows' buttons do, in the game's own words (ResetGameAfterWin, BtnReset,
// SecondChanceDeclined, ...). The video button presses the game's SecondChanceButton.
struct WindowActions {
    std::function<void()> nextLevel;
    std::function<void()> retry;
    std::function<void()> declineSecondChance;
};

inline constexpr float kSecondChanceSeconds = 5.0f;

// The windows' text button: a tinted panel with a white text, run while `owner` lives.
engine::Button* AddTextButton(engine::Object& parent, const std::string& name,
                              const std::string& text, glm::vec2 position, glm::vec2 size,
                              glm::vec4 color, std::shared_ptr<engine::Sprite> panel,
                              const engine::Lived& owner, std::function<void()> onClick);

// Builds the three windows under `screen`, hidden, on the panel depths 70 and 80 (over the game's
// own screen), and sets the game's window fields. The countdown declines the offer when it ends.
void BuildResultWindows(engine::Object& screen, MiniGame& game, const WindowStyle& style,
                        const WindowTexts& texts, WindowActions actions);

}  // namespace minigame
