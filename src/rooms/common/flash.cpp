#include "rooms/common/flash.h"

#include "platform/engine/box_collider.h"
#include "platform/tween/tween.h"
#include "rooms/common/scene_parts.h"

namespace game {

void flash(sh::ObjectRef fadeScene, Flash to, double delay, const sh::Component& owner,
           std::function<void()> then) {
    const sh::Color color = to == Flash::White ? sh::Color{1, 1, 1, 1} : sh::Color{0, 0, 0, 0};
    sh::tween::colorTo(fadeScene, color, kFlashSeconds)
        .delay(delay)
        .onComplete(owner, std::move(then));
}

void setOverlayBlocking(sh::ObjectRef fadeScene, bool on) {
    if (auto* box = partOf<sh::BoxCollider>(fadeScene, "the overlay")) box->setEnabled(on);
}

void closeWithFlashes(sh::ObjectRef fadeScene, const sh::Component& owner,
                      std::function<void()> swap, std::function<void()> then) {
    flash(fadeScene, Flash::White, 0.2, owner,
          [fadeScene, &owner, swap = std::move(swap), then = std::move(then)]() mutable {
              swap();
              setOverlayBlocking(fadeScene, false);
              flash(fadeScene, Flash::Clear, 0.5, owner, std::move(then));
          });
}

}  // namespace game
