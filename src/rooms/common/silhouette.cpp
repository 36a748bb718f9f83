/*
 * Shows an item's silhouette in its different states by changing nothing but its sprite colour,
 * and decides when an item is near enough to be placed.
 */
#include "rooms/common/silhouette.h"

#include "access/play_modes.h"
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

bool onSilhouette(sh::Vec3 item, sh::Vec3 silhouette, float tolerance) {
    // z plays no part. With tolerance 0.3 and a silhouette at x = 2, an item at x = 2.25 is near
    // enough and one at 2.35 is not.
    return item.x > silhouette.x - tolerance && item.y > silhouette.y - tolerance &&
           item.x < silhouette.x + tolerance && item.y < silhouette.y + tolerance;
}

float placeTolerance(sh::Engine& engine) {
    return playModeOn(engine, PlayMode::Gentle) ? kGentlePlaceTolerance : kPlaceTolerance;
}

}  // namespace game
