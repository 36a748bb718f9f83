/*
 * Tints an item's silhouette object between hidden, shadow and full colour, derives its name from
 * the item's, and tests whether an item lies close enough to be placed.
 */
#include "rooms/common/silhouette.h"

#include "platform/tween/tween.h"
#include "rooms/common/scene_parts.h"

namespace game {

std::string silhouetteName(std::string_view item) {
    return std::string(item) + "_a";
}

void showShadow(sh::ObjectRef silhouette, float alpha) {
    setSpriteColor(silhouette, {0, 0, 0, alpha});
}

void hideSilhouette(sh::ObjectRef silhouette) {
    setSpriteColor(silhouette, kSilhouetteHidden);
}

void lightUp(sh::ObjectRef silhouette) {
    sh::tween::colorTo(silhouette, {1, 1, 1, 1}, kLightUpSeconds);
}

bool onSilhouette(sh::Vec3 item, sh::Vec3 silhouette) {
    // Depth is ignored: z takes no part, so differing z values never prevent a placing.
    return item.x > silhouette.x - kPlaceTolerance && item.y > silhouette.y - kPlaceTolerance &&
           item.x < silhouette.x + kPlaceTolerance && item.y < silhouette.y + kPlaceTolerance;
}

}  // namespace game
