#pragma once
// A random player: taps, drags and back presses fed through the same input path as a finger,
// to find faults no script thought of. It taps and drags at random points and on the scene's
// own objects (a drag from an object onto another object, often onto its silhouette "X_a", so
// rooms get played), waits a little between moves, and stops at the first error the game logs.
// The same seed gives the same moves; the game's own random numbers are left alone. When the
// child quits the game, it starts again from its first scene.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace sh::script {

struct MonkeyReport {
    uint64_t taps = 0, drags = 0, backs = 0, restarts = 0;
    std::vector<std::string> scenes;  // every scene it saw, in the order first seen
    std::string error;                // the first error line logged; "" when there was none
    double errorAt = 0;               // when it was logged, in seconds of the run
};

class Monkey {
  public:
    Monkey(Engine& engine, double seconds, uint64_t seed, std::string startScene);

    // Feeds the next frame's input. Returns false when the time is up or an error was logged.
    bool beforeFrame();
    const MonkeyReport& report() const { return report_; }
    // One line that says what it did and what it found.
    std::string summary() const;

  private:
    using Step = std::function<void()>;
    void plan();
    void planTap();
    void planDrag();
    Vec2 randomPoint();
    // A random active object the camera shows, preferring ones with a collider; none if none.
    ObjectRef randomObject(bool withCollider);
    bool screenOf(ObjectRef o, Vec2& out) const;
    void noteScene();

    Engine& engine_;
    double until_;
    Random random_;
    std::string startScene_;
    std::vector<Step> steps_;  // the input of the coming frames, one each
    size_t next_ = 0;
    MonkeyReport report_;
};

}  // namespace sh::script
