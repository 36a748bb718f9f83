/*
 * Destroys what enters the trigger and, for names listed in a fixed table, plays a small reaction.
 * The contact callback looks up the entering object's name and walks the matching row in order:
 * log steps go to the engine's log, burst steps to burst(), which finds a particle object by name
 * and starts it. Nothing is remembered between contacts, so a reaction depends only on the name
 * that entered.
 */
#include "mechanics/crack_scrubber.h"

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"

namespace game {

namespace {

// A step of a crack's reaction: a log line, or a burst of the named particle object.
struct Step {
    enum Kind { Log, Burst } kind;
    const char* text;
};

struct CrackReaction {
    const char* crack;
    std::vector<Step> steps;
};

Step burstOf(const char* particle) {
    return {Step::Burst, particle};
}

const std::vector<CrackReaction>& reactions() {
    // Built on the first call and shared by later ones, so returning a reference is fine. Steps
    // run in the order written here.
    static const std::vector<CrackReaction> table{
        {"crack1",
         {{Step::Log, "crack1*******"}, burstOf("crackParticle1"), burstOf("crackParticle2")}},
        {"crack2",
         {burstOf("crackParticle3"),
          {Step::Log, "crack2"},
          burstOf("crackParticle4"),
          burstOf("crackParticle5")}},
        {"crack3", {burstOf("crackParticle6")}},
        {"crack4", {burstOf("crackParticle7"), burstOf("crackParticle8")}},
        {"crack5", {burstOf("crackParticle9")}},
        {"crack6",
         {burstOf("crackParticle10"), burstOf("crackParticle11"), burstOf("crackParticle12")}},
        {"crack7", {burstOf("crackParticle13"), burstOf("crackParticle14")}},
        {"crack8", {burstOf("crackParticle15")}},
        {"crack9", {burstOf("crackParticle16")}},
        {"crack10", {burstOf("crackParticle17"), burstOf("crackParticle18")}},
        {"crack11", {burstOf("crackParticle19"), burstOf("crackParticle20")}},
    };
    return table;
}

}  // namespace

void CrackScrubber::onTriggerContact2D(sh::Collider2D& other) {
    const sh::ObjectRef entering = other.object();
    // The name is copied before the object is destroyed, because the table lookup below still
    // needs it.
    const std::string enteringName = entering.name();
    engine().log().print("Trigger " + name());
    engine().log().print("Trigger " + enteringName);
    entering.destroy();
    for (const CrackReaction& r : reactions()) {
        if (enteringName != r.crack) continue;
        for (const Step& s : r.steps) {
            if (s.kind == Step::Log)
                engine().log().print(s.text);
            else
                burst(s.text);
        }
        // At most one row reacts. An object whose name is in no row has already been destroyed and
        // simply gets no burst.
        return;
    }
}

void CrackScrubber::burst(const char* particleObject) {
    const sh::ObjectRef o = engine().find(particleObject);
    auto* system = o ? o.getComponent<sh::ParticleSystem>() : nullptr;
    // Covers both a missing object and one without a particle system; the remaining steps of the
    // row still run.
    if (!system) {
        engine().log().error(std::string("scene fault: no particle system on '") + particleObject +
                             "'");
        return;
    }
    if (!system->isPlaying()) system->play();
}

}  // namespace game
