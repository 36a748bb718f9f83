#pragma once
// Makes a living-room object follow the finger: the discs (tag "Discs"), placed during the drag
// as soon as one lies within 0.3 of its silhouette on both axes, the silhouette then joining
// "alldiscs"; the spray bottle ("Cleaner-spray"), which foams up the window patch it is moved
// over; the wiper ("viper"), which wipes the foam and the dirt off. The tools act only inside the
// window and only in frames in which they have moved. An object released before its job is done
// jumps back to where it was when this was attached.

#include <cstdint>
#include <string>

#include "mechanics/drag_notifications.h"
#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace game {

// The window's glass in world units (strict bounds), where the tools work.
bool insideWindowArea(sh::Vec3 p);

class LivingRoomDrag : public sh::ComponentOf<LivingRoomDrag>, public DragNotifications {
  public:
    static constexpr const char* kTypeName = "LivingRoomDrag";
    template <class V>
    void fields(V& v) {
        v("a", a);
        v("cpos", cpos);
    }
    static void lookups(sh::Lookups& l);

    int32_t a = 0;  // movement flag: 0 in a frame in which the object has moved
    sh::Vec3 cpos;  // the position the movement flag sampled

    // Places disc `firstObj` when it lies within 0.3 of its silhouette `secObj` on both axes.
    void placeDisc(const std::string& firstObj, const std::string& secObj);

    // The place a released object returns to (its local position when this was attached).
    sh::Vec3 restPosition() const { return pos; }

    void awake() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    bool isSpray() const;
    bool isWiper() const;
    // The patch under the object: "window-dirt1" first, then "window-dirt2"; none otherwise.
    sh::ObjectRef patchUnder() const;
    void spray(sh::ObjectRef patch);
    void wipe(sh::ObjectRef patch);

    sh::Vec3 screenPoint;  // its depth, 0, turns the pointer into a world point
    sh::Vec3 offset;
    sh::Vec3 pos;
    int32_t sortorder = 0;
};

}  // namespace game
