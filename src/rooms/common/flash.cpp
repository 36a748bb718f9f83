/*
 * Builds the colour tween that a task's sequence awaits and switches the collider that shields the
 * room meanwhile.
 */
#include "rooms/common/flash.h"

#include "access/play_modes.h"
#include "platform/engine/box_collider.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_wait.h"
#include "rooms/common/scene_parts.h"

namespace game {

sh::WaitFor flashed(sh::ObjectRef fadeScene, Flash to, double delay) {
    sh::Engine* engine = fadeScene.engine();
    // An empty reference has no engine to ask for the mode and counts as not calm.
    const bool calm = engine && playModeOn(*engine, PlayMode::Calm);
    // Clear is tested first, so calm motion changes only the white.
    const sh::Color color = to == Flash::Clear ? sh::Color{0, 0, 0, 0}
                            : calm             ? kCalmFade
                                               : sh::Color{1, 1, 1, 1};
    return sh::tween::finished(sh::tween::colorTo(fadeScene, color, kFlashSeconds).delay(delay));
}

void setOverlayBlocking(sh::ObjectRef fadeScene, bool on) {
    if (auto* box = partOf<sh::BoxCollider>(fadeScene, "the overlay")) box->setEnabled(on);
}

}  // namespace game
