#include "rooms/common/machine_run.h"

#include "platform/tween/tween.h"
#include "platform/tween/tween_wait.h"
#include "rooms/common/scene_parts.h"

namespace game {

namespace {

// One rock of the body, to one side and back through the middle.
constexpr double kWobbleSeconds = 0.12;

}  // namespace

sh::Sequence runMachine(MachineRun run) {
    if (run.hum) playAudio(run.hum, "the machine's hum");
    sh::tween::localRotateBy(run.drum, {0, 0, -360 * run.turns}, run.seconds)
        .ease(sh::Ease::InOutQuad);
    const int rocks = int(run.seconds / (2 * kWobbleSeconds));
    for (int i = 0; i < rocks; ++i) {
        const float side = i % 2 == 0 ? run.wobbleDegrees : -run.wobbleDegrees;
        co_await sh::tween::finished(
            sh::tween::localRotateTo(run.body, {0, 0, side}, kWobbleSeconds));
        co_await sh::tween::finished(sh::tween::localRotateTo(run.body, {0, 0, 0}, kWobbleSeconds));
    }
    // The drum's turn ends a moment after the last rock; wait for it before the hum stops.
    const double rest = run.seconds - rocks * 2 * kWobbleSeconds;
    if (rest > 0) co_await sh::Seconds{rest};
    if (run.hum) stopAudio(run.hum, "the machine's hum");
}

}  // namespace game
