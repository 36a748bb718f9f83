/*
 * Supplies the shared parts of the engine tests: two component types, a registry that knows them
 * and an engine configuration that uses it. Recorder writes its calls to one journal, which a test
 * clears, drives the engine against and compares. Holder adds references between components.
 */
#pragma once
// Small components for engine tests: they record what the engine calls on them.

#include <string>
#include <vector>

#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"

namespace sh::test {

// As an inline function it has one list for all test files linked together. Nothing empties it by
// itself.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public ComponentOf<Recorder> {
  public:
    static constexpr const char* kTypeName = "Recorder";
    // The strings are the keys used in scene files, so renaming one breaks the test data even if
    // the member keeps its name.
    template <class V>
    void fields(V& v) {
        v("label", label);
        v("target", target);
        v("count", count);
        v("speed", speed);
        v("flag", flag);
        v("offset", offset);
        v("tint", tint);
        v("names", names);
    }
    // One handler without an argument and one with a number, the two shapes a call by name can
    // have here.
    static void handlers(HandlerTable<Recorder>& h) {
        h.add("ping", &Recorder::ping);
        h.add("take", &Recorder::take);
    }
    static void lookups(Lookups& l) {
        l.object("needed-object", "Recorder");
        l.tag("NeededTag");
        l.scene("NeededScene");
    }

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void ping() { note("ping"); }
    void take(int32_t n) { note("take " + std::to_string(n)); }

    void note(const std::string& what) { journal().push_back(label + ":" + what); }

    // Goes in front of each note, as in "lamp:awake". It must be set before the component wakes,
    // or the first notes read "r:awake".
    std::string label = "r";
    ObjectRef target;
    int32_t count = 0;
    float speed = 1;
    bool flag = false;
    Vec3 offset;
    Color tint;
    std::vector<std::string> names;
};

// Refers to other components, for reference fields in scene files.
class Holder : public ComponentOf<Holder> {
  public:
    static constexpr const char* kTypeName = "Holder";
    template <class V>
    void fields(V& v) {
        v("one", one);
        v("many", many);
        v("objects", objects);
    }
    CompRef<Recorder> one;
    std::vector<CompRef<Recorder>> many;
    std::vector<ObjectRef> objects;
};

// The configuration below stores a pointer to this registry, so it has to be static and not a
// local copy.
inline ComponentRegistry& testRegistry() {
    static ComponentRegistry r = [] {
        ComponentRegistry reg;
        reg.add<Recorder>();
        reg.add<Holder>();
        return reg;
    }();
    return r;
}

inline EngineConfig quietConfig() {
    EngineConfig c;
    // Errors are still counted with the echo off; the tests read them through errorCount().
    c.echoLog = false;
    c.registry = &testRegistry();
    return c;
}

}  // namespace sh::test
