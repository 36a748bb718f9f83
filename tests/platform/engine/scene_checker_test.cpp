/*
 * Feeds small scenes, each broken in one way, to checkSceneFile and expects exactly one fault with
 * the right wording. Each table row becomes a BrokenScene, which check() writes out as a scene
 * file, has checked against the registry, scene list, assets and voice languages, and deletes
 * again. Two further tests run the checker over the game's own scenes, which must give no fault,
 * and over a scene nested far too deep.
 */
#include "platform/engine/scene_checker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/components.h"
#include "flow/voice_language.h"
#include "platform/engine/engine.h"

namespace sh::test {
namespace {

namespace fs = std::filesystem;

// Calls a handler of its own by name that it does not have.
class Forgetful : public ComponentOf<Forgetful> {
  public:
    static constexpr const char* kTypeName = "Forgetful";
    // Declares a delayed call to "later", a handler this class does not define, which gives the
    // checker a fault that the table below expects by name.
    static void lookups(Lookups& l) { l.delayedCall("later"); }
};

// Built once on the first call and shared by all checks in the process. It holds the app's
// components plus Forgetful, so scenes in these tests can name both.
const ComponentRegistry& registry() {
    static const ComponentRegistry r = [] {
        ComponentRegistry made;
        app::registerAllComponents(made);
        made.add<Forgetful>();
        return made;
    }();
    return r;
}

std::vector<std::string> languages() {
    return {game::kVoiceLanguages.begin(), game::kVoiceLanguages.end()};
}

// The order matters: a scene's position is the index by which components load it, so MainMenu is
// scene 0 and Loading is scene 2.
const std::vector<std::string> kSceneList = {"MainMenu", "Selection", "Loading", "Bedroom",
                                             "Study",    "Kitchen",   "Living"};
constexpr const char* kCamera =
    R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";

// Rows fill these fields by position, so a new field belongs at the end, and a row that changes a
// late field must restate those before it. The voice row, for instance, repeats kSceneList,
// "Broken" and true just to reach voices.
struct BrokenScene {
    const char* what;
    const char* objects;   // the scene's object list, after the camera unless noCamera
    const char* expected;  // part of the one fault reported
    std::vector<std::string> sceneList = kSceneList;
    // The "scene" value written inside the file stays "Broken", so any other name here produces
    // the mismatch fault.
    const char* file = "Broken";  // the file's name, without ".json"
    // False leaves out the ready-made camera, for rows that test a missing main camera or bring an
    // inactive one of their own.
    bool camera = true;
    std::vector<std::string> voices = languages();
};

std::vector<SceneError> check(const BrokenScene& c) {
    // ctest runs the cases as processes of their own, side by side.
    const fs::path dir = fs::path(testing::TempDir()) / ("checker-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / (std::string(c.file) + ".json");
    // The comma is written only when both a camera and other objects are present, since a stray
    // one would make the JSON invalid and hide the fault under test. With empty objects the list
    // is just the camera. The stream is a temporary that closes at the end of this statement, so
    // the checker below reads a complete file.
    std::ofstream(file) << R"({"scene": "Broken", "objects": [)" << (c.camera ? kCamera : "")
                        << (c.camera && *c.objects ? ", " : "") << c.objects << "]}";
    auto faults =
        checkSceneFile(file.string(), {registry(), c.sceneList, SPARKLE_ASSETS_DIR, c.voices});
    fs::remove_all(dir);
    return faults;
}

class CheckerFinds : public ::testing::TestWithParam<BrokenScene> {};

TEST_P(CheckerFinds, TheFaultPlayWouldMeet) {
    const BrokenScene& c = GetParam();
    const auto faults = check(c);
    // Asserting rather than expecting stops the test here when the list is empty, so faults[0]
    // below exists. Demanding exactly one fault also catches a checker that reports the same
    // trouble twice or objects to a sound part of the scene.
    ASSERT_EQ(faults.size(), 1u) << c.what << (faults.empty() ? "" : ": " + faults.back().text());
    EXPECT_NE(faults[0].text().find(c.expected), std::string::npos) << faults[0].text();
}

// Each row must be free of faults other than its own. In the row on scene 2, the list is cut to
// two names, so only indices 0 and 1 exist and Sel's load of 2 fails. In the row with number 0,
// the handler 'sel' does exist on the target, so the fault is the missing number and not the name.
// Expected texts may be fragments, as they are searched for within the report.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckerFinds,
    ::testing::Values(
        BrokenScene{"a TouchUp no component on the target has",
                    R"({"name": "menu", "components": [{"type": "Sel"}]},
                       {"name": "b", "components": [{"type": "SpriteButton", "targetObject": "menu", "TouchUp": "sell"}]})",
                    "b:SpriteButton: TouchUp: 'sell': no component on 'menu' has that handler"},
        BrokenScene{"a TouchDown no component on the target has",
                    R"({"name": "menu", "components": [{"type": "Sel"}]},
                       {"name": "b", "components": [{"type": "SpriteButton", "targetObject": "menu", "TouchDown": "x"}]})",
                    "TouchDown: 'x': no component on 'menu'"},
        BrokenScene{"a handler that needs the number the button does not give",
                    R"({"name": "menu", "components": [{"type": "Sel"}]},
                       {"name": "b", "components": [{"type": "SpriteButton", "targetObject": "menu", "TouchUp": "sel"}]})",
                    "TouchUp: 'sel': the handler on 'menu' needs a number, and ObjectNumber is 0"},
        BrokenScene{"a delayed call to a handler the component lacks",
                    R"({"name": "f", "components": [{"type": "Forgetful"}]})",
                    "f: Forgetful calls its own handler 'later' by name, which it does not have"},
        BrokenScene{
            "a sprite with no file",
            R"({"name": "s", "components": [{"type": "SpriteRenderer", "sprite": "ui/no_such_picture"}]})",
            "s:SpriteRenderer: sprite: sprite 'ui/no_such_picture' has no file"},
        BrokenScene{
            "a sprite whose file is cut short",
            R"({"name": "s", "components": [{"type": "SpriteRenderer", "sprite": "test/white_cut_short"}]})",
            "sprite: sprite 'test/white_cut_short': " SPARKLE_ASSETS_DIR
            "/sprites/test/white_cut_short.svg ends inside <rect> (cut short?)"},
        BrokenScene{
            "a sprite name that leaves the sprites folder",
            R"({"name": "s", "components": [{"type": "SpriteRenderer", "sprite": "../README"}]})",
            "sprite: '../README' is not a valid sprite name"},
        BrokenScene{
            "a sound with no file",
            R"({"name": "s", "components": [{"type": "AudioSource", "clip": "no_such_sound"}]})",
            "s:AudioSource: clip: sound 'no_such_sound' has no file"},
        BrokenScene{"a voice one language lacks",
                    R"({"name": "v", "components": [{"type": "AudioSource", "clip": "voice1"}]})",
                    "clip: sound 'voice1' has no file",
                    kSceneList,
                    "Broken",
                    true,
                    {"en", "de", "xx"}},
        BrokenScene{
            "an animator key that play would refuse",
            R"({"name": "a", "components": [{"type": "Animator", "keys": ["0 position=0,0", "x scale=1,1"]}]})",
            "a:Animator: key \"x scale=1,1\": starts with no time"},
        BrokenScene{
            "an animator key's sprite with no file",
            R"({"name": "a", "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "keys": ["0 sprite=fx/no_such"]}]})",
            "a:Animator: sprite: sprite 'fx/no_such' has no file"},
        BrokenScene{"a room without its camera",
                    R"({"name": "b", "components": [{"type": "BoxCollider"}]})",
                    "b: BoxCollider needs the main camera", kSceneList, "Broken", false},
        BrokenScene{
            "a camera on an inactive object is no main camera",
            R"({"name": "off", "active": false, "children": [)"
            R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]},
                       {"name": "d", "components": [{"type": "Drag"}]})",
            "d: Drag needs the main camera", kSceneList, "Broken", false},
        BrokenScene{"an object looked up by a name two objects share",
                    R"({"name": "menu", "components": [{"type": "MainMenu"}]},
                       {"name": "rate-button", "components": [{"type": "SpriteButton"}]},
                       {"name": "rate-button", "components": [{"type": "SpriteButton"}]})",
                    "MainMenu looks up object 'rate-button', a name 2 objects of the scene share"},
        BrokenScene{"a reference to a path two objects share",
                    R"({"name": "a"}, {"name": "a"},
                       {"name": "l", "components": [{"type": "LoadingS", "nextButton": "a"}]})",
                    "l:LoadingS: refers to 'a', a path 2 objects share"},
        BrokenScene{"a \"scene\" value that is not the file's name", "",
                    "\"scene\" is 'Broken', but the file is 'Other.json'", kSceneList, "Other"},
        BrokenScene{"a scene loaded by an index the list lacks",
                    R"({"name": "sel", "components": [{"type": "Sel"}]})",
                    "Sel loads scene 2, which the scene list lacks (it has 2)",
                    {"MainMenu", "Selection"}},
        BrokenScene{
            "scene 0 that is not the front menu home expects",
            R"({"name": "corner", "components": [{"type": "settingPanel"}]})",
            "settingPanel loads scene 0 as 'MainMenu', but the scene list has 'Selection' there",
            {"Selection", "MainMenu", "Loading"}},
        BrokenScene{
            "the settings corner's sound sprite with no file",
            R"({"name": "corner", "components": [{"type": "settingPanel", "musicOn": "ui/sound_onn"}]})",
            "musicOn: sprite 'ui/sound_onn' has no file"}),
    [](const auto& param) {
        // GoogleTest does not accept spaces or punctuation in parameter names, so "a sprite with
        // no file" becomes "a_sprite_with_no_file". The names must also be unique, so two
        // descriptions may not differ in punctuation alone.
        std::string n = param.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CheckerFinds, NothingInTheGamesScenes) {
    Engine listReader({.echoLog = false});
    ASSERT_TRUE(listReader.registerScenesFromManifest(SPARKLE_ASSETS_DIR "/scenes/scenes.json"));
    std::vector<std::string> names;
    // All names are gathered before any file is checked, because a scene may load one that stands
    // later in the list. Faults are then added as failures without stopping, so one run reports
    // those of all scenes.
    for (const auto& scene : listReader.scenes()) names.push_back(scene.name);
    for (const auto& scene : listReader.scenes())
        for (const auto& fault :
             checkSceneFile(scene.file, {registry(), names, SPARKLE_ASSETS_DIR, languages()}))
            ADD_FAILURE() << fault.text();
}

TEST(CheckerFinds, TheDeepNestingFaultNamingTheFile) {
    std::string objects;
    // Opens 8000 objects inside one another and then closes all of them, so the JSON is well
    // formed and its depth is the one thing wrong. The checker must answer with an ordinary fault
    // at its limit of 64 levels.
    for (int i = 0; i < 8000; ++i) objects += R"({"name": "a", "children": [)";
    for (int i = 0; i < 8000; ++i) objects += "]}";
    // The expected text is left empty because check() does not read it; the wording is compared
    // below instead. The pointer from c_str() stays valid since objects is not changed during the
    // call.
    const auto faults = check({"deep", objects.c_str(), ""});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].text().find("Broken.json: nests deeper than 64 levels"), std::string::npos)
        << faults[0].text();
}

}  // namespace
}  // namespace sh::test
