/*
 * Turns script text into typed steps, one line at a time. tokenize drops the comment and splits a
 * line, and step reads the verb and takes its arguments from a Cursor that moves forward through
 * the tokens. Readers throw a Fault when the next token does not fit; parse catches it and records
 * it with the line's number, so one pass gathers the faults of the whole script. Each command ends
 * with finish(), which makes leftover words an error. parseFile adds the reading of the file and
 * refuses one with nothing to play.
 */
#include "platform/script/script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/engine/float_text.h"
#include "platform/engine/short_text.h"

namespace sh::script {

namespace {

// Word is bare and Text was quoted. The difference matters later: keywords and numbers are taken
// from a Word alone, while names may be either.
struct Token {
    enum class Kind { Word, Text, Comma, Open, Close } kind;
    std::string text;
};

// A fault in one line; caught per line so that every faulty line is reported.
struct Fault {
    std::string message;
};

// Splits a line into tokens; "#" outside quotes starts a comment. `kept` is the line without it.
std::vector<Token> tokenize(const std::string& line, std::string& kept) {
    std::vector<Token> out;
    size_t i = 0;
    size_t end = line.size();
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#') {
            end = i;
            break;
        }
        // getline splits at '\n' alone, so a line that ends in "\r\n" still carries its '\r' here,
        // and it has to count as space.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == ',' || c == '(' || c == ')') {
            out.push_back({c == ','   ? Token::Kind::Comma
                           : c == '(' ? Token::Kind::Open
                                      : Token::Kind::Close,
                           std::string(1, c)});
            ++i;
        } else if (c == '"') {
            std::string text;
            ++i;
            for (;;) {
                if (i >= line.size()) throw Fault{"a quoted text is not closed"};
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                text += line[i++];
            }
            ++i;
            out.push_back({Token::Kind::Text, std::move(text)});
        } else {
            // A word ends at '#' or a quote even without a space before it, so door#2 reads as
            // door and a comment; such a name needs quotes.
            const size_t start = i;
            while (i < line.size() &&
                   std::string_view(" \t\r,()\"#").find(line[i]) == std::string_view::npos)
                ++i;
            out.push_back({Token::Kind::Word, line.substr(start, i - start)});
        }
    }
    kept = line.substr(0, end);
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t' || kept.back() == '\r'))
        kept.pop_back();
    const size_t first = kept.find_first_not_of(" \t");
    kept = first == std::string::npos ? std::string() : kept.substr(first);
    return out;
}

std::optional<double> toNumber(std::string_view s) {
    double v = 0;
    // "nan" and "inf" parse too, but no place, time or count can be either.
    if (!sh::parseDouble(s, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Reads the tokens of one line from left to right. It holds a reference, so the vector must
// outlive it; a copy has its own position, which makes looking ahead cheap.
class Cursor {
  public:
    explicit Cursor(const std::vector<Token>& tokens) : t_(tokens) {}

    bool atEnd() const { return i_ >= t_.size(); }
    // Consumes the keyword when it comes next.
    bool keyword(std::string_view w) {
        // Quoted text does not match, so quotes keep a name from being read as a keyword: in a
        // drag along several places, "hold" in quotes is one more place.
        if (atEnd() || t_[i_].kind != Token::Kind::Word || t_[i_].text != w) return false;
        ++i_;
        return true;
    }
    // Checks nothing about the token, so use it after ahead(), or on a copy.
    void skip() {
        if (!atEnd()) ++i_;
    }
    bool ahead(std::string_view w) const {
        return !atEnd() && t_[i_].kind == Token::Kind::Word && t_[i_].text == w;
    }
    // A word or a quoted text.
    std::string name(std::string_view what) {
        // Takes a single token, so a name with spaces in it has to be quoted.
        if (atEnd() || (t_[i_].kind != Token::Kind::Word && t_[i_].kind != Token::Kind::Text))
            throw Fault{"expected " + std::string(what) + found()};
        return t_[i_++].text;
    }
    // Moves on only when it succeeds, so that found() can name the token that did not fit.
    double number(std::string_view what) {
        if (!atEnd() && t_[i_].kind == Token::Kind::Word)
            if (const auto v = toNumber(t_[i_].text)) {
                ++i_;
                return *v;
            }
        throw Fault{"expected " + std::string(what) + found()};
    }
    int count(std::string_view what, int least) {
        const double v = number(what);
        // Range first: converting a number beyond int is undefined.
        if (v < least || v > 1e7 || v != std::floor(v))
            throw Fault{std::string(what) + " must be a whole number of at least " +
                        std::to_string(least)};
        return int(v);
    }
    // "1.5s", "1.5 s", "2 seconds".
    double seconds(std::string_view what) {
        if (!atEnd() && t_[i_].kind == Token::Kind::Word) {
            const std::string& w = t_[i_].text;
            // Handles the unit joined to the number: "1.5s" loses its s and gives 1.5. "2 seconds"
            // fails this test, as "2" does not end in s, and goes on to the number and keyword
            // reads below. A word such as "frames" is no number without its s and falls through to
            // the fault there.
            if (w.size() > 1 && w.back() == 's')
                if (const auto v = toNumber(std::string_view(w).substr(0, w.size() - 1))) {
                    if (*v < 0) throw Fault{std::string(what) + " cannot be negative"};
                    ++i_;
                    return *v;
                }
        }
        const double v = number(what);
        if (v < 0) throw Fault{std::string(what) + " cannot be negative"};
        if (!keyword("s") && !keyword("seconds") && !keyword("second"))
            throw Fault{"a time needs its unit, as in 2s or 2 seconds" + found()};
        return v;
    }
    // A point is told from a name by a number with a comma after it, so `12` alone is an object's
    // name and `12, 3` is a point. Nothing is consumed.
    bool pointAhead() const {
        size_t j = i_;
        if (j < t_.size() && t_[j].kind == Token::Kind::Open) ++j;
        return j + 1 < t_.size() && t_[j].kind == Token::Kind::Word && toNumber(t_[j].text) &&
               t_[j + 1].kind == Token::Kind::Comma;
    }
    Vec2 point() {
        // The parentheses are optional, but one that opens must close. Without an opening one, a
        // ')' stays unread and is left for the caller to refuse.
        const bool open = !atEnd() && t_[i_].kind == Token::Kind::Open;
        if (open) ++i_;
        const double x = number("a point like 1.5, -2");
        if (atEnd() || t_[i_].kind != Token::Kind::Comma)
            throw Fault{"expected ',' between x and y"};
        ++i_;
        const double y = number("the y of the point");
        if (open) {
            if (atEnd() || t_[i_].kind != Token::Kind::Close)
                throw Fault{"expected ')' after the point"};
            ++i_;
        }
        return {float(x), float(y)};
    }
    // The comma belongs to the point and does not separate places: `along 1, 2 3, 4` gives (1, 2)
    // and (3, 4).
    Place place() {
        Place p;
        if (pointAhead()) {
            p.kind = Place::Kind::Point;
            p.point = point();
        } else {
            p.kind = Place::Kind::Object;
            p.object = name("an object name or a point like 1.5, -2");
        }
        return p;
    }
    void finish() {
        if (!atEnd())
            throw Fault{"unexpected '" + shortText(t_[i_].text) + "' at the end of the line"};
    }
    std::string found() const {
        return atEnd() ? ", found the end of the line" : ", found '" + shortText(t_[i_].text) + "'";
    }

  private:
    const std::vector<Token>& t_;
    size_t i_ = 0;
};

// Reads one condition and stops behind it, so the caller can go on to "within" or finish(). The
// "no" forms come first because their second word decides the kind.
Condition condition(Cursor& c) {
    Condition k;
    if (c.keyword("no")) {
        if (c.keyword("log")) {
            k.kind = Condition::Kind::NoLog;
            k.text = c.name("the log line, in quotes");
        } else if (c.keyword("key")) {
            k.kind = Condition::Kind::NoKey;
            k.text = c.name("a settings key");
        } else if (c.keyword("sound")) {
            k.kind = Condition::Kind::NoSound;
            // Alone it means no sound at all.
            if (!c.atEnd() && !c.ahead("within")) k.text = c.name("a sound name");
        } else {
            throw Fault{"expected 'log', 'key' or 'sound' after 'no'" + c.found()};
        }
    } else if (c.keyword("log")) {
        k.kind = Condition::Kind::Log;
        k.text = c.name("the log line, in quotes");
    } else if (c.keyword("sound")) {
        k.kind = Condition::Kind::Sound;
        k.text = c.name("a sound name");
    } else if (c.keyword("scene")) {
        k.kind = Condition::Kind::Scene;
        k.text = c.name("a scene name");
    } else if (c.keyword("active")) {
        k.kind = Condition::Kind::Active;
        k.text = c.name("an object name");
    } else if (c.keyword("highlight")) {
        k.kind = Condition::Kind::Highlight;
        k.text = c.name("an object name");
    } else if (c.keyword("inactive")) {
        k.kind = Condition::Kind::Inactive;
        k.text = c.name("an object name");
    } else if (c.keyword("key")) {
        k.kind = Condition::Kind::Key;
        k.text = c.name("a settings key");
        // The "=" may be left out, but when written it needs spaces: `coins = 3` and `coins 3` are
        // the same, while `coins=3` is one word, taken whole as the key's name, and the value is
        // then missing.
        c.keyword("=");
        const double v = c.number("the key's whole-number value");
        // The range is tested before the cast, since converting a double that does not fit into
        // int32_t is undefined.
        if (v < INT32_MIN || v > INT32_MAX || v != std::floor(v))
            throw Fault{"a settings value is a whole number"};
        k.value = int32_t(v);
    } else {
        throw Fault{
            "expected log, no log, sound, no sound, scene, active, inactive, highlight, key or "
            "no key" +
            c.found()};
    }
    return k;
}

// "at POINT", "on NAME", or a bare point or name.
Place target(Cursor& c) {
    // "at" insists on a point and "on" on a name. A bare place is judged by its look, so both `tap
    // 12` and `tap on 12` mean the object called 12.
    if (c.keyword("at")) return {Place::Kind::Point, c.point(), {}};
    if (c.keyword("on")) return {Place::Kind::Object, {}, c.name("an object name")};
    return c.place();
}

int overFrames(Cursor& c, int fallback) {
    if (!c.keyword("over")) return fallback;
    // At least 1, because the player divides by this count to place the pointer along its path.
    const int n = c.count("the number of frames", 1);
    if (!c.keyword("frames") && !c.keyword("frame"))
        throw Fault{"expected 'frames' after 'over " + std::to_string(n) + "'"};
    return n;
}

Step step(Cursor& c) {
    const std::string verb = c.name("a command");
    if (verb == "press") {
        Press p;
        // With nothing after it, the press keeps the place that Press starts with.
        if (!c.atEnd()) p.at = target(c);
        c.finish();
        return p;
    }
    if (verb == "tap") {
        Tap t{target(c)};
        c.finish();
        return t;
    }
    if (verb == "move") {
        Move m;
        c.keyword("to");
        m.to = c.place();
        // Without "over" the pointer gets there in a single frame.
        m.frames = overFrames(c, 1);
        c.finish();
        return m;
    }
    if (verb == "release" || verb == "back") {
        c.finish();
        if (verb == "back") return Back{};
        return Release{};
    }
    if (verb == "key") {
        KeyPress k;
        const std::string which = c.name("a key: left, right, up, down, enter, space or other");
        if (which == "left")
            k.key = Key::Left;
        else if (which == "right")
            k.key = Key::Right;
        else if (which == "up")
            k.key = Key::Up;
        else if (which == "down")
            k.key = Key::Down;
        else if (which == "enter" || which == "space")
            k.key = Key::Act;
        else if (which == "other")
            k.key = Key::Other;
        else
            throw Fault{"'" + shortText(which) +
                        "' is not a key (left, right, up, down, enter, space, other)"};
        // Without "until" the key is pressed once. With it the player repeats the press, and the
        // time-out keeps its default unless "within" follows.
        if (c.keyword("until")) {
            k.repeat = true;
            k.until = condition(c);
            if (c.keyword("within")) {
                k.timeout = c.seconds("the time-out");
                // With 0 the player would test the condition once and give up without a single
                // press.
                if (k.timeout <= 0) throw Fault{"the time-out must be above 0"};
            }
        }
        c.finish();
        return k;
    }
    if (verb == "drag") {
        Drag d;
        d.object = c.name("the name of the object to drag");
        if (c.keyword("along")) {
            // Reads one place before it looks for "over" or "hold", so a missing place is reported
            // as such or, if one of those words comes first, taken as a name.
            do d.path.push_back(c.place());
            while (!c.atEnd() && !c.ahead("over") && !c.ahead("hold"));
            if (d.path.size() < 2)
                throw Fault{"'along' needs two places or more; to one place, drag onto it"};
        } else if (c.keyword("onto") || c.keyword("to")) {
            d.path.push_back(c.place());
        } else {
            throw Fault{"expected 'onto', 'to' or 'along' after the object" + c.found()};
        }
        d.frames = overFrames(c, 30);
        // "hold" has to come last: `hold over 10 frames` leaves "over" unread, and finish()
        // refuses it.
        d.hold = c.keyword("hold");
        c.finish();
        return d;
    }
    if (verb == "wait") {
        if (c.keyword("until")) {
            WaitUntil w;
            w.condition = condition(c);
            if (c.keyword("within")) {
                w.timeout = c.seconds("the time-out");
                // With 0 the wait would fail in its first call unless the condition already held,
                // which makes it no more than an expect.
                if (w.timeout <= 0) throw Fault{"the time-out must be above 0"};
            }
            c.finish();
            return w;
        }
        // A copy steps over the number to see the unit: `wait 3 frames` counts frames, and `wait 3
        // s` goes on to the seconds below. c itself has not moved, so either branch reads the
        // number from the start.
        Cursor probe = c;
        probe.skip();
        if (probe.ahead("frames") || probe.ahead("frame")) {
            const int n = c.count("the number of frames", 0);
            // Steps over "frames" or "frame", which the probe has already seen there.
            c.skip();
            c.finish();
            return WaitFrames{n};
        }
        WaitSeconds w{c.seconds("a time like 2s, or a number of frames")};
        c.finish();
        return w;
    }
    if (verb == "expect") {
        Expect e{condition(c)};
        c.finish();
        return e;
    }
    if (verb == "screenshot") {
        Screenshot s{c.name("the file to write, like shots/menu.png")};
        c.finish();
        return s;
    }
    throw Fault{"'" + shortText(verb) +
                "' is not a command (press, move, release, tap, drag, back, key, wait, expect, "
                "screenshot)"};
}

}  // namespace

ParseResult parse(const std::string& text, const std::string& fileName) {
    ParseResult r;
    r.script.file = fileName;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank lines and comments are counted too, so the numbers match those of the text itself.
        ++number;
        try {
            std::string kept;
            const std::vector<Token> tokens = tokenize(raw, kept);
            if (tokens.empty()) continue;
            Cursor c(tokens);
            // A line that throws never gets here whole, so it is not added. The script can
            // therefore hold the good lines of a faulty text, and the caller must look at errors
            // before playing it.
            r.script.lines.push_back({number, kept, step(c)});
        } catch (const Fault& f) {
            r.errors.push_back({number, f.message});
        }
    }
    return r;
}

ParseResult parseFile(const std::string& path) {
    // A folder opens like a file and reads as nothing: it would pass as an empty script.
    std::error_code ec;
    std::ifstream in;
    // The overload with ec gives false instead of throwing, so a missing file ends in the same
    // error as a folder.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open() || !in) {
        ParseResult r;
        r.script.file = path;
        r.errors.push_back({0, "cannot read the script"});
        return r;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit of `text`, but str() still gives "", and
    // the check after parse reports it.
    text << in.rdbuf();
    ParseResult r = parse(text.str(), path);
    // A script file without a line to play would pass having checked nothing.
    if (r.errors.empty() && r.script.lines.empty())
        r.errors.push_back({0, "the script has no lines to play"});
    return r;
}

}  // namespace sh::script
