/*
 * Turns the argument list into Options in one pass from left to right and stops at the first
 * argument it cannot accept. The outcome travels in ParseResult: with a non-empty error the
 * options are filled only up to that point, so a caller must look at the error first. Flags with a
 * value take the next argument whole, and numeric ones pass through Number. A repeated flag
 * overwrites its earlier value, except --screenshot, which adds to a list.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

// The whole text must be the number: "12" passes, while "12x", " 12", "+12" and "" fail. An
// unsigned T refuses "-1", and a value too large for T is an error and does not wrap. After a
// refusal out may still have changed: "12x" leaves 12 in it.
template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

const char* UsageText() {
    return "usage: squishbox [options]\n"
           "  --headless              run with no window\n"
           "  --offscreen             render with no display (screenshots in CI)\n"
           "  --scene NAME            open this scene instead of the main one\n"
           "  --data-dir DIR          keep progress in DIR\n"
           "  --pictures-dir DIR      save pictures in DIR (also SQUISHBOX_PICTURES_DIR)\n"
           "  --keep-data-dir         keep the temporary data folder of an unattended run\n"
           "  --seed N                seed every random stream\n"
           "  --fixed-dt S            run every frame as S seconds long\n"
           "  --frames N              stop after N frames\n"
           "  --script FILE           feed input from a script\n"
           "  --screenshot FRAME:PATH save the picture of FRAME as a PNG (repeatable)\n"
           "  --lang en|ru            force the language of the texts\n"
           "  --log-level LEVEL       debug, info, warning, error or off\n"
           "  --help                  show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i onto the value, so the loop's own ++i lands on the next flag. The next argument
        // is taken even when it starts with dashes: "--scene --help" asks for a scene named
        // "--help".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--offscreen") {
            o.offscreen = true;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on, so a bad flag after --help still ends in an error.
            o.help = true;
        } else if (flag == "--scene") {
            if (!value(o.scene)) break;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (flag == "--pictures-dir") {
            if (!value(o.picturesDir)) break;
        } else if (flag == "--keep-data-dir") {
            o.keepDataDir = true;
        } else if (flag == "--script") {
            if (!value(o.script)) break;
        } else if (flag == "--seed") {
            if (!value(v)) break;
            if (!Number(v, o.seed)) result.error = "--seed needs a whole number, not \"" + v + "\"";
        } else if (flag == "--fixed-dt") {
            if (!value(v)) break;
            double dt = 0;
            // Written as !(dt > 0) because from_chars can read "nan", which a test for dt <= 0
            // would let through. Exactly 1 is allowed.
            if (!Number(v, dt) || !(dt > 0) || dt > 1) {
                result.error = "--fixed-dt needs seconds between 0 and 1, not \"" + v + "\"";
            } else {
                o.fixedDt = dt;
            }
        } else if (flag == "--frames") {
            if (!value(v)) break;
            uint64_t n = 0;
            // The headless runner counts frames in an int.
            if (!Number(v, n) || n > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                result.error = "--frames needs a whole number from 0 to " +
                               std::to_string(std::numeric_limits<int>::max()) + ", not \"" + v +
                               "\"";
            } else {
                o.frames = n;
            }
        } else if (flag == "--screenshot") {
            if (!value(v)) break;
            const size_t colon = v.find(':');
            Screenshot s{};
            // Splits at the first colon, so the path may hold more of them: "30:a:b.png" is frame
            // 30 and path "a:b.png". A missing frame fails in Number, a missing path in the last
            // test.
            if (colon == std::string::npos || !Number(v.substr(0, colon), s.frame) ||
                colon + 1 == v.size()) {
                result.error = "--screenshot needs FRAME:PATH, not \"" + v + "\"";
            } else {
                s.path = v.substr(colon + 1);
                o.screenshots.push_back(s);
            }
        } else if (flag == "--lang") {
            if (!value(o.language)) break;
            // An empty value is refused too, although an empty language is what Options holds
            // without the flag.
            if (o.language != "en" && o.language != "ru") {
                result.error = "--lang is en or ru, not \"" + o.language + "\"";
            }
        } else if (flag == "--log-level") {
            if (!value(v)) break;
            if (!engine::log::ParseLevel(v, o.logLevel)) {
                result.error =
                    "--log-level is debug, info, warning, error or off, not \"" + v + "\"";
            }
        } else {
            result.error = "unknown flag \"" + flag + "\"";
        }
        // Stops the branches that set an error without a break, so a later flag cannot overwrite
        // the first message.
        if (!result.error.empty()) break;
    }
    return result;
}

}  // namespace app
