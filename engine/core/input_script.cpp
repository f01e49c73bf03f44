/*
 * Parses a text script into input events sorted by frame, then replays them into an Input as
 * frames pass. A bad line adds an error and is skipped, so the other lines still load. Shorthand
 * events such as a tap expand into a press and a release one frame later, which is why the list is
 * sorted at the end. ScriptPlayer walks that list once with a forward-only index and relies on the
 * order.
 */
#include "engine/core/input_script.h"

#include <algorithm>
#include <charconv>

#include "engine/core/input.h"

namespace engine {
namespace {

// The words are views into the line, so they are valid only as long as the script text. Counting a
// carriage return as blank lets files with Windows line endings parse.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be used up: "12" passes and "12x" fails. For the unsigned frame number a
// minus sign fails as well.
template <class T>
bool Number(std::string_view word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

InputScript ParseInputScript(std::string_view text) {
    InputScript script;
    size_t lineNumber = 0;
    size_t start = 0;
    // The last line sets start to one past the size, which ends the loop. With "a" and a newline,
    // start goes 0, 2, 3: the empty line at 2 is still in range for substr and is then skipped.
    while (start <= text.size()) {
        const size_t newline = text.find('\n', start);
        std::string_view line =
            text.substr(start, newline == std::string_view::npos ? text.npos : newline - start);
        // Counted before any line is skipped, so error numbers match the file including blanks and
        // comments.
        ++lineNumber;
        start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        // The cut applies anywhere in the line, even inside a word: "5 text a#b" types "a".
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const auto w = Words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            script.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
        };
        ScriptEvent e;
        if (w.size() < 2 || !Number(w[0], e.frame)) {
            fail("expected a frame number and an event");
            continue;
        }
        const std::string_view kind = w[1];
        if (kind == "down" || kind == "move" || kind == "up") {
            // The checks run left to right and stop at the first failure, so the id is compared
            // only after it was parsed. A half-filled event is dropped with the line.
            if (w.size() != 5 || !Number(w[2], e.id) || !Number(w[3], e.position.x) ||
                !Number(w[4], e.position.y) || e.id < 0) {
                fail("expected FRAME " + std::string(kind) + " ID X Y");
                continue;
            }
            e.kind = kind == "down"   ? ScriptEvent::Kind::Down
                     : kind == "move" ? ScriptEvent::Kind::Move
                                      : ScriptEvent::Kind::Up;
            script.events.push_back(e);
        } else if (kind == "tap") {
            if (w.size() != 4 || !Number(w[2], e.position.x) || !Number(w[3], e.position.y)) {
                fail("expected FRAME tap X Y");
                continue;
            }
            // The id keeps its default of 0, the primary pointer. "10 tap 5 6" gives Down on frame
            // 10 and Up on frame 11, both at (5, 6).
            e.kind = ScriptEvent::Kind::Down;
            script.events.push_back(e);
            e.kind = ScriptEvent::Kind::Up;
            e.frame += 1;
            script.events.push_back(e);
        } else if (kind == "key") {
            if (w.size() != 3) {
                fail("expected FRAME key NAME");
                continue;
            }
            e.kind = ScriptEvent::Kind::Key;
            e.argument = std::string(w[2]);
            script.events.push_back(e);
            e.kind = ScriptEvent::Kind::KeyRelease;
            e.frame += 1;
            script.events.push_back(e);
        } else if (kind == "text") {
            if (w.size() != 3) {
                fail("expected FRAME text WORD");
                continue;
            }
            e.kind = ScriptEvent::Kind::Text;
            e.argument = std::string(w[2]);
            script.events.push_back(e);
        } else if (kind == "wait-ad") {
            if (w.size() != 3 || (w[2] != "complete" && w[2] != "close" && w[2] != "fail")) {
                fail("expected FRAME wait-ad complete|close|fail");
                continue;
            }
            e.kind = ScriptEvent::Kind::WaitAd;
            e.argument = std::string(w[2]);
            script.events.push_back(e);
        } else {
            fail("unknown event \"" + std::string(kind) + "\"");
        }
    }
    // A release one frame later may be stored ahead of the next line's event for the earlier
    // frame. Stability keeps events of the same frame in script order.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

// Sends every event due at or before the frame, so a jump from frame 3 to 6 also delivers those of
// 4 and 5. Input only queues them, so they show after its next BeginFrame.
void ScriptPlayer::Apply(uint64_t frame, Input& input, const OtherEvent& other) {
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const ScriptEvent& e = events_[next_++];
        switch (e.kind) {
            case ScriptEvent::Kind::Down:
                input.PointerDown(e.id, e.position);
                break;
            case ScriptEvent::Kind::Move:
                input.PointerMove(e.id, e.position);
                break;
            case ScriptEvent::Kind::Up:
                input.PointerUp(e.id, e.position);
                break;
            case ScriptEvent::Kind::Key:
                input.KeyDown(e.argument);
                break;
            case ScriptEvent::Kind::KeyRelease:
                input.KeyUp(e.argument);
                break;
            case ScriptEvent::Kind::Text:
                input.TypeText(e.argument);
                break;
            case ScriptEvent::Kind::WaitAd:
                // Calling an empty std::function throws, so without a handler the event is used up
                // with no effect.
                if (other) other(e);
                break;
        }
    }
}

}  // namespace engine
