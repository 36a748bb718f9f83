/*
 * Tests reading scene files into a running engine, checking them for lookups that cannot succeed,
 * and writing a live scene back out. Text or a file goes through parseSceneText or parseSceneFile,
 * whose result the tests expect to hold either a scene or errors; other tests go the longer way
 * through registerScene and loadSceneNow or loadScene. Components from the test registry write
 * into a journal shared by the tests, so a test that compares the journal must clear it first.
 * Fault tests match the wording of errors, so rewording a message means changing its row here.
 */
#include "platform/engine/scene_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/engine/scene_checker.h"
#include "scratch_dir.h"
#include "test_components.h"

namespace sh::test {
namespace {

const std::string kData = SPARKLE_TEST_DATA "/scenes/";

TEST(SceneLoader, BuildsObjectsFieldsReferencesAndIncludes) {
    journal().clear();
    Engine engine(quietConfig());
    engine.registerScene({"Good", kData + "good.json", {}});
    ASSERT_TRUE(engine.loadSceneNow("Good"));
    EXPECT_EQ(engine.log().errorCount(), 0u);

    ObjectRef lamp = engine.find("lamp");
    ObjectRef bed = engine.find("bed");
    ASSERT_TRUE(lamp && bed);
    EXPECT_EQ(lamp.tag(), "Items");
    EXPECT_EQ(lamp.parent(), engine.find("room"));
    EXPECT_EQ(lamp.position(), (Vec3{1, 2, 0}));
    EXPECT_FALSE(bed.activeSelf());
    EXPECT_EQ(bed.localScale(), (Vec3{2, 2, 1}));

    const auto* r = lamp.getComponent<Recorder>();
    EXPECT_EQ(r->count, 3);
    EXPECT_FLOAT_EQ(r->speed, 0.5f);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->offset, (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(r->tint.r, 1.0f);
    EXPECT_NEAR(r->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(r->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r->target, bed);
    EXPECT_FALSE(bed.getComponent<Recorder>()->enabled());

    // A list entry that refers to nothing keeps its place as null, so the bed's Recorder stays at
    // index 2. One entry of objects is the holder itself: an object may be referred to by its own
    // component.
    const auto* h = engine.find("holder").getComponent<Holder>();
    EXPECT_EQ(h->one.get(), r);
    ASSERT_EQ(h->many.size(), 3u);
    EXPECT_EQ(h->many[1].get(), nullptr);
    EXPECT_EQ(h->many[2].get(), bed.getComponent<Recorder>());
    EXPECT_EQ(h->objects[1], engine.find("holder"));

    EXPECT_TRUE(engine.find("v1").alive());  // from the included fragment
    // Fields were in place before anything woke; the inactive bed did not wake.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"lamp:awake", "lamp:enable", "v1:awake", "v1:enable"}));
}

// One row of the fault table. The text is a std::string because some rows are put together at run
// time, such as those with names of 100000 characters.
struct BadScene {
    // Also becomes the test's name, so two rows may not differ only in spaces or punctuation.
    const char* what;
    std::string text;
    const char* expected;  // part of the error text
};

// Objects `depth` deep, each the only child of the one above.
std::string nestedObjects(int depth) {
    // Two brackets open here and two more for each object, so a depth of n nests 2 + 2n levels.
    std::string t = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) t += R"({"name": "a", "children": [)";
    for (int i = 0; i < depth; ++i) t += "]}";
    return t + "]}";
}

// Five brackets are open before the field's value begins, then come the given number of arrays
// inside one another. This shows that the nesting limit covers values within a component, not just
// child objects.
std::string nestedFieldValue(int depth) {
    return R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "names": )" +
           std::string(size_t(depth), '[') + std::string(size_t(depth), ']') + "}]}]}";
}

class SceneLoaderFaults : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneLoaderFaults, ReportFileObjectPathAndReason) {
    const BadScene& c = GetParam();
    const SceneLoadResult r = parseSceneText(c.text, "bad.json", testRegistry());
    ASSERT_FALSE(r.errors.empty()) << c.what;
    // A result with errors carries no scene, so a caller cannot start a half-built one.
    EXPECT_EQ(r.scene, nullptr);
    // Only the first error is compared, so a row's expected text must belong to the fault that is
    // reported first.
    const std::string text = r.errors.front().text();
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
    EXPECT_EQ(text.rfind("bad.json", 0), 0u) << text;
    EXPECT_LT(text.size(), 400u) << "names from the file are cut short";
}

// Some numbers would slip through a careless conversion: 9999999999 exceeds the 32-bit maximum of
// 2147483647; 18446744073709551615 is 2^64 - 1 and would turn into an acceptable -1 if cast to a
// signed type; 1e999 lies beyond the largest double, about 1.8e308. The deeply nested rows must
// come back as errors rather than exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneLoaderFaults,
    ::testing::Values(
        BadScene{"syntax", R"({"objects": [)", "not valid JSON"},
        BadScene{"not an object", R"([1])", "one JSON object"},
        BadScene{"no objects", R"({"scene": "x"})", "no \"objects\""},
        BadScene{"unnamed object", R"({"objects": [{"tag": "x"}]})", "needs a \"name\""},
        BadScene{"unknown object key", R"({"objects": [{"name": "a", "colour": 1}]})",
                 "a: unknown key 'colour'"},
        BadScene{"bad position", R"({"objects": [{"name": "a", "position": [1]}]})",
                 "a: \"position\""},
        BadScene{"unknown component",
                 R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
                 "a: unknown component 'Nope'"},
        BadScene{
            "unknown field",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "cuont": 1}]}]})",
            "a:Recorder: unknown field 'cuont'"},
        BadScene{
            "wrong type",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "count": "three"}]}]})",
            "a:Recorder: count: expected a 32-bit integer"},
        BadScene{
            "integer out of range",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "count": 9999999999}]}]})",
            "count: expected a 32-bit integer"},
        BadScene{
            "integer beyond 64 bits, held unsigned",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "count": 18446744073709551615}]}]})",
            "count: expected a 32-bit integer"},
        BadScene{"number beyond a double",
                 R"({"objects": [{"name": "a", "position": [1e999, 0]}]})", "not valid JSON"},
        BadScene{"include of a folder", R"({"objects": [{"include": "."}]})",
                 "include '.' names a folder"},
        BadScene{"objects nested 8000 deep", nestedObjects(8000),
                 "bad.json: nests deeper than 64 levels"},
        BadScene{"a field value nested 100000 deep", nestedFieldValue(100000),
                 "nests deeper than 64"},
        BadScene{"a huge component name",
                 R"({"objects": [{"name": "a", "components": [{"type": ")" +
                     std::string(100000, 'x') + R"("}]}]})",
                 "xxxxxxxx… (100000 characters)'"},
        BadScene{"a huge object name in the path",
                 R"({"objects": [{"name": ")" + std::string(100000, 'n') +
                     R"(", "components": [{"type": "X"}]}]})",
                 "nnnn… (100000 characters): unknown component 'X'"},
        BadScene{
            "dangling object reference",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "target": "b/c"}]}]})",
            "target: no object at 'b/c'"},
        BadScene{
            "reference to an object without the component",
            R"({"objects": [{"name": "a"}, {"name": "h", "components": [{"type": "Holder", "one": "a"}]}]})",
            "h:Holder: one: no Recorder at 'a'"},
        BadScene{
            "bad colour",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "tint": "#12"}]}]})",
            "tint: expected"},
        BadScene{
            "nested child path in errors",
            R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"type": "X"}]}]}]})",
            "a/b: unknown component 'X'"}),
    [](const auto& param) {
        std::string n = param.param.what;
        // isalnum is undefined for negative values other than EOF, hence the cast. A name may hold
        // only letters, digits and underscores, so "not an object" becomes not_an_object.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// With two levels for each object and two for the file, 31 objects make exactly 64 levels and 32
// make 66, so the two checks hold the limit from both sides.
TEST(SceneLoader, ObjectsNestThirtyOneDeepWithinTheLimit) {
    EXPECT_TRUE(parseSceneText(nestedObjects(31), "deep.json", testRegistry()).errors.empty());
    EXPECT_FALSE(parseSceneText(nestedObjects(32), "deep.json", testRegistry()).errors.empty());
}

TEST(SceneLoader, IncludeFaultsAndMissingFilesAreReported) {
    for (const auto& [file, expected] : std::vector<std::pair<std::string, std::string>>{
             {"includes_missing.json", "missing include"},
             {"includes_loop.json", "the file includes itself"},
             {"includes_cycle.json", "leads back to a file that includes it"},
             {"no_such_file.json", "cannot read"}}) {
        const SceneLoadResult r = parseSceneFile(kData + file, testRegistry());
        ASSERT_FALSE(r.errors.empty()) << file;
        EXPECT_NE(r.errors.front().text().find(expected), std::string::npos)
            << r.errors.front().text();
    }
}

// A scene file in the place of which stands a pipe would block the game for ever; one far larger
// than any scene is refused before it is read.
TEST(SceneLoader, APipeOrAHugeFileIsRefusedAtOnce) {
    ScratchDir dir;
    // Nobody opens the pipe for writing, so a plain blocking open for reading would wait here and
    // hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    // One byte over the limit. The temporary stream closes at the end of this statement, so the
    // file is complete before it is parsed.
    std::ofstream(dir / "huge.json") << std::string(kMaxSceneFile + 1, ' ');
    for (const auto& [file, expected] : std::vector<std::pair<std::string, std::string>>{
             {"pipe.json", "cannot read the file: it is not a regular file"},
             {"huge.json", "cannot read the file: it is larger than 16 MB"}}) {
        const SceneLoadResult r = parseSceneFile(dir / file, testRegistry());
        ASSERT_EQ(r.errors.size(), 1u) << file;
        EXPECT_EQ(r.errors.front().message, expected);
    }
}

// Nesting is counted by brackets outside strings: neither a long list nor brackets in a name (after
// an escaped quote) are nesting.
TEST(SceneLoader, BracketsInNamesAndLongListsAreNoNesting) {
    // In the JSON this is 100 square brackets, an escaped quote and 100 curly brackets, all within
    // one string. A scan that took the quote for the end of the string would count the curly
    // brackets and pass 64 levels.
    const std::string name = std::string(100, '[') + "\\\"" + std::string(100, '{');
    std::string text = R"({"scene": "Many", "objects": [)";
    for (int i = 0; i < 20000; ++i)
        text += (i ? "," : "") + std::string(R"({"name": ")") + name + "\"}";
    text += "]}";
    const SceneLoadResult r = parseSceneText(text, "many.json", testRegistry());
    ASSERT_TRUE(r.errors.empty()) << r.errors.front().text();
    EXPECT_EQ(r.scene->roots.size(), 20000u);
}

TEST(SceneLoader, FaultyFileLeavesTheRunningSceneAlone) {
    Engine engine(quietConfig());
    engine.registerScene({"Good", kData + "good.json", {}});
    engine.registerScene({"Bad", kData + "includes_missing.json", {}});
    ASSERT_TRUE(engine.loadSceneNow("Good"));
    // This only queues the switch; step tries it at the end of the frame, and the running scene
    // must not be torn down before the new one is known to be usable.
    engine.loadScene("Bad");
    engine.step(0.1);
    EXPECT_EQ(engine.activeSceneName(), "Good");
    EXPECT_TRUE(engine.find("lamp").alive());
    EXPECT_GE(engine.log().errorCount(), 2u);  // the fault, then "was not started"
}

TEST(SceneChecker, ReportsLookupsTheSceneLacks) {
    const auto faults = checkSceneFile(kData + "Lookups.json", {testRegistry(), {"Lookups"}, ""});
    std::vector<std::string> texts;
    for (const auto& f : faults) texts.push_back(f.message);
    // Comparing the whole list also fixes the order of the faults and rules out further ones.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Recorder looks up object 'needed-object' with a Recorder, which it lacks",
                         "Recorder looks up tag 'NeededTag', which no object of the scene has",
                         "Recorder looks up scene 'NeededScene', which the scene list lacks"}));
    // An empty registry knows no component type, so even a file that loads well above must yield
    // faults.
    EXPECT_TRUE(checkSceneFile(kData + "good.json", {ComponentRegistry{}, {}, ""}).size() > 0);
}

}  // namespace
}  // namespace sh::test

#include "platform/engine/scene_dump.h"

namespace sh::test {
namespace {

TEST(SceneDump, LiveSceneWritesBackInTheFileFormatAndLoadsAgain) {
    Engine engine(quietConfig());
    engine.registerScene({"Good", kData + "good.json", {}});
    ASSERT_TRUE(engine.loadSceneNow("Good"));
    // The file says 3, so finding 42 in the second engine proves that the dump reads live fields.
    engine.find("lamp").getComponent<Recorder>()->count = 42;
    const std::string text = dumpScene(engine).dump();
    const SceneLoadResult again = parseSceneText(text, "dump.json", testRegistry());
    ASSERT_TRUE(again.errors.empty()) << again.errors.front().text();
    Engine second(quietConfig());
    // The builder holds the parsed scene by reference, which works because it is declared before
    // the second engine and so outlives it.
    second.registerScene({"Dump", "", [&](Engine& e) { instantiateScene(e, *again.scene); }});
    ASSERT_TRUE(second.loadSceneNow("Dump"));
    EXPECT_EQ(second.find("lamp").getComponent<Recorder>()->count, 42);
    // The reference must resolve to the second engine's own bed. The empty entry before it has to
    // survive the dump too, or the bed would move to index 1.
    EXPECT_EQ(second.find("holder").getComponent<Holder>()->many[2].object(), second.find("bed"));
}

}  // namespace
}  // namespace sh::test
