#pragma once
// The engine service that owns and steps the parameter tweens, after the fluent ones.

#include <memory>

#include "platform/engine/engine.h"
#include "platform/paramtween/params.h"
#include "platform/tween/tween_list.h"
#include "platform/tween/tween_manager.h"

namespace sh::ptween {

// Stepped every frame for every tween, so what a step reads is kept together and small; the rest
// of the table waits behind a pointer for the start and the arrivals. Only `dead` and `paused`
// are written from outside the step (stop, pause, resume); the rest changes only in its own step.
struct ParamTweenRecord {
    uint64_t id = 0;
    ObjectRef target;
    ObjectData* object = nullptr;  // target's record, good while no object has been destroyed
    uint64_t objectEpoch = ~uint64_t(0);  // the engine's destroyedCount() when it was taken
    Vec3 from, to;
    double duration = 0;  // of one run, known from the start on
    double waited = 0;    // of the delay
    double runTime = 0;   // into the current run
    uint64_t madeInFrame = 0;
    double handedDown = 0;  // made by a completion handler: the time the finished run left over
    std::unique_ptr<const Settings> settings;
    Kind kind = Kind::Move;
    Ease ease = Ease::Linear;
    Loop loop = Loop::None;
    uint8_t axes = 0;
    bool dead = false;
    bool started = false;
    bool paused = false;
    bool returning = false;  // on the way back of a ping-pong
};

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
            if (r.target == obj) f(r);
        });
    }

  private:
    void step(double dt);
    // The target's record, or nullptr when it is gone.
    ObjectData* objectOf(ParamTweenRecord& r) {
        if (r.objectEpoch != engine_.destroyedCount()) {
            r.object = r.target.data();
            r.objectEpoch = engine_.destroyedCount();
        }
        return r.object;
    }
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
