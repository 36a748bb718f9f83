// The shell played by script from the front menu: the path into a room and back, the loading
// screen's interstitials, the consent reset and the back key, the sound setting across runs and
// the music across scenes.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_main.h"
#include "app/options.h"
#include "flow/exit_dialog.h"
#include "flow/loading_screen.h"
#include "flow/parental_gate.h"
#include "game_run.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/script/headless_play.h"
#include "platform/script/player.h"
#include "platform/script/script.h"
#include "scratch_dir.h"

namespace {

// One run of the game as the program starts it, on the front menu.
class Game {
  public:
    // Given a path, the settings are kept in that file, so two games made one after the other can
    // share them. No seed is set, so the scripts must not depend on what the generator draws.
    explicit Game(const std::string& prefs = "")
        : engine({.prefsPath = prefs, .echoLog = false, .registry = &e2e::gameRegistry()}) {
        bool listed = false;
        e2e::setUpGame(engine, listed);
        engine.loadSceneNow("MainMenu");
    }
    // Can be called repeatedly on one game: a new player starts where the engine stands, with a
    // limit of 18,000 frames, five minutes, per call. A failed assertion returns from this method
    // only, and the calling test goes on.
    void play(const std::string& text) {
        auto parsed = sh::script::parse(text, "shell");
        ASSERT_TRUE(parsed.errors.empty())
            << parsed.errors.front().line << ": " << parsed.errors.front().message;
        sh::script::Player player(engine, parsed.script);
        sh::script::playHeadless(engine, player, 60 * 300);
        ASSERT_FALSE(player.failed()) << player.failure();
    }
    size_t errors() { return engine.log().errorCount(); }
    sh::Engine engine;
};

// Selection → loading → next → the room, closing the interstitial as a parent would.
std::string visit(const std::string& roomButton, const std::string& room) {
    // Must start on the selection and ends half a second into the room. The next button has to be
    // hidden 2.5 s after the loading scene appears and logged within the following second. Another
    // 2.5 s pass before the tap at 5.8, 3.0, since an interstitial cannot be closed at once, and
    // only then is the next button tapped.
    return "tap " + roomButton +
           "\n"
           "wait until scene Loading within 3s\n"
           "wait 2.5s\n"
           "expect inactive nextButton\n"
           "wait until log \"show next button\" within 1s\n"
           "wait 2.5s\n"
           "tap at 5.8, 3.0\n"
           "wait 0.5s\n"
           "tap nextButton\n"
           "wait until scene " +
           room +
           " within 3s\n"
           "wait 0.5s\n";
}

// Must start on the front menu. It ends with half a second on the selection, so that a room button
// can be tapped straight after it.
const std::string kToSelection =
    "wait 1.5s\ntap playButton\nwait until scene Selection within 3s\nwait 0.5s\n";

TEST(Shell, MenuToSelectionToLoadingToTheChosenRoomAndHomeAgain) {
    Game g;
    g.play(kToSelection + visit("studyButton", "Study") +
           "tap settings\nwait 0.5s\ntap home\nwait until scene MainMenu within 3s\n");
    EXPECT_EQ(g.engine.log().count("show next button"), 1u);
    EXPECT_EQ(g.errors(), 0u);
}

TEST(Shell, FiveLoadingVisitsShowFiveInterstitialsWithTheCounterWrappingAtFour) {
    Game g;
    g.play(kToSelection);
    std::vector<int32_t> counts;
    // A pass has to end on the selection again, because visit starts by tapping a room button
    // there.
    for (int i = 0; i < 5; ++i) {
        // Out through the settings corner, which every room has, and back through the menu.
        g.play(visit("kitchenButton", "Kitchen") +
               "tap settings\nwait 0.5s\ntap home\nwait until scene MainMenu within 3s\n" +
               kToSelection);
        // Read after the way home, so the counter must outlive the scene changes.
        counts.push_back(game::LoadingScreen::adCount(g.engine));
    }
    // The counter goes back to 0 on the fourth visit and is 1 again on the fifth.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 0, 1}));
    size_t shown = 0;
    // Adds 1 for a matching line and 0 for any other. Five are needed, so the visit on which the
    // counter wraps shows an interstitial too.
    for (const auto& line : g.engine.log().lines())
        shown += line.text.starts_with("[ads sdk] show interstitial");
    EXPECT_EQ(shown, 5u);
    EXPECT_EQ(g.errors(), 0u);
}

TEST(Shell, HomeResetsConsentAndRearmsTheBackKeyWhichThePrivacyViewDisarms) {
    Game g;
    // Set to 1 beforehand, so that finding 0 on the menu proves that going home reset it.
    g.engine.prefs().set("ConsentSet", 1);
    // Back is pressed twice. With the privacy view open the ui stays active, so no dialog came up;
    // once the view is closed by its ok button the same key turns the ui inactive.
    g.play(kToSelection +
           "tap settings\nwait 0.5s\ntap home\nwait until scene MainMenu within 3s\nwait 1.5s\n"
           "expect key ConsentSet = 0\n"
           "tap privacyButton\nwait 0.5s\nexpect active privacyView\n"
           "back\nwait 0.5s\nexpect active ui\n"
           "tap okButton\nwait 0.5s\nexpect inactive privacyView\n"
           "back\nwait 0.5s\nexpect inactive ui\n");
    EXPECT_TRUE(game::ExitDialog::exitcheck(g.engine));
    // The dialog is moved, not only switched: x is 0 while it is shown and 20 once "no" has put it
    // away. Other tests here rely on the same two positions.
    EXPECT_NEAR(g.engine.find("ExitDialog").position().x, 0, 1e-4);
    g.play("tap no\nwait 0.5s\nexpect active ui\n");
    EXPECT_NEAR(g.engine.find("ExitDialog").position().x, 20, 1e-4);
}

TEST(Shell, TheExitDialogHoldsTheRoomWhileADragAlreadyHeldGoesOn) {
    Game g;
    g.play(kToSelection + visit("bedroomButton", "Bedroom"));
    // Taken before the dialog opens, to compare with after the drag that must have no effect.
    const sh::Vec3 pillow = g.engine.find("pillow").position();
    // "hold" keeps the pointer down, so back arrives in the middle of the blanket's drag, which is
    // then moved on and released. The pillow drag and the floor button are new presses made under
    // the dialog, and the second back must leave it open.
    g.play(
        "drag blanket along blanket 0, 0 over 10 frames hold\n"
        "back\n"
        "move to blanket_a over 10 frames\n"
        "release\n"
        "wait 0.5s\n"
        "expect inactive ui\n"
        "drag pillow onto pillow_a over 30 frames\n"
        "tap floor_button\n"
        "back\n"  // not a toggle
        "wait 0.5s\n");
    // The target's parent becoming "allitems" is the sign that the item was dropped in place; the
    // pillow is judged in the same way below.
    EXPECT_EQ(g.engine.find("blanket_a").parent().name(), "allitems") << "the held drag went on";
    EXPECT_NEAR(g.engine.find("pillow").position().x, pillow.x, 1e-4) << "nothing beneath moved";
    EXPECT_NEAR(g.engine.find("pillow").position().y, pillow.y, 1e-4);
    EXPECT_NEAR(g.engine.find("ExitDialog").position().x, 0, 1e-4);

    // The same pillow drag as before, now with the dialog gone. That it works shows that the
    // dialog stopped the first one, not a drag that misses its target.
    g.play("tap no\nwait 0.5s\nexpect active ui\ndrag pillow onto pillow_a over 30 frames\n");
    EXPECT_EQ(g.engine.find("pillow_a").parent().name(), "allitems")
        << "the room takes presses again";
    EXPECT_EQ(g.errors(), 0u);
}

TEST(Shell, TheExitDialogOpensAboveTheGrownUpsGateAndHoldsItUntilNo) {
    Game g;
    g.play("wait 2s\ntap rate-button\nwait 0.5s\nexpect active gate\nback\nwait 0.5s\n");
    std::vector<sh::DrawItem> items;
    sh::buildDrawList(g.engine, items);
    // The place of the picture's last entry in the draw list, or -1 if it is not drawn. Later
    // entries are painted over earlier ones, so a higher place means further in front.
    const auto last = [&](const std::string& picture) {
        // The index is unsigned, so it is tested before it is lowered: three items are visited as
        // 2, 1, 0, and an empty list not at all.
        for (size_t i = items.size(); i-- > 0;)
            if (items[i].picture == picture) return int(i);
        return -1;
    };
    // Makes sure that the dialog is drawn before its place is compared with others.
    ASSERT_GE(last("ui/exit_panel"), 0);
    EXPECT_GT(last("ui/exit_panel"), last("ui/gate_panel")) << "the dialog is drawn over the gate";
    EXPECT_GT(last("ui/exit_panel"), last("ui/tile")) << "and over its answer tiles";

    // tile2 lies under the dialog's panel, the close button beside it: neither may answer.
    g.play("tap tile2\ntap close\nwait 0.5s\nexpect active gate\n");
    EXPECT_NEAR(g.engine.find("ExitDialog").position().x, 0, 1e-4) << "still shown";
    // The close button that did nothing under the dialog now shuts the gate, so the earlier tap
    // was held back and did not simply miss.
    g.play("tap no\nwait 0.5s\ntap close\nwait 0.5s\nexpect inactive gate\n");
    EXPECT_EQ(g.errors(), 0u);
}

TEST(Shell, TheBackKeyDuringAnInterstitialClosesItOnceItMayAndNeverOpensTheDialog) {
    Game g;
    g.play(kToSelection +
           "tap bedroomButton\nwait until scene Loading within 3s\n"
           "wait until log \"show next button\" within 4s\nwait 0.5s\n"
           "back\n"  // before the close button: ignored
           "wait 1s\n");
    // The first closing line of the log, or an empty string while nothing has been closed.
    const auto closed = [&] {
        for (const auto& line : g.engine.log().lines())
            if (line.text.starts_with("[ads sdk] closed interstitial")) return line.text;
        return std::string();
    };
    // Back was pressed half a second after the next button was logged and a further second has
    // passed, so the early press was neither obeyed nor kept for later.
    EXPECT_EQ(closed(), "");
    // About 2.5 s after the log line, the same time that visit waits before its tap, the key is
    // accepted.
    g.play("wait 1s\nback\nwait 1s\n");
    // The ending names what closed it, which rules out that the interstitial went away by itself.
    EXPECT_TRUE(closed().ends_with("(back key)")) << closed();
    // The dialog is still at its put-away position, so the press was used up by the interstitial.
    EXPECT_NEAR(g.engine.find("ExitDialog").position().x, 20, 1e-4);
    EXPECT_TRUE(g.engine.find("ui").activeSelf());
    EXPECT_EQ(g.errors(), 0u);
}

// The first sums the grown-ups' gate asks in a launch with these options, with the tile that
// holds each answer.
std::vector<std::array<int, 3>> gateSums(const std::vector<std::string>& args) {
    // The seed comes through the program's own option parsing and launchSeed, so the test covers
    // how a launch picks it and not just the generator.
    const app::ParseResult parsed = app::parseOptions(args);
    EXPECT_EQ(parsed.error, "");
    sh::Engine engine({.seed = app::launchSeed(parsed.options),
                       .echoLog = false,
                       .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    engine.loadSceneNow("MainMenu");
    auto* gate = engine.find("gate").getComponent<game::ParentalGate>();
    std::vector<std::array<int, 3>> sums;
    for (int i = 0; i < 6; ++i) {
        // The callback is empty because the gate is never answered. It is closed after its sum is
        // noted, so that the next pass asks anew.
        gate->ask([] {});
        engine.step(1.0 / 60);
        // Stays 0 if no tile holds the answer. For 4 + 3 with the tiles 6, 7 and 9 the entry is
        // {4, 3, 2}.
        int tile = 0;
        for (int32_t t = 1; t <= 3; ++t)
            if (gate->answerOn(t) == gate->first() + gate->second()) tile = t;
        sums.push_back({gate->first(), gate->second(), tile});
        gate->close();
    }
    return sums;
}

TEST(Shell, EveryLaunchWithoutASeedAsksOtherGateSumsAndASeedPlaysThemAgain) {
    // Six sums with their tile positions are compared, so two launches would have to agree on the
    // whole series to look alike by chance.
    EXPECT_NE(gateSums({"--headless"}), gateSums({"--headless"}));
    EXPECT_EQ(gateSums({"--seed", "7"}), gateSums({"--seed", "7"}));
}

TEST(Shell, ACorruptSettingsFileIsAWarningThatReachesTheLogFileAndFailsNoRun) {
    const ScratchDir scratch;
    const std::string prefs = scratch / "settings.json";
    const std::string log = scratch / "run.log";
    const std::string play = scratch / "ok.play";
    { std::ofstream(prefs) << "{\"GameSound\": "; }
    { std::ofstream(play) << "wait 3 frames\nexpect scene MainMenu\n"; }
    // The streams above are closed by their own braces, so both files are fully written before the
    // game reads them. The settings are JSON cut off in the middle, yet the run must still exit
    // with 0.
    EXPECT_EQ(
        app::runGame({"--headless", "--seed", "1", "--prefs", prefs, "--log", log, "--play", play}),
        0);
    std::ifstream in(log);
    // Only the first line is read: the warning has to come before anything else in the log.
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "WARNING settings file " + prefs + " is unreadable; kept as " + prefs +
                         ".corrupt, starting with defaults");
}

TEST(Shell, AFaultInTheParentsFileIsAWarningInTheLogFile) {
    const ScratchDir scratch;
    // An output stream does not create missing folders, so the one for the conf file is made
    // first.
    std::filesystem::create_directories(scratch / "sparkle-house");
    { std::ofstream(scratch / "sparkle-house/sparkle-house.conf") << "volume = 3\n"; }
    const std::string log = scratch / "run.log";
    const char* kept = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the text that getenv pointed to. Afterwards the
    // pointer is only tested for null, to tell an unset variable from an empty one.
    const std::string keptValue = kept ? kept : "";
    setenv("XDG_CONFIG_HOME", scratch.path().c_str(), 1);
    // The result is kept and checked only after the environment is restored, so a failing check
    // cannot leave later tests with the scratch folder.
    const int exit = app::runGame({"--headless", "--seed", "1", "--frames", "3", "--prefs",
                                   scratch / "settings.json", "--log", log});
    if (kept)
        setenv("XDG_CONFIG_HOME", keptValue.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(exit, 0);
    std::ifstream in(log);
    std::string first;
    std::getline(in, first);
    EXPECT_TRUE(
        first.starts_with("WARNING settings: " + scratch / "sparkle-house/sparkle-house.conf" +
                          ":1: unknown key 'volume'"))
        << first;
}

TEST(Shell, OfflineAdsAlsoMeanNoNetworkSoTheLoadingScreenShowsItsNoNetworkPicture) {
    const ScratchDir scratch;
    const std::string play = scratch / "loading.play";
    { std::ofstream(play) << "wait 5 frames\nexpect active loading\nexpect inactive loadingad\n"; }
    // Both launches share these arguments and the same script, so the ads option is the only
    // difference between them.
    const std::vector<std::string> run{"--headless", "--seed",           "1",
                                       "--prefs",    scratch / "s.json", "--scene",
                                       "Loading",    "--play",           play};
    std::vector<std::string> offline = run;
    offline.insert(offline.end(), {"--ads", "offline"});
    EXPECT_EQ(app::runGame(offline), 0);
    // The counter-check: without the option the script's expectations fail and the run exits with
    // 1, which shows that they really depend on the network.
    EXPECT_EQ(app::runGame(run), 1) << "with the network the ad picture shows";
}

TEST(Shell, TheLoadingScreensCracksStayOnTheirPatchWhileTheBackgroundScrolls) {
    sh::Engine engine({.seed = 1, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(engine.loadSceneNow("Loading"));
    // 300 frames of a sixtieth of a second, five seconds of scrolling.
    for (int i = 0; i < 5 * 60; ++i) engine.step(1.0 / 60);
    const auto* background = engine.find("background").getComponent<sh::SpriteRenderer>();
    ASSERT_TRUE(background && background->sharedMaterial());
    // If the background had not moved, cracks staying on the patch would prove nothing.
    EXPECT_GT(std::abs(background->sharedMaterial()->textureOffset("_MainTex").x), 0.05f)
        << "it scrolled";

    const sh::ObjectRef patch = engine.find("patch");
    const auto* picture = patch.getComponent<sh::SpriteRenderer>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->material, "") << "the patch does not scroll";
    const sh::ObjectRef cracks = engine.find("cracks");
    // Without any crack the loop below would pass unchecked.
    ASSERT_GT(cracks.childCount(), 0);
    for (int i = 0; i < cracks.childCount(); ++i) {
        const sh::Vec3 at = cracks.child(i).position();
        // The patch reaches half its size to either side of its centre. With a width of 4 and its
        // centre at x = 1, a crack may lie from -1 to 3.
        EXPECT_LE(std::abs(at.x - patch.position().x), picture->size.x / 2)
            << cracks.child(i).name();
        EXPECT_LE(std::abs(at.y - patch.position().y), picture->size.y / 2)
            << cracks.child(i).name();
    }
}

TEST(Shell, SoundSettingSilencesEverythingAndSurvivesARestart) {
    const ScratchDir scratch;
    const std::string prefs = scratch / "settings.json";
    {
        // The block ends this game before the next one is made, so the second can know the setting
        // only from the file.
        Game g(prefs);
        g.play(
            "wait 1s\ntap settings\nwait 0.5s\ntap sound\nwait 0.5s\nexpect key GameSound = 0\n");
        // The stored key alone is not enough; the listener's volume must have followed it.
        EXPECT_EQ(g.engine.service<sh::AudioSystem>().listenerVolume(), 0);
    }
    Game again(prefs);
    again.play(kToSelection);
    // Checked on the selection, so the silence holds after a scene change as well as after the
    // restart.
    EXPECT_EQ(again.engine.service<sh::AudioSystem>().listenerVolume(), 0);
    // The same button switches back, so a setting loaded as off can still be turned on again.
    again.play("tap settings\nwait 0.5s\ntap sound\nwait 0.5s\nexpect key GameSound = 1\n");
    EXPECT_EQ(again.engine.service<sh::AudioSystem>().listenerVolume(), 1);
}

TEST(Shell, MusicIsNeitherRestartedNorDoubledByGoingHome) {
    Game g;
    g.play("wait 1s\n");
    // Collects the ids of the voices playing the music clip. Comparing ids, not just their number,
    // tells a voice that kept playing from one that was stopped and replaced.
    const auto music = [&] {
        std::vector<uint32_t> ids;
        for (const auto& v : g.engine.service<sh::AudioSystem>().voices())
            if (v.clip == "music") ids.push_back(v.id);
        return ids;
    };
    const auto before = music();
    // There must be one voice to begin with; two empty lists would also be equal.
    ASSERT_EQ(before.size(), 1u);
    g.play(kToSelection +
           "tap settings\nwait 0.5s\ntap home\nwait until scene MainMenu within 3s\nwait 1s\n");
    // A restart would show as another id and doubling as a second entry, so one comparison covers
    // both.
    EXPECT_EQ(music(), before);
    EXPECT_EQ(g.errors(), 0u);
}

}  // namespace
