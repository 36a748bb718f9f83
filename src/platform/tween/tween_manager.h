#pragma once
// The engine service that owns and steps the fluent tweens, once per frame in the tween phase.

#include <array>
#include <functional>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_list.h"

namespace sh::tween {

enum class Kind : uint8_t { Move, LocalMove, LocalRotate, LocalRotateBy, Scale, Color, LocalJump };

struct TweenRecord {
    uint64_t id = 0;
    bool dead = false;
    bool started = false;
    Kind kind = Kind::Move;
    Ease ease = Ease::Linear;
    int jumps = 0;
    float jumpPower = 0;
    ObjectRef target;
    ObjectData* object = nullptr;  // target's record, good while no object has been destroyed
    uint64_t objectEpoch = ~uint64_t(0);  // the engine's destroyedCount() when it was taken
    CompRef<SpriteRenderer> sprite;       // colour tweens, from their start on
    std::array<float, 4> from{}, to{};    // x, y, z (r, g, b, a for colours)
    double delay = 0, duration = 0;
    double elapsed = 0;  // since it was made, delay included
    uint64_t madeInFrame = 0;
    double handedDown = 0;  // made by a completion step: the time the finished tween left over
    std::function<void()> onComplete;
};

inline std::array<float, 4> valuesOf(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}
inline std::array<float, 4> valuesOf(Color c) {
    return {c.r, c.g, c.b, c.a};
}

class TweenManager : public EngineService {
  public:
    // Runs before the parameter tweens.
    static constexpr int kHookOrder = 0;

    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween add(TweenRecord record);
    TweenRecord* find(uint64_t id) { return tweens_.find(id); }
    void kill(ObjectRef obj);
    int count(ObjectRef obj);

  private:
    void step(double dt);
    // The target's record, or nullptr when it is gone.
    ObjectData* objectOf(TweenRecord& r) {
        if (r.objectEpoch != engine_.destroyedCount()) {
            r.object = r.target.data();
            r.objectEpoch = engine_.destroyedCount();
        }
        return r.object;
    }
    void advance(TweenRecord& r, double dt);
    bool begin(TweenRecord& r);
    void apply(TweenRecord& r, ObjectData& d, float progress);
    void complete(TweenRecord& r, double leftover);

    Engine& engine_;
    TweenList<TweenRecord> tweens_;
    Engine::HookId hook_;
    double leftover_ = 0;  // of the tween whose completion step is running
};

}  // namespace sh::tween
