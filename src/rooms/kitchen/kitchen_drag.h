#pragma once
// Makes a kitchen object follow the finger and decides in every drag frame whether the move has
// done its job: a food item (tag "FridgeItems") or a shelf item (tag "KitchenItems") within 0.3
// of its silhouette is placed; the dirty bowl (tag "KitchenBowls") or the liquid bottle
// ("dish-wash-liquid") entering the sink is handed to the kitchen; the sponge ("sponge") rubbed
// over the bowl turns dirt into foam, and the bowl rubbed under the water washes the foam off.
// Released before its job is done, an object jumps back to where it was when this was attached.

#include <cstdint>
#include <string>

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "rooms/common/room_drag.h"
#include "rooms/kitchen/kitchen.h"

namespace game {

class KitchenDrag : public RoomDrag<KitchenDrag> {
  public:
    static constexpr const char* kTypeName = "KitchenDrag";
    static constexpr float kShelfShadowAlpha = 0.3f;
    static constexpr float kRubStep = 0.05f;
    static void lookups(sh::Lookups& l);

    // Places food item `firstObj` when it lies within the placing distance of its silhouette
    // `secObj` on both axes; the silhouette joins "allFridgeItems".
    void placeFridgeItem(const std::string& firstObj, const std::string& secObj);
    // The same for a shelf item, into "allKitchenItems"; the sixth makes "pan2" draggable.
    void placeShelfItem(const std::string& firstObj, const std::string& secObj);

    void awake() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    bool hasSilhouette() const;
    // Whether the item has reached its silhouette; on success the item is settled there.
    bool place(const std::string& firstObj, const std::string& secObj, const char* group);
    void carryBowl(bool moved);
    void pourWhenOverSink();
    void scrub(bool moved);
    // This component, the collider (unless kept) and the pulse go; the kitchen takes over.
    void handOver(bool keepCollider);

    sh::CompRef<Kitchen> kitchen_;  // the controller, found when this is attached
};

// The washing-up areas of the sink view, strictly inside, in world units.
bool insideSinkArea(sh::Vec3 p);
bool insideWaterArea(sh::Vec3 p);
bool insideScrubArea(sh::Vec3 p);

}  // namespace game
