#pragma once
// An item the child carries onto its silhouette "X_a", for rooms whose items need nothing else:
// placed during the drag as soon as it lies within 0.3 of it on both axes, the silhouette then
// joining the counted group the item was given. The silhouette is a shadow while the item is
// held; a place that has appeared (the washing line's pegs once the drum stops) stays a shadow
// from the moment the item is offered. Released before it is placed, the item jumps back to
// where it rested.

#include "platform/engine/component_type.h"
#include "platform/engine/object_ref.h"
#include "rooms/common/room_drag.h"

namespace game {

class SilhouetteDrag : public RoomDrag<SilhouetteDrag> {
  public:
    static constexpr const char* kTypeName = "SilhouetteDrag";
    static void lookups(sh::Lookups& l);

    enum class Shadow { WhileHeld, Stays };
    // Where the placed item's silhouette goes, and how its silhouette shows until then.
    void setGroup(sh::ObjectRef group, Shadow shadow = Shadow::WhileHeld);

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    sh::ObjectRef silhouette() const;

    sh::ObjectRef group_;
    Shadow shadow_ = Shadow::WhileHeld;
};

}  // namespace game
