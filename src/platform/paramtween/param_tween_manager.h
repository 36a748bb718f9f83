#pragma once
// The engine service that owns and steps the parameter tweens, after the fluent ones.

#include <memory>

#include "platform/engine/engine.h"
#include "platform/paramtween/params.h"
#include "platform/tween/tween_list.h"
#include "platform/tween/tween_manager.h"

namespace sh::ptween {

// What a tween's plain steps do not read: looked at when it starts, arrives or is looked for.
struct ParamTweenSetup {
    ObjectRef target;
    Settings settings;
    double waited = 0;  // of the delay
    uint64_t madeInFrame = 0;
    double handedDown = 0;  // made by a completion handler: the time the finished run left over
    bool started = false;
};

// Stepped every frame for every tween, so what a plain step reads is kept together in one cache
// line; the rest waits behind `setup`. Only `dead` and `paused` are written from outside the step
// (stop, pause, resume); the rest changes only in its own step.
struct ParamTweenRecord {
    ObjectData* object = nullptr;  // target's record, good while no object has been destroyed
    double runTime = 0;            // into the current run
    double duration = 0;           // of one run, known from the start on
    Vec3 from, to;
    std::unique_ptr<ParamTweenSetup> setup;
    // The low bits of the engine's destroyedCount() when `object` was taken: every live tween is
    // stepped, and so looked at again, in each frame, and no frame destroys 2^32 objects.
    uint32_t objectEpoch = 0;
    Kind kind = Kind::Move;
    Ease ease = Ease::Linear;
    uint8_t axes = 0;
    bool dead : 1 = false;
    bool paused : 1 = false;
    bool returning : 1 = false;  // on the way back of a ping-pong
};
static_assert(sizeof(ParamTweenRecord) <= 64);

class ParamTweenManager : public EngineService {
  public:
    static constexpr int kHookOrder = tween::TweenManager::kHookOrder + 1;

    explicit ParamTweenManager(Engine& engine);
    ~ParamTweenManager() override;
    ParamTweenManager(const ParamTweenManager&) = delete;
    ParamTweenManager& operator=(const ParamTweenManager&) = delete;

    void add(ObjectRef target, Kind kind, Settings settings);
    // Calls f on each tween of obj.
    template <class F>
    void forEachOf(ObjectRef obj, F&& f) {
        tweens_.forEach([&](ParamTweenRecord& r) {
            if (r.setup->target == obj) f(r);
        });
    }

  private:
    void step(double dt);
    // The target's record, or nullptr when it is gone.
    ObjectData* objectOf(ParamTweenRecord& r) {
        const uint32_t epoch = objectEpoch();
        if (r.objectEpoch != epoch) {
            r.object = r.setup->target.data();
            r.objectEpoch = epoch;
        }
        return r.object;
    }
    // What a record's `objectEpoch` is compared with: the low bits of the destroy count.
    uint32_t objectEpoch() const { return uint32_t(engine_.destroyedCount()); }
    void advance(ParamTweenRecord& r, double dt);
    void begin(ParamTweenRecord& r);
    void apply(ParamTweenRecord& r, ObjectData& d, float progress);
    // Runs "oncomplete" with the time the run left over; false when that ended the tween.
    bool arrived(ParamTweenRecord& r);

    Engine& engine_;
    TweenList<ParamTweenRecord> tweens_;
    Engine::HookId hook_;
    double leftover_ = 0;
};

}  // namespace sh::ptween
