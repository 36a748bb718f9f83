#pragma once
// The bedroom's vacuum cleaner: dragged inside the floor's cleaning rectangle, it hums, blows
// dust and fades the floor dirt in every frame in which it has moved; when the dirt is gone it
// removes itself and tells the bedroom. A release puts it back where it rested, keeping the
// progress.

#include <cstdint>

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"
#include "rooms/common/room_drag.h"

namespace game {

class VacuumCleanerDrag : public RoomDrag<VacuumCleanerDrag> {
  public:
    static constexpr const char* kTypeName = "VacuumCleanerDrag";
    static void lookups(sh::Lookups& l);

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    void clean();
};

// The floor's cleaning rectangle the cleaner is kept in, world units, edges included.
struct CleaningRect {
    static constexpr float kMinX = -2.75f, kMaxX = 2.85f, kMinY = -1.74f, kMaxY = 0.92f;
};

}  // namespace game
