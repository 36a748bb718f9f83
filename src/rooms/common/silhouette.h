#pragma once
// Silhouettes: the place where item X belongs is the object "X_a", drawn with the item's own
// picture tinted by its colour: hidden, a dark shadow while X is held, full colour once placed.

#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace game {

inline constexpr sh::Color kSilhouetteHidden{0, 0, 0, 0};
inline constexpr float kShadowAlpha = 0.5f;
inline constexpr double kLightUpSeconds = 1.0;
// An item is placed within this distance of its silhouette on both axes (strictly); in the
// gentler mode for the youngest, within twice that, and it snaps in from there.
inline constexpr float kPlaceTolerance = 0.3f;
inline constexpr float kGentlePlaceTolerance = 0.6f;

std::string silhouetteName(std::string_view item);

// The shadow shown while the item is held; the kitchen's shelf uses a lighter one.
void showShadow(sh::ObjectRef silhouette, float alpha = kShadowAlpha);
void hideSilhouette(sh::ObjectRef silhouette);
// Tweens the silhouette to full colour (1,1,1,1) over 1 s.
void lightUp(sh::ObjectRef silhouette);

// Whether `item` lies strictly within `tolerance` of `silhouette` on both x and y (world
// positions).
bool onSilhouette(sh::Vec3 item, sh::Vec3 silhouette, float tolerance = kPlaceTolerance);
// The placing distance of the mode the game is in.
float placeTolerance(sh::Engine& engine);

}  // namespace game
