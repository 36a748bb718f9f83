#include "rooms/common/flash.h"

#include "platform/tween/tween.h"

namespace game {

void flash(sh::ObjectRef fadeScene, Flash to, double delay, const sh::Component& owner,
           std::function<void()> then) {
    const sh::Color color = to == Flash::White ? sh::Color{1, 1, 1, 1} : sh::Color{0, 0, 0, 0};
    sh::tween::colorTo(fadeScene, color, kFlashSeconds).delay(delay).onComplete(owner, std::move(then));
}

}  // namespace game
