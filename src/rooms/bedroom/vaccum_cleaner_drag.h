#pragma once
// The bedroom's vacuum cleaner: dragged inside the floor's cleaning rectangle, it hums, blows
// dust and fades the floor dirt in every frame in which it has moved; when the dirt is gone it
// removes itself and tells the bedroom. A release puts it back where it rested, keeping the
// progress.

#include <cstdint>

#include "mechanics/drag_notifications.h"
#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace game {

class VaccumCleanerDrag : public sh::ComponentOf<VaccumCleanerDrag>, public DragNotifications {
  public:
    static constexpr const char* kTypeName = "VaccumCleanerDrag";
    template <class V>
    void fields(V& v) {
        v("a", a);
        v("cpos", cpos);
    }
    static void lookups(sh::Lookups& l);

    int32_t a = 0;
    sh::Vec3 cpos;

    sh::Vec3 restPosition() const { return pos; }

    void awake() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    void clean();

    sh::Vec3 screenPoint;
    sh::Vec3 offset;
    sh::Vec3 pos;
    int32_t sortorder = 0;
};

// The floor's cleaning rectangle the cleaner is kept in, world units, edges included.
struct CleaningRect {
    static constexpr float kMinX = -2.75f, kMaxX = 2.85f, kMinY = -1.74f, kMaxY = 0.92f;
};

}  // namespace game
