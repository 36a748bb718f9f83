/*
 * Advances every running tween once a frame and writes its value to its object. add() stamps a
 * record with the frame and any leftover time; from then on the engine hook calls step(), and
 * step() passes records to advance(). There a tween waits out its delay, begin() reads the start
 * values once, apply() writes the eased value, and complete() marks the record dead and runs its
 * completion step. leftover_ ties complete() to add(): a tween made inside a completion step
 * inherits the time the finished one overshot.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

namespace sh::tween {

namespace {

// An angle difference brought into [-180, 180].
float shortestTurn(float degrees) {
    // 270 / 360 rounds to 1, giving -90: the same turn, the short way round.
    return degrees - 360.0f * std::round(degrees / 360.0f);
}

}  // namespace

TweenManager::TweenManager(Engine& engine)
    : engine_(engine),
      hook_(
          engine.addHook(Phase::Tweens, kHookOrder, [this] { step(engine_.clock().deltaTime); })) {}

TweenManager::~TweenManager() {
    // The hook's lambda holds this, so it must be gone before the members are.
    engine_.removeHook(hook_);
}

Tween TweenManager::add(TweenRecord record) {
    record.madeInFrame = engine_.clock().frame;
    // 0 unless a completion step is running, as complete() restores it afterwards.
    record.handedDown = leftover_;
    return Tween(this, tweens_.add(std::move(record)));
}

void TweenManager::kill(ObjectRef obj) {
    tweens_.forEach([&](TweenRecord& r) {
        // Only marked: erasing here could move records under a running pass. The completion step
        // does not run.
        if (r.target == obj) r.dead = true;
    });
}

int TweenManager::count(ObjectRef obj) {
    int n = 0;
    // A tween running its completion step is already dead and not counted.
    tweens_.forEach([&](const TweenRecord& r) { n += r.target == obj; });
    return n;
}

void TweenManager::step(double dt) {
    const uint64_t frame = engine_.clock().frame;
    tweens_.step(
        [&](TweenRecord& r) {
            // Made earlier in this frame: its time starts now, so its first step is the next.
            if (r.madeInFrame != frame) advance(r, dt);
        },
        [&](TweenRecord& r) { advance(r, r.handedDown); });
}

void TweenManager::advance(TweenRecord& r, double dt) {
    ObjectData* d = objectOf(r);
    // Until begin() has run, a colour tween's sprite is empty, so it is only checked once started.
    if (!d || (r.started && r.kind == Kind::Color && !r.sprite.alive())) {
        r.dead = true;
        return;
    }
    r.elapsed += dt;
    if (!r.started) {
        if (r.elapsed + kTimeEpsilon < r.delay) return;
        if (!begin(r)) {
            r.dead = true;
            return;
        }
        r.started = true;
    }
    const double active = r.elapsed - r.delay;
    // A duration of 0 ends here, before the division below can meet it.
    if (active + kTimeEpsilon >= r.duration) {
        apply(r, *d, eased(r.ease, 1));
        // With delay 0.3, duration 0.7 and elapsed 1.02, 0.02 is left over. The max covers an end
        // reached early, within the epsilon.
        complete(r, std::max(0.0, active - r.duration));
    } else {
        apply(r, *d, eased(r.ease, float(active / r.duration)));
    }
}

bool TweenManager::begin(TweenRecord& r) {
    switch (r.kind) {
        case Kind::Move:
            r.from = valuesOf(r.target.position());
            break;
        case Kind::LocalMove:
        case Kind::LocalJump:
            r.from = valuesOf(r.target.localPosition());
            break;
        case Kind::Scale:
            r.from = valuesOf(r.target.localScale());
            break;
        case Kind::LocalRotate: {
            // Starting from an equal angle next to the target keeps the end exactly on it.
            const Vec3 now = r.target.localEulerAngles();
            const float at[3] = {now.x, now.y, now.z};
            // At 350 heading for 10, the turn is 20, so from becomes -10 and the tween runs from
            // -10 to 10.
            for (int i = 0; i < 3; ++i) r.from[i] = r.to[i] - shortestTurn(r.to[i] - at[i]);
            break;
        }
        case Kind::LocalRotateBy:
            r.from = valuesOf(r.target.localEulerAngles());
            // Until now to held the amount to turn by; the started flag keeps it from being added
            // twice.
            for (int i = 0; i < 3; ++i) r.to[i] += r.from[i];
            break;
        case Kind::Color:
            r.sprite = r.target.getComponent<SpriteRenderer>();
            if (!r.sprite.alive()) {
                engine_.log().error("scene fault: colour tween on '" + r.target.name() +
                                    "', which has no SpriteRenderer");
                return false;
            }
            r.from = valuesOf(r.sprite.get()->color);
            break;
    }
    return true;
}

void TweenManager::apply(TweenRecord& r, ObjectData& d, float progress) {
    std::array<float, 4> v;
    for (int i = 0; i < 4; ++i) v[i] = r.from[i] + (r.to[i] - r.from[i]) * progress;
    const Vec3 p{v[0], v[1], v[2]};
    switch (r.kind) {
        case Kind::Move:
            r.target.setPosition(p);
            break;
        case Kind::LocalMove:
            engine_.setLocalPosition(d, p);
            break;
        case Kind::LocalRotate:
        case Kind::LocalRotateBy:
            engine_.setLocalEuler(d, p);
            break;
        case Kind::Scale:
            engine_.setLocalScale(d, p);
            break;
        case Kind::Color:
            r.sprite.get()->color = {v[0], v[1], v[2], v[3]};
            break;
        case Kind::LocalJump: {
            // Each jump is a parabola over its share of the eased progress.
            float phase = progress * float(r.jumps);
            phase -= std::floor(phase);
            // The height peaks at jumpPower when phase is 0.5. With 2 jumps, progress 0.25 is the
            // top of the first; at progress 1 the phase is 0, so it lands on the target.
            engine_.setLocalPosition(d, {p.x, p.y + r.jumpPower * 4 * phase * (1 - phase), p.z});
            break;
        }
    }
}

void TweenManager::complete(TweenRecord& r, double leftover) {
    r.dead = true;
    // Moved out so that the function stays whole while it runs, whatever it does to the record.
    auto step = std::move(r.onComplete);
    if (!step) return;
    const double outer = leftover_;
    leftover_ = leftover;
    step();
    leftover_ = outer;
}

}  // namespace sh::tween
