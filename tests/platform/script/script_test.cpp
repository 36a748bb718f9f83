/*
 * Checks how script text becomes typed steps, and how text that can't be read is reported. No
 * engine or player takes part: parse and parseFile return a result with the lines and the errors,
 * and the tests look into both. Each step is a variant, so std::get also checks its kind and
 * throws if the parser chose another. Malformed lines don't stop the parser, which lets one text
 * carry many faults.
 */
#include "platform/script/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace sh::script {
namespace {

TEST(Script, ReadsEveryKindOfLine) {
    const ParseResult r = parse(R"script(# a whole-line comment

press at 1.5, -2          # a trailing comment
press on playButton
press
move to (0, 1) over 10 frames
move to "Sprite (1)"
release
tap exitButton
tap at 0,0
drag cup onto cup_a over 20 frames
drag tool2 along 0,0 1,1 "mirror" over 40 frames hold
drag waste to -3, 1
back
wait 3 frames
wait 1.5s
wait 2 seconds
wait until log "items placed" within 20s
wait until scene Bedroom
expect log "say \"hi\""
expect no log "error"
expect scene MainMenu
expect active dustbin
expect inactive nextButton
expect key GameSound = 1
expect key ConsentSet 0
expect no key PrivacyCheck
screenshot shots/menu.png
wait until sound pick3 within 2s
expect no sound "voice/en/great"
expect no sound
wait until no sound within 1s
)script",
                                "t.play");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front().line << ": " << r.errors.front().message;
    const auto& lines = r.script.lines;
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0].number, 3);
    // The stored text is without the trailing comment and the spaces before it, which keeps
    // messages that quote a line short.
    EXPECT_EQ(lines[0].text, "press at 1.5, -2");

    const auto& press = std::get<Press>(lines[0].step);
    EXPECT_EQ(press.at.kind, Place::Kind::Point);
    EXPECT_EQ(press.at.point, (Vec2{1.5f, -2}));
    EXPECT_EQ(std::get<Press>(lines[1].step).at.object, "playButton");
    // A press without a place stays where the pointer is, and so has a kind of its own.
    EXPECT_EQ(std::get<Press>(lines[2].step).at.kind, Place::Kind::Pointer);
    // This line writes its point in parentheses, the first one without; both forms are accepted.
    EXPECT_EQ(std::get<Move>(lines[3].step).frames, 10);
    EXPECT_EQ(std::get<Move>(lines[4].step).to.object, "Sprite (1)");

    // The dragged object is kept apart from the path, which holds just the places to go to: one
    // for "onto", and three for the "along" line below, where points and names are mixed.
    const auto& onto = std::get<Drag>(lines[8].step);
    EXPECT_EQ(onto.object, "cup");
    ASSERT_EQ(onto.path.size(), 1u);
    EXPECT_EQ(onto.path[0].object, "cup_a");
    EXPECT_EQ(onto.frames, 20);
    EXPECT_FALSE(onto.hold);
    const auto& along = std::get<Drag>(lines[9].step);
    ASSERT_EQ(along.path.size(), 3u);
    EXPECT_EQ(along.path[1].point, (Vec2{1, 1}));
    EXPECT_EQ(along.path[2].object, "mirror");
    EXPECT_TRUE(along.hold);
    EXPECT_EQ(std::get<Drag>(lines[10].step).frames, 30) << "the default";

    EXPECT_EQ(std::get<WaitFrames>(lines[12].step).frames, 3);
    // The unit picks the type of step: "frames" gave WaitFrames above, while "s" and "seconds"
    // both give WaitSeconds.
    EXPECT_DOUBLE_EQ(std::get<WaitSeconds>(lines[13].step).seconds, 1.5);
    EXPECT_DOUBLE_EQ(std::get<WaitSeconds>(lines[14].step).seconds, 2);
    const auto& until = std::get<WaitUntil>(lines[15].step);
    EXPECT_EQ(until.condition.text, "items placed");
    EXPECT_DOUBLE_EQ(until.timeout, 20);
    EXPECT_DOUBLE_EQ(std::get<WaitUntil>(lines[16].step).timeout, 10) << "the default";
    // The script has backslashes before the inner quotes, as the raw string passes them on
    // untouched. The parser removes them.
    EXPECT_EQ(std::get<Expect>(lines[17].step).condition.text, "say \"hi\"");
    EXPECT_EQ(std::get<Expect>(lines[18].step).condition.kind, Condition::Kind::NoLog);
    const auto& key = std::get<Expect>(lines[22].step).condition;
    EXPECT_EQ(key.kind, Condition::Kind::Key);
    EXPECT_EQ(key.value, 1);
    // This line has no "=" between name and value, which is allowed.
    EXPECT_EQ(std::get<Expect>(lines[23].step).condition.value, 0);
    EXPECT_EQ(std::get<Expect>(lines[24].step).condition.kind, Condition::Kind::NoKey);
    EXPECT_EQ(std::get<Screenshot>(lines[25].step).path, "shots/menu.png");
    const auto& sound = std::get<WaitUntil>(lines[26].step);
    EXPECT_EQ(sound.condition.kind, Condition::Kind::Sound);
    EXPECT_EQ(sound.condition.text, "pick3");
    EXPECT_DOUBLE_EQ(sound.timeout, 2);
    EXPECT_EQ(std::get<Expect>(lines[27].step).condition.kind, Condition::Kind::NoSound);
    EXPECT_EQ(std::get<Expect>(lines[27].step).condition.text, "voice/en/great");
    EXPECT_EQ(std::get<Expect>(lines[28].step).condition.text, "") << "no sound at all";
    const auto& silence = std::get<WaitUntil>(lines[29].step);
    EXPECT_EQ(silence.condition.text, "");
    // The word "within" after a bare "no sound" starts the time-out and isn't taken for the name
    // of a sound.
    EXPECT_DOUBLE_EQ(silence.timeout, 1);
}

TEST(Script, KeysArePressedOnceOrUntilAConditionHolds) {
    const ParseResult r = parse(
        "key right\nkey space\nkey enter\nkey other\n"
        "key down until highlight pillow within 30s\n",
        "k.play");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front().message;
    // Returns a copy of the step. A line that isn't a key press makes std::get throw, which fails
    // the test.
    const auto key = [&](size_t i) { return std::get<KeyPress>(r.script.lines[i].step); };
    EXPECT_EQ(key(0).key, Key::Right);
    EXPECT_FALSE(key(0).repeat);
    EXPECT_EQ(key(1).key, Key::Act);
    // Space and enter give the same key, so a script can't tell the game which of the two was
    // pressed.
    EXPECT_EQ(key(2).key, Key::Act);
    EXPECT_EQ(key(3).key, Key::Other);
    EXPECT_EQ(key(4).key, Key::Down);
    // The word "until" sets repeat and fills in the condition and the time-out; a plain key line
    // leaves repeat false.
    EXPECT_TRUE(key(4).repeat);
    EXPECT_EQ(key(4).until.kind, Condition::Kind::Highlight);
    EXPECT_EQ(key(4).until.text, "pillow");
    EXPECT_EQ(key(4).timeout, 30);
}

// Each case is one line of a single script, and its message needs to contain just the given part,
// so the rest of the wording may change freely.
TEST(Script, EveryMalformedLineIsReportedWithItsNumber) {
    struct Case {
        const char* line;
        const char* says;  // part of the message
    } cases[] = {
        {"presss at 1, 2", "'presss' is not a command"},
        {"press at 1", "expected ',' between x and y"},
        {"tap", "expected an object name or a point"},
        {"move to 1, 2 over 0 frames", "at least 1"},
        {"move to 1, 2 over 3", "expected 'frames'"},
        {"drag cup", "expected 'onto', 'to' or 'along'"},
        {"drag cup onto", "expected an object name"},
        {"wait", "expected a time"},
        {"wait 2", "unit"},
        {"wait -1s", "cannot be negative"},
        {"wait 2.5 frames", "whole number"},
        {"wait until log \"x\" within 0s", "above 0"},
        {"wait until sunrise", "expected log, no log, sound"},
        {"expect key GameSound = on", "whole-number value"},
        {"expect no scene X", "expected 'log', 'key' or 'sound'"},
        {"expect sound", "expected a sound name"},
        {"expect log \"unclosed", "not closed"},
        {"release now", "unexpected 'now'"},
        {"key", "expected a key"},
        {"key escape", "'escape' is not a key"},
        {"key left until", "expected log, no log, sound"},
        {"screenshot", "expected the file"},
        // Numbers beyond int, and nan or inf, must be refused before any conversion.
        {"wait 1e300 frames", "whole number"},
        {"move to 1, 2 over 1e300 frames", "whole number"},
        {"expect key GameSound = 1e300", "whole number"},
        {"wait nan s", "expected a time"},
        {"wait until log \"x\" within infs", "expected the time-out"},
        {"tap at nan, 1", "expected a point"},
        {"drag cup along 1, 2", "'along' needs two places or more"},
        {"drag cup along plate over 10 frames", "'along' needs two places or more"},
    };
    std::string text = "wait 1 frame\n";
    for (const auto& c : cases) text += std::string(c.line) + "\n";
    const ParseResult r = parse(text, "bad.play");
    size_t next = 0;
    // Walks cases and errors side by side; next moves forward and doesn't return, so the errors
    // have to come in line order.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int line = int(i) + 2;
        while (next < r.errors.size() && r.errors[next].line < line) ++next;
        // Has to stand before the two checks below, as it leaves the test when the errors run out
        // and so keeps the index in range.
        ASSERT_LT(next, r.errors.size()) << cases[i].line;
        EXPECT_EQ(r.errors[next].line, line) << cases[i].line;
        EXPECT_NE(r.errors[next].message.find(cases[i].says), std::string::npos)
            << cases[i].line << " -> " << r.errors[next].message;
    }
    // Together with the loop this shows one error per bad line and none for the valid one. A line
    // that gave two errors would pass the loop but fail here.
    EXPECT_EQ(r.errors.size(), std::size(cases));
    ASSERT_FALSE(r.script.lines.empty());
    EXPECT_EQ(r.script.lines.front().number, 1);
}

TEST(Script, AScriptFileWithoutLinesIsRefused) {
    // The process id in the name keeps test runs at the same time from writing to each other's
    // file.
    const std::string path = testing::TempDir() + "empty-" + std::to_string(getpid()) + ".play";
    for (const char* text : {"", "\n# only a comment\n  \n"}) {
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // written and the file closed before parseFile opens it. Opening it again in the second
        // round empties it first.
        std::ofstream(path) << text;
        const ParseResult r = parseFile(path);
        ASSERT_EQ(r.errors.size(), 1u) << text;
        EXPECT_EQ(r.errors[0].message, "the script has no lines to play");
    }
    std::remove(path.c_str());
}

TEST(Script, HugeWordsAreCutShortInMessages) {
    // The second line is malformed as well, to show that the parser carries on after the huge
    // word.
    const ParseResult r = parse(std::string(100000, 'x') + "\ntap a b\n", "long.play");
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_LT(r.errors[0].message.size(), 200u);
    EXPECT_NE(r.errors[0].message.find("… (100000 characters)' is not a command"),
              std::string::npos);
}

TEST(Script, UnreadableFileOrAFolderIsAnError) {
    // The two paths can fail at different steps: the first file can't be opened, whereas Linux
    // lets a folder be opened for reading and refuses the read itself.
    for (const char* path : {"/nonexistent/x.play", "/tmp"}) {
        const ParseResult r = parseFile(path);
        ASSERT_EQ(r.errors.size(), 1u) << path;
        // Script lines count from 1, so 0 marks an error of the file as a whole.
        EXPECT_EQ(r.errors[0].line, 0) << path;
    }
}

}  // namespace
}  // namespace sh::script
