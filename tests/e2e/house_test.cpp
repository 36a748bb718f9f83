// What outlasts a launch: the rooms the child has cleaned sparkle on the room selection until a
// grown-up starts them afresh behind the gate, the whole house clean is celebrated, and the game
// speaks the language of the system it first starts on, or the one a grown-up picks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "flow/clean_rooms.h"
#include "flow/parental_gate.h"
#include "flow/room_list.h"
#include "game_run.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/sprite_renderer.h"
#include "room_plays.h"
#include "scratch_dir.h"

namespace {

// One launch of the game with a settings file and the system's language.
class Launch {
  public:
    // Settings reach a later launch only through the file at `prefs`, so tests that restart the
    // game pass the same path again. The checks here are EXPECT because gtest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    Launch(const std::string& prefs, const std::string& scene, const std::string& locale = "") {
        auto services = std::make_shared<sh::RecordedServices>();
        services->language = locale;
        engine = std::make_unique<sh::Engine>(sh::EngineConfig{.prefsPath = prefs,
                                                               .seed = 5,
                                                               .echoLog = false,
                                                               .services = services,
                                                               .registry = &e2e::gameRegistry()});
        bool listed = false;
        e2e::setUpGame(*engine, listed);
        EXPECT_TRUE(listed);
        EXPECT_TRUE(engine->loadSceneNow(scene));
    }
    bool play(const std::string& text) { return e2e::playScript(*engine, text, "house"); }
    // Opens the grown-ups' corner from the front menu, answering the gate as a grown-up would.
    void openParentsArea() {
        // The ASSERT macros need a function that returns void, and a failure returns from this
        // helper only, not from the test that called it.
        ASSERT_TRUE(
            play("wait 1.5s\ntap privacyButton\nwait 0.5s\ntap parentsButton\nwait 0.3s\n"));
        const sh::ObjectRef gateObject = engine->find("gate");
        auto* gate = gateObject.getComponent<game::ParentalGate>();
        ASSERT_NE(gate, nullptr);
        // The right answer is read from the gate itself in every round, so the helper does not
        // depend on which questions the seed brings.
        for (int round = 0; round < game::ParentalGate::kRounds; ++round) {
            // Tiles are numbered from 1. If the third tile holds the answer, `right` steps 1, 2, 3
            // and the script taps tile3. The search has no upper bound: it relies on one of the
            // tiles showing the right answer.
            int right = 1;
            while (gate->answerOn(right) != gate->right()) ++right;
            // The half second lets the gate take the answer before the next round reads it, or
            // before the panel is looked for after the last one.
            ASSERT_TRUE(play("tap tile" + std::to_string(right) + "\nwait 0.5s\n"));
        }
        ASSERT_TRUE(play("expect active parentsPanel\n"));
    }
    size_t errors() const { return engine->log().errorCount(); }
    std::unique_ptr<sh::Engine> engine;
};

// The stages are joined in the order they are played. They run as one script, so each starts from
// the state the one before it left.
std::string bedroomScripts() {
    std::string text;
    for (const char* stage : {"tidy", "floor", "mirror", "finish"})
        text += e2e::readScript(std::string("bedroom_") + stage + ".play");
    return text;
}

TEST(House, ACleanedRoomSparklesAfterARestartUntilAGrownUpStartsAfresh) {
    const ScratchDir scratch;
    const std::string prefs = scratch / "settings.json";
    {
        Launch first(prefs, "Bedroom");
        // Study is the control: only the room that was played may sparkle, and one clean room must
        // not set off the celebration.
        ASSERT_TRUE(first.play(bedroomScripts() + "wait 0.5s\n"
                                                  "expect key CleanBedroom = 1\n"
                                                  "expect active bedroomSparkle\n"
                                                  "expect inactive studySparkle\n"
                                                  "expect no log \"house clean\"\n"));
    }
    {
        // The first launch has ended with its block, so this engine shares nothing with it but the
        // settings file. A sparkle here can come only from the stored key.
        Launch again(prefs, "Selection");
        ASSERT_TRUE(
            again.play("wait 2 frames\n"
                       "expect active bedroomSparkle\n"
                       "expect inactive kitchenSparkle\n"));
    }
    {
        Launch grownUp(prefs, "MainMenu");
        grownUp.openParentsArea();
        // The reset must take the rooms' keys and nothing else, so Language has to be still there
        // with its value after CleanBedroom is gone.
        ASSERT_TRUE(
            grownUp.play("tap resetRooms\n"
                         "wait until log \"clean rooms reset\" within 1s\n"
                         "expect no key CleanBedroom\n"
                         "expect key Language = 1\n"
                         "tap closeParents\n"
                         "wait 0.5s\n"
                         "expect inactive parentsPanel\n"));
    }
    Launch afterwards(prefs, "Selection");
    EXPECT_TRUE(afterwards.play("wait 2 frames\nexpect inactive bedroomSparkle\n"));
    EXPECT_EQ(afterwards.errors(), 0u);
}

// The corner's ads switch: off at once and for the next launch, which asks for no ad at all.
TEST(House, AGrownUpSwitchesTheAdsOffInTheCornerForThisAndLaterLaunches) {
    const ScratchDir scratch;
    const std::string prefs = scratch / "settings.json";
    {
        Launch grownUp(prefs, "MainMenu");
        grownUp.openParentsArea();
        // The renderer is fetched once and read again after the tap, so the second sprite check
        // sees the same picture change in place, without a scene reload.
        auto* picture = grownUp.engine->find("adsSwitch").getComponent<sh::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite, "ui/switch_on");
        ASSERT_TRUE(
            grownUp.play("tap adsSwitch\nwait until log \"ads switched off\" within 1s\n"
                         "expect key AdsOff = 1\n"));
        EXPECT_EQ(picture->sprite, "ui/switch_off");
        EXPECT_EQ(grownUp.errors(), 0u);
    }
    Launch later(prefs, "MainMenu");
    // Counting starts after set-up and scene loading, so the scan below covers just the lines
    // written while the script plays.
    const size_t from = later.engine->log().lines().size();
    // The script walks from the menu into a room's Loading scene and stays there for four seconds,
    // so a request made on the way or during the wait would be in the log before it is scanned.
    ASSERT_TRUE(
        later.play("wait 1.5s\ntap playButton\nwait until scene Selection within 3s\n"
                   "tap bedroomButton\nwait until scene Loading within 3s\n"
                   "wait 4s\nexpect active loading\n"));
    for (size_t i = from; i < later.engine->log().lines().size(); ++i)
        EXPECT_EQ(later.engine->log().lines()[i].text.find("[ads sdk] request"), std::string::npos)
            << later.engine->log().lines()[i].text;
}

// A settings file's text in which the first `count` rooms of the list are clean.
std::string cleanRooms(size_t count) {
    nlohmann::json stored = nlohmann::json::object();
    const auto rooms = e2e::listedRooms();
    // Rooms are taken in list order, so a count one below the size leaves out exactly the last
    // room. A count beyond the list is cut to its size, and 0 gives an empty object.
    for (size_t i = 0; i < count && i < rooms.size(); ++i) stored[rooms[i].cleanKey] = 1;
    return stored.dump();
}

// The sparkle on a room's card: the card's first child in the room selection.
std::string sparkleOf(const game::Room& room) {
    std::ifstream in(SPARKLE_ASSETS_DIR "/scenes/Selection.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    // Keeps what follows the last slash: a path such as "a/b/card" gives "card". Without a slash
    // rfind gives npos, npos + 1 wraps to 0 and the whole text is kept.
    const std::string cardName = room.card.substr(room.card.rfind('/') + 1);
    // Looks exactly one level below the scene's top objects. A card placed at another depth is not
    // found, and the empty name returned then stops the calling test at its ASSERT_FALSE.
    for (const auto& top : scene.value("objects", nlohmann::json::array()))
        for (const auto& card : top.value("children", nlohmann::json::array()))
            if (card.value("name", "") == cardName &&
                !card.value("children", nlohmann::json::array()).empty())
                return card["children"][0].value("name", "");
    return "";
}

TEST(House, TheWholeHouseCleanIsCelebratedOnTheSelectionAndOneRoomLessIsNot) {
    const ScratchDir scratch;
    const std::string prefs = scratch / "settings.json";
    const auto rooms = e2e::listedRooms();
    ASSERT_GE(rooms.size(), 4u);
    // The last listed room is the one cleanRooms leaves out below, so its sparkle tells the two
    // halves of the test apart.
    const std::string lastSparkle = sparkleOf(rooms.back());
    ASSERT_FALSE(lastSparkle.empty());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // launch reads it.
    std::ofstream(prefs) << cleanRooms(rooms.size() - 1);
    {
        Launch allButOne(prefs, "Selection");
        EXPECT_TRUE(
            allButOne.play("wait 0.5s\nexpect active livingSparkle\n"
                           "expect inactive " +
                           lastSparkle +
                           "\nexpect no log \"house clean\"\n"
                           "expect no sound house\n"));
    }
    // Opening the stream empties the file first, so nothing the launch before may have stored
    // carries over into this one.
    std::ofstream(prefs) << cleanRooms(rooms.size());
    Launch all(prefs, "Selection");
    EXPECT_TRUE(
        all.play("wait until log \"house clean\" within 1s\n"
                 "expect sound stars\n"
                 "expect sound en/house\n"
                 "expect active " +
                 lastSparkle + "\n"));
    EXPECT_EQ(all.errors(), 0u);
}

// `language` is both the voice folder's name and the test's name suffix, so it must be unique
// among the cases and hold only characters gtest allows in a name.
struct Speaker {
    const char* locale;
    const char* language;
};

class Voices : public ::testing::TestWithParam<Speaker> {};

TEST_P(Voices, ThePraiseAndTheHouseSpeakTheSystemsLanguage) {
    const Speaker& s = GetParam();
    const ScratchDir scratch;
    const std::string prefs = scratch / "settings.json";
    const std::string house = std::string(s.language) + "/house";
    {
        Launch room(prefs, "Bedroom", s.locale);
        ASSERT_TRUE(room.play(e2e::readScript("bedroom_tidy.play")));
        // Every praise voice came from the language's folder.
        size_t voices = 0;
        // Clips are picked by their plain name and checked by the asset really played: for "de", a
        // clip voice1 must have come from de/voice1.
        for (const auto& start : room.engine->service<sh::AudioSystem>().starts())
            if (start.clip.starts_with("voice")) {
                ++voices;
                EXPECT_EQ(start.asset, std::string(s.language) + "/" + start.clip);
            }
        // Without this the loop above would pass even if no praise had been spoken.
        EXPECT_GE(voices, 1u);
        // Marks all rooms clean straight in the settings, which saves playing them; the next
        // launch then has the whole house to celebrate.
        for (const game::Room& r : game::rooms(*room.engine))
            room.engine->prefs().set(r.cleanKey, 1);
    }
    Launch selection(prefs, "Selection", "en_US.UTF-8");  // the stored choice wins now
    EXPECT_TRUE(selection.play("wait until sound " + house + " within 1s\n"));
}

// The "C" locale names no language, and the game falls back to English.
INSTANTIATE_TEST_SUITE_P(SystemLanguages, Voices,
                         ::testing::Values(Speaker{"de_DE.UTF-8", "de"},
                                           Speaker{"fr_FR.UTF-8", "fr"}, Speaker{"C", "en"}),
                         [](const auto& p) { return std::string(p.param.language); });

TEST(House, AGrownUpPicksTheLanguageAndHearsItsName) {
    const ScratchDir scratch;
    const std::string prefs = scratch / "settings.json";
    Launch grownUp(prefs, "MainMenu", "de_AT.UTF-8");
    grownUp.openParentsArea();
    // An Austrian locale is stored as 2 before any tap, so the region does not matter. Two picks
    // in a row show that a later choice replaces an earlier one.
    EXPECT_TRUE(
        grownUp.play("expect key Language = 2\n"
                     "tap language8\n"
                     "wait until sound pl/language within 1s\n"
                     "expect key Language = 8\n"
                     "tap language3\n"
                     "wait until sound fr/language within 1s\n"));
    EXPECT_EQ(grownUp.engine->service<sh::AudioSystem>().language(), "fr");
}

// The program itself, as a parent's machine starts it: the language comes from LANG.
TEST(House, TheProgramSpeaksTheLanguageThatLangNames) {
    for (const auto& [lang, house] :
         {std::pair{"de_DE.UTF-8", "de/house"}, {"it_IT.UTF-8", "it/house"}}) {
        SCOPED_TRACE(lang);
        const ScratchDir scratch;
        const std::string prefs = scratch / "settings.json", script = scratch / "house.play";
        std::ofstream(prefs) << cleanRooms(e2e::listedRooms().size());
        std::ofstream(script) << "wait until sound " << house
                              << " within 2s\nexpect no sound en/house\n";
        // LC_ALL and LC_MESSAGES rank above LANG, so they are removed, or the settings of the
        // machine running the test could decide the language. The quotes keep paths with spaces
        // whole.
        const std::string command =
            std::string("env -u LC_ALL -u LC_MESSAGES LANG=") + lang + " '" + SPARKLE_BINARY +
            "' --headless --scene Selection --prefs '" + prefs + "' --play '" + script + "' > '" +
            (scratch / "out.txt") + "' 2>&1";
        // The exit status is all the test sees of the play; what the program prints goes to
        // out.txt.
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}

}  // namespace
