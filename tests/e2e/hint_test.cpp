// A child who stops in any room, at any stage, is shown the next move by the hint hand; a touch
// sends the hand away at once and it comes back only after another quiet spell. Each case plays a
// room up to a stage through the whole-room scripts, then idles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/exit_dialog.h"
#include "game_run.h"

namespace {

struct Partial {
    std::string script;  // tests/e2e/scripts/<script>.play, played up to and with the line
    std::string until;   // that contains this text
};

struct HintCase {
    const char* name;
    const char* scene;
    std::vector<std::string> played;  // whole stage scripts first
    std::vector<Partial> partial;     // then the opening of the next stage
    std::string hint;                 // the object the hand shows
    friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }
};

std::string upTo(const Partial& p) {
    const std::string text = e2e::readScript(p.script + ".play");
    const size_t at = text.find(p.until);
    EXPECT_NE(at, std::string::npos) << p.script << " has no line with " << p.until;
    return text.substr(0, text.find('\n', at) + 1);
}

class Hint : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hint, ShowsTheStagesNextMoveAndGoesAtATouch) {
    const HintCase& c = GetParam();
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(listed);
    ASSERT_TRUE(engine.loadSceneNow(c.scene));

    std::string stage;
    for (const auto& s : c.played) stage += e2e::readScript(s + ".play");
    for (const auto& p : c.partial) stage += upTo(p);
    ASSERT_TRUE(e2e::playScript(engine, stage, std::string(c.name) + " stage"));

    const sh::ObjectRef shown = engine.find(c.hint);
    ASSERT_TRUE(shown) << c.hint;
    const sh::Vec3 before = shown.position();
    const std::string line = "\"hint: " + c.hint + "\"";
    const std::string idle =
        "tap at 2.5, 3.5\n"  // the child's last touch
        "wait 5.5s\n"
        "expect inactive hintHand\n"  // not before the child has been still a while
        "wait until log " +
        line +
        " within 2s\n"
        "wait 1s\n"
        "expect active hintHand\n"
        "press at 2.5, 3.5\n"  // a touch anywhere
        "expect inactive hintHand\n"
        "release\n"
        "wait 5.5s\n"
        "expect inactive hintHand\n"
        "wait until log " +
        line +
        " within 2s\n"
        "expect active hintHand\n";
    EXPECT_TRUE(e2e::playScript(engine, idle, std::string(c.name) + " idle"));
    // The hand shows the move; it never makes it.
    EXPECT_EQ(shown.position(), before);
    for (const auto& l : engine.log().lines()) EXPECT_NE(l.level, sh::LogLevel::Error) << l.text;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoomsStages, Hint,
    ::testing::Values(
        HintCase{"BedroomTidyUp", "Bedroom", {}, {}, "pillow"},
        HintCase{"BedroomTaskButtons", "Bedroom", {"bedroom_tidy"}, {}, "floor_button"},
        HintCase{"BedroomWaste",
                 "Bedroom",
                 {"bedroom_tidy"},
                 {{"bedroom_floor", "wait 3.5s"}},
                 "waste_apple"},
        HintCase{"BedroomVacuum",
                 "Bedroom",
                 {"bedroom_tidy"},
                 {{"bedroom_floor", "the cleaner slides in"}},
                 "vacuum"},
        HintCase{"BedroomSpray",
                 "Bedroom",
                 {"bedroom_tidy"},
                 {{"bedroom_mirror", "wait 3.5s"}},
                 "tool1"},
        HintCase{
            "BedroomTowel", "Bedroom", {"bedroom_tidy"}, {{"bedroom_mirror", "wait 2s"}}, "tool2"},
        HintCase{"BedroomNext",
                 "Bedroom",
                 {"bedroom_tidy", "bedroom_floor", "bedroom_mirror"},
                 {},
                 "next"},
        HintCase{"KitchenTaskButtons", "Kitchen", {"kitchen_start"}, {}, "fridge-button"},
        HintCase{"KitchenFridge",
                 "Kitchen",
                 {"kitchen_start"},
                 {{"kitchen_fridge", "wait 3.5s"}},
                 "milk"},
        HintCase{
            "KitchenShelf", "Kitchen", {"kitchen_start"}, {{"kitchen_shelf", "wait 2.5s"}}, "pot"},
        HintCase{
            "KitchenSink", "Kitchen", {"kitchen_start"}, {{"kitchen_sink", "wait 3.5s"}}, "bowl1"},
        HintCase{"LivingTaskButtons", "Living", {"living_start"}, {}, "sofa-button"},
        HintCase{"LivingSofa", "Living", {"living_start"}, {{"living_sofa", "wait 3.5s"}}, "teddy"},
        HintCase{"LivingTv", "Living", {"living_start"}, {{"living_tv", "wait 2.5s"}}, "disc1"},
        HintCase{"LivingWindow",
                 "Living",
                 {"living_start"},
                 {{"living_window", "wait 3.5s"}},
                 "Cleaner-spray"},
        HintCase{"StudyTaskButtons", "Study", {"study_start"}, {}, "table-button"},
        HintCase{"StudyTable", "Study", {"study_start"}, {{"study_table", "wait 3.5s"}}, "pencil1"},
        HintCase{
            "StudyWardrobe", "Study", {"study_start"}, {{"study_wardrobe", "wait 3.5s"}}, "book1"},
        HintCase{
            "StudyFloor", "Study", {"study_start"}, {{"study_floor", "wait 3.5s"}}, "waste_apple"}),
    [](const auto& p) { return std::string(p.param.name); });

// The exit dialog is the grown-up's moment: no hand over it, however long it stays.
TEST(HintAndTheExitDialog, NoHandWhileTheDialogShowsAndItComesBackAfter) {
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(listed);
    ASSERT_TRUE(engine.loadSceneNow("Bedroom"));
    game::ExitDialog::exitcheck(engine) = true;  // as after the front menu
    EXPECT_TRUE(e2e::playScript(engine,
                                "wait 1s\n"
                                "back\n"
                                "wait 10s\n"
                                "expect no log \"hint: pillow\"\n"
                                "expect inactive hintHand\n"
                                "tap no\n"
                                "wait 5.5s\n"
                                "expect inactive hintHand\n"
                                "wait until log \"hint: pillow\" within 1s\n",
                                "exit dialog"));
}

}  // namespace
