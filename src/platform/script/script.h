#pragma once
// Play scripts: the parsed form of the line-based language that drives the game as a finger
// would (docs/script.md describes it). Parsing reads the whole text first and reports every
// malformed line with its number, so a faulty script never starts.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace sh::script {

// Where a pointer line acts: a world point, a named object's position, or where the pointer is.
struct Place {
    enum class Kind { Pointer, Point, Object } kind = Kind::Pointer;
    Vec2 point;
    std::string object;
};

struct Condition {
    enum class Kind {
        Log,
        NoLog,
        Scene,
        Active,
        Inactive,
        Key,
        NoKey,
        Sound,
        NoSound,
        Highlight
    } kind = Kind::Log;
    std::string text;   // log line, scene, object, key or sound name; "" for `no sound` alone
    int32_t value = 0;  // Key only
};

struct Press {
    Place at;
};
struct Move {
    Place to;
    int frames = 1;
};
struct Release {};
struct Tap {
    Place at;
};
struct Drag {
    std::string object;
    std::vector<Place> path;  // the pointer passes through these in turn
    int frames = 30;
    bool hold = false;  // keep the pointer down at the end
};
struct Back {};
// A key of the keyboard (or a pad); with a condition, pressed every second frame until it holds.
struct KeyPress {
    Key key = Key::Act;
    bool repeat = false;
    Condition until;
    double timeout = 10;  // seconds
};
struct WaitFrames {
    int frames = 0;
};
struct WaitSeconds {
    double seconds = 0;
};
struct WaitUntil {
    Condition condition;
    double timeout = 10;  // seconds
};
struct Expect {
    Condition condition;
};
struct Screenshot {
    std::string path;
};

using Step = std::variant<Press, Move, Release, Tap, Drag, Back, KeyPress, WaitFrames, WaitSeconds,
                          WaitUntil, Expect, Screenshot>;

struct Line {
    int number = 0;    // from 1
    std::string text;  // as written, without the comment
    Step step;
};

struct Script {
    std::string file;
    std::vector<Line> lines;
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct ParseResult {
    Script script;
    std::vector<ParseError> errors;  // empty when the script can run
};

ParseResult parse(const std::string& text, const std::string& fileName);
// Reads and parses a file; an unreadable file is one error at line 0.
ParseResult parseFile(const std::string& path);

}  // namespace sh::script
