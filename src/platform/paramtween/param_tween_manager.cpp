#include "platform/paramtween/param_tween_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sh::ptween {

namespace {

float& axis(Vec3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// `base` with the named axes taken from `v`. Selects, not a loop: every scale pulse pays it.
Vec3 merged(Vec3 base, Vec3 v, uint8_t axes) {
    return {axes & 1 ? v.x : base.x, axes & 2 ? v.y : base.y, axes & 4 ? v.z : base.z};
}

// Out of line: kept apart, the scale and rotation writes need not keep the value aside across
// the calls that a move makes.
[[gnu::noinline]] void applyMove(const ParamTweenRecord& r, float progress) {
    const Vec3 v = lerp(r.from, r.to, progress);
    const ObjectRef target = r.setup->target;
    target.setPosition(r.axes == 0b111 ? v : merged(target.position(), v, r.axes));
}

float wrap360(float degrees) {
    return degrees - 360.0f * std::floor(degrees / 360.0f);
}

// Whether r's step by dt is plain, if it is stepped at all: started, with a run to go through
// whose end this step does not reach. Such a step only adds dt to the run time and applies the
// eased progress at `t` (else 0). Only what nothing but r's own steps changes is read here.
bool plainStep(const ParamTweenRecord& r, double dt, float& t) {
    const double runTime = r.runTime + dt;
    // One that has not started has no duration yet.
    if (r.duration <= 0 || runTime + kTimeEpsilon >= r.duration) {
        t = 0;
        return false;
    }
    const float forth = float(runTime / r.duration);
    t = r.returning ? 1 - forth : forth;
    return true;
}

}  // namespace

ParamTweenManager::ParamTweenManager(Engine& engine)
    : engine_(engine),
      hook_(
          engine.addHook(Phase::Tweens, kHookOrder, [this] { step(engine_.clock().deltaTime); })) {}

ParamTweenManager::~ParamTweenManager() {
    engine_.removeHook(hook_);
}

void ParamTweenManager::add(ObjectRef target, Kind kind, Settings settings) {
    ParamTweenRecord r;
    r.kind = kind;
    r.ease = settings.ease;
    r.axes = settings.axes;
    // Taken now, so that no epoch value ever stands for "not taken yet".
    r.object = target.data();
    r.objectEpoch = objectEpoch();
    r.setup =
        std::make_unique<ParamTweenSetup>(ParamTweenSetup{.target = target,
                                                          .settings = std::move(settings),
                                                          .madeInFrame = engine_.clock().frame,
                                                          .handedDown = leftover_});
    tweens_.add(std::move(r));
}

void ParamTweenManager::step(double dt) {
    const uint64_t frame = engine_.clock().frame;
    // Stepped one by one, each tween is a long chain of dependent work, and the sines cannot be
    // taken several at a time. So in each run of tweens the eased progress of every plain step is
    // worked out first, for the whole run at once. When every step of the run is plain, none can
    // call a handler, so nothing that was looked at can change before the steps and they only
    // apply what was worked out; otherwise the tweens are stepped in order as before, a plain
    // one still only applying it.
    constexpr size_t kRun = 32;
    std::array<float, kRun> t, progress;
    std::array<bool, kRun> plain;
    tweens_.step<kRun>(
        [&](std::span<ParamTweenRecord> run) {
            const uint32_t destroyed = objectEpoch();
            bool allPlain = true, oneEase = true;
            for (size_t i = 0; i < run.size(); ++i) {
                const ParamTweenRecord& r = run[i];
                // The writes below go to objects all over the heap: ask for them now, so they
                // arrive while the run is eased.
                __builtin_prefetch(r.object, 1);
                plain[i] = plainStep(r, dt, t[i]);
                // A tween made earlier in this frame has not started, so it is not plain.
                allPlain &= plain[i] & !r.dead & !r.paused & (r.objectEpoch == destroyed) &
                            (r.object != nullptr);
                oneEase &= r.ease == run[0].ease;
            }
            if (oneEase) {
                easedRun(run[0].ease, std::span(t).first(run.size()), progress);
            } else {
                for (size_t i = 0; i < run.size(); ++i) progress[i] = eased(run[i].ease, t[i]);
            }
            if (!allPlain) return false;
            for (size_t i = 0; i < run.size(); ++i) {
                run[i].runTime += dt;
                apply(run[i], *run[i].object, progress[i]);
            }
            return true;
        },
        [&](ParamTweenRecord& r, size_t i) {
            // Made earlier in this frame: its time starts now, so its first step is the next.
            if (r.setup->madeInFrame == frame) return;
            // A handler earlier in the run may have paused it or destroyed its object.
            if (plain[i] && !r.paused) {
                if (ObjectData* d = objectOf(r)) {
                    r.runTime += dt;
                    apply(r, *d, progress[i]);
                    return;
                }
            }
            advance(r, dt);
        },
        [&](ParamTweenRecord& r) { advance(r, r.setup->handedDown); });
}

void ParamTweenManager::advance(ParamTweenRecord& r, double dt) {
    ObjectData* d = objectOf(r);
    if (!d) {
        r.dead = true;
        return;
    }
    if (r.paused) return;
    ParamTweenSetup& setup = *r.setup;
    if (!setup.started) {
        const double delay = setup.settings.delay;
        setup.waited += dt;
        if (setup.waited + kTimeEpsilon < delay) return;
        dt = std::max(0.0, setup.waited - delay);
        begin(r);
        setup.started = true;
    }
    const Loop loop = setup.settings.loop;
    r.runTime += dt;
    if (r.duration <= 0) {
        // Nothing to run through: it sits on its target (a looping one for good).
        apply(r, *d, eased(r.ease, 1));
        if (loop == Loop::None) {
            r.dead = true;
            arrived(r);
        }
        return;
    }
    while (r.runTime + kTimeEpsilon >= r.duration) {
        r.runTime = std::max(0.0, r.runTime - r.duration);
        const bool atTarget = loop != Loop::PingPong || !r.returning;
        if (loop == Loop::PingPong) r.returning = !r.returning;
        if (!atTarget) continue;
        apply(r, *d, eased(r.ease, 1));
        if (loop == Loop::None) r.dead = true;
        if (!arrived(r)) return;
        // The handler may have destroyed the object outright.
        d = objectOf(r);
        if (!d) {
            r.dead = true;
            return;
        }
    }
    const float t = float(r.runTime / r.duration);
    apply(r, *d, eased(r.ease, r.returning ? 1 - t : t));
}

void ParamTweenManager::begin(ParamTweenRecord& r) {
    const Settings& s = r.setup->settings;
    const ObjectRef target = r.setup->target;
    switch (r.kind) {
        case Kind::Move:
            r.from = target.position();
            break;
        case Kind::Scale:
            r.from = target.localScale();
            break;
        case Kind::Rotate: {
            const Vec3 e = target.localEulerAngles();
            r.from = {wrap360(e.x), wrap360(e.y), wrap360(e.z)};
            break;
        }
    }
    r.to = merged(r.from, s.target, s.axes);
    if (r.kind == Kind::Rotate) {
        for (int i = 0; i < 3; ++i) {
            const float turn = axis(r.to, i) - axis(r.from, i);
            if (turn < -180)
                axis(r.to, i) += 360;
            else if (turn > 180)
                axis(r.to, i) -= 360;
        }
    }
    r.duration = s.speed > 0 ? distance(r.from, r.to) / s.speed : s.time;
}

// Inline: the plain steps of every tween call it each frame.
[[gnu::always_inline]] inline void ParamTweenManager::apply(ParamTweenRecord& r, ObjectData& d,
                                                            float progress) {
    switch (r.kind) {
        case Kind::Move:
            applyMove(r, progress);
            break;
        case Kind::Scale:
            engine_.setLocalScale(d, merged(d.localScale, lerp(r.from, r.to, progress), r.axes));
            break;
        case Kind::Rotate:
            engine_.setLocalEuler(d, merged(d.localEuler, lerp(r.from, r.to, progress), r.axes));
            break;
    }
}

bool ParamTweenManager::arrived(ParamTweenRecord& r) {
    const Settings& s = r.setup->settings;
    if (!s.onComplete.empty()) {
        const double outer = leftover_;
        leftover_ = r.runTime;
        engine_.callHandler(s.onCompleteTarget.value_or(r.setup->target), s.onComplete);
        leftover_ = outer;
    }
    return !r.dead;
}

}  // namespace sh::ptween
