/*
 * Swaps a placed item for its lit silhouette and ends the item's part in the drag.
 */
#include "rooms/common/placing.h"

#include "platform/paramtween/param_tween.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"

namespace game {

void settleOnSilhouette(sh::Engine& engine, sh::ObjectRef item, sh::ObjectRef silhouette) {
    destroyBoxCollider(item);
    sh::ptween::stop(item);
    setSortingLayer(item, "Default");
    // The item is hidden, not destroyed, so the caller can still move it under a group.
    setSpriteColor(item, kSilhouetteHidden);
    lightUp(silhouette);
    playPickSound(engine);
}

}  // namespace game
