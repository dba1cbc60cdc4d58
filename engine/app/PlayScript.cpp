/*
 * Turns the text of a play file into a time-sorted list of inputs and the goals of a playthrough,
 * and writes single inputs back as lines. Each line is either a goal (end, milestone, account) or
 * a time followed by what to do. Goals and waits share one pattern form, read by ParseEventPattern
 * and tested by Matches. Parsing stops at the first bad line with an error that names the file and
 * line.
 */
#include "engine/app/PlayScript.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/content/ContentError.h"

namespace veska {

namespace {
// Takes the rest of the line. Only category and contains are set in `out`, so a milestone name
// read before stays. False when no category is left.
bool ReadPattern(std::istringstream& words, EventPattern& out) {
    std::string rest;
    std::getline(words, rest);
    EventPattern read = ParseEventPattern(std::move(rest));
    out.category = std::move(read.category);
    out.contains = std::move(read.contains);
    return !out.category.empty();
}
}  // namespace

// The category ends at the first colon or space, whichever comes first: "sound: play VO_Hello" and
// "sound play VO_Hello" both give the category "sound" and the text "play VO_Hello".
EventPattern ParseEventPattern(std::string rest) {
    EventPattern out;
    rest.erase(0, rest.find_first_not_of(" \t"));
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
    const size_t colon = rest.find(':');
    const size_t space = rest.find(' ');
    // A character that is not found gives npos, the largest value, so min picks the other one.
    // With neither, the whole text is the category and `contains` stays empty.
    const size_t end = std::min(colon, space);
    out.category = rest.substr(0, end);
    if (end != std::string::npos) {
        out.contains = rest.substr(end + 1);
        out.contains.erase(0, out.contains.find_first_not_of(" \t"));
    }
    return out;
}

// The category must be equal, while the text only has to contain the pattern, case included. An
// empty `contains` accepts any text of that category.
bool Matches(const EventPattern& pattern, const events::Event& event) {
    return event.category == pattern.category && event.text.find(pattern.contains) != std::string::npos;
}

// Collects into locals and hands them over only at the end, so after an error the caller's inputs
// and goals are unchanged.
bool ParsePlayScript(const std::string& text, const std::string& file, std::vector<PlayInput>& inputs, std::string& error, PlayGoals* goals) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::vector<PlayInput> out;
    PlayGoals found;
    while (std::getline(in, line)) {
        ++number;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream words(line);
        PlayInput input;
        // Kept with the input because sorting loses the file's order, and a wait that runs out has
        // to name its line.
        input.line = number;
        std::string what;
        // Sets the error and returns false, so that a branch can end with `return fail(...)`. A
        // message reads like "run.txt:7: expected two numbers: 3 look 1".
        const auto fail = [&](const std::string& message) {
            error = file + ":" + std::to_string(number) + ": " + message + ": " + Escape(line.substr(start));
            return false;
        };
        std::string first;
        // A second stream looks at the first word, so on an input line `words` still stands before
        // the time.
        std::istringstream peek(line);
        peek >> first;
        if (first == "end" || first == "milestone" || first == "account") {
            words >> first;
            EventPattern pattern;
            // The name is a single word ahead of the pattern: "milestone door@Panel sound: play
            // Creak" has the name "door@Panel", the category "sound" and the text "play Creak".
            if (first == "milestone" && !(words >> pattern.name)) return fail("expected a milestone name");
            if (!ReadPattern(words, pattern)) return fail("expected an event category and the text it contains");
            (first == "end" ? found.endings : first == "milestone" ? found.milestones : found.account).push_back(std::move(pattern));
            continue;
        }
        if (!(words >> input.time) || !std::isfinite(input.time) || input.time < 0.0) return fail("expected a time in seconds first");
        if (!(words >> what)) return fail("expected what to do after the time");
        const auto name = [&] { return static_cast<bool>(words >> input.name); };
        const auto two = [&] { return static_cast<bool>(words >> input.x >> input.y); };
        if (what == "press" || what == "release" || what == "tap") {
            input.kind = what == "press" ? PlayInput::Kind::Press : what == "release" ? PlayInput::Kind::Release : PlayInput::Kind::Tap;
            if (!name()) return fail("expected an action name");
        } else if (what == "key") {
            std::string state;
            if (!name() || !(words >> state) || (state != "down" && state != "up")) return fail("expected a key name and down or up");
            input.kind = state == "down" ? PlayInput::Kind::KeyDown : PlayInput::Kind::KeyUp;
        } else if (what == "axis") {
            input.kind = PlayInput::Kind::Axis;
            if (!name() || !(words >> input.x)) return fail("expected an axis name and a value");
        } else if (what == "move" || what == "look" || what == "mouse" || what == "click") {
            input.kind = what == "move" ? PlayInput::Kind::Move : what == "look" ? PlayInput::Kind::Look
                       : what == "mouse" ? PlayInput::Kind::Mouse : PlayInput::Kind::Click;
            if (!two()) return fail("expected two numbers");
        } else if (what == "open") {
            input.kind = PlayInput::Kind::Open;
            if (!name()) return fail("expected a level name");
        } else if (what == "console") {
            input.kind = PlayInput::Kind::Console;
            // The command is the rest of the line, so it may contain spaces.
            std::getline(words, input.name);
            input.name.erase(0, input.name.find_first_not_of(" \t"));
            if (input.name.empty()) return fail("expected a console command");
        } else if (what == "wait") {
            input.kind = PlayInput::Kind::Wait;
            EventPattern pattern;
            if (!(words >> input.x) || !std::isfinite(input.x) || input.x <= 0.f || !ReadPattern(words, pattern))
                return fail("expected the longest wait in seconds and an event category and the text it contains");
            // x holds the longest wait and the name holds the pattern as text, which the feeder
            // parses again. A pattern without text is stored as the bare category, with no colon.
            input.name = pattern.contains.empty() ? pattern.category : pattern.category + ": " + pattern.contains;
        } else if (what == "picture") {
            input.kind = PlayInput::Kind::Picture;
            if (!name()) return fail("expected a picture name");
        } else {
            return fail("unknown input " + Quote(what) + " (press, release, tap, key, axis, move, look, mouse, click, open, console, wait, picture)");
        }
        std::string extra;
        // Console and wait have already taken the whole rest of the line; for the others a
        // leftover word is an error.
        if (input.kind != PlayInput::Kind::Console && input.kind != PlayInput::Kind::Wait && (words >> extra)) return fail("unexpected " + Quote(extra));
        if (!std::isfinite(input.x) || !std::isfinite(input.y)) return fail("expected finite numbers");
        out.push_back(std::move(input));
    }
    // Lines may stand in any order in the file. The sort is stable, so inputs with the same time
    // keep their file order, such as a press written before its release.
    std::stable_sort(out.begin(), out.end(), [](const PlayInput& a, const PlayInput& b) { return a.time < b.time; });
    inputs = std::move(out);
    if (goals) *goals = std::move(found);
    return true;
}

// Writes a line that ParsePlayScript can read again. Numbers get 9 digits for x and y and 17 for
// the time, enough for a float and a double to come back unchanged. The line number is not
// written.
std::string FormatPlayInput(const PlayInput& input) {
    const char* name = input.name.c_str();
    std::string what;
    switch (input.kind) {
        case PlayInput::Kind::Press: what = Printf("press %s", name); break;
        case PlayInput::Kind::Release: what = Printf("release %s", name); break;
        case PlayInput::Kind::Tap: what = Printf("tap %s", name); break;
        case PlayInput::Kind::KeyDown: what = Printf("key %s down", name); break;
        case PlayInput::Kind::KeyUp: what = Printf("key %s up", name); break;
        case PlayInput::Kind::Axis: what = Printf("axis %s %.9g", name, double(input.x)); break;
        case PlayInput::Kind::Move: what = Printf("move %.9g %.9g", double(input.x), double(input.y)); break;
        case PlayInput::Kind::Look: what = Printf("look %.9g %.9g", double(input.x), double(input.y)); break;
        case PlayInput::Kind::Mouse: what = Printf("mouse %.9g %.9g", double(input.x), double(input.y)); break;
        case PlayInput::Kind::Click: what = Printf("click %.9g %.9g", double(input.x), double(input.y)); break;
        case PlayInput::Kind::Open: what = Printf("open %s", name); break;
        case PlayInput::Kind::Console: what = Printf("console %s", name); break;
        case PlayInput::Kind::Wait: what = Printf("wait %.9g %s", double(input.x), name); break;
        case PlayInput::Kind::Picture: what = Printf("picture %s", name); break;
    }
    return Printf("%.17g ", input.time) + what;
}

bool ReadPlayScript(const std::string& path, std::vector<PlayInput>& inputs, std::string& error, PlayGoals* goals) {
    std::string text;
    if (!ReadContentFile(path, text, error)) return false;
    // The path is passed on as the file name that starts each parse error.
    return ParsePlayScript(text, path, inputs, error, goals);
}

}  // namespace veska
