#pragma once
// Scripted input for headless runs, screenshots and tests. One event a line:
//   FRAME down|move|up ID X Y     a finger (ID) at pixel X Y, origin bottom left
//   FRAME tap X Y                 finger 0 down on FRAME and up on the next frame
//   FRAME key NAME                a key pressed on FRAME and released on the next frame
//   FRAME wait-ad complete|close|fail   the outcome of the next full-screen ad
//   FRAME text WORD               WORD typed (into the text field that is selected)
// "#" starts a comment; blank lines are ignored.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input;

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Key, KeyRelease, WaitAd, Text };
    uint64_t frame = 0;
    Kind kind = Kind::Down;
    int id = 0;
    glm::vec2 position{0.0f};
    std::string argument;  // key name, ad outcome or typed text
};

struct InputScript {
    std::vector<ScriptEvent> events;  // sorted by frame, stable
    std::vector<std::string> errors;  // "line N: ..." for every line that was not understood
};

InputScript ParseInputScript(std::string_view text);

// Feeds the events of each frame into the input; events the input does not take (ad outcomes)
// go to the handler.
class ScriptPlayer {
public:
    using OtherEvent = std::function<void(const ScriptEvent&)>;
    explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

    void Apply(uint64_t frame, Input& input, const OtherEvent& other = {});
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace engine
