#pragma once
// Makes a living-room object follow the finger: the discs (tag "Discs"), placed during the drag
// as soon as one lies within the placing distance of its silhouette on both axes, the silhouette
// then joining "alldiscs"; the spray bottle ("Cleaner-spray"), which foams up the window patch it
// is moved over; the wiper ("viper"), which wipes the foam and the dirt off. The tools act only
// inside the window and only in frames in which they have moved. An object released before its job
// is done jumps back to where it was when this was attached.

#include <cstdint>
#include <string>

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"
#include "rooms/common/room_drag.h"

namespace game {

// The window's glass in world units (strict bounds), where the tools work.
bool insideWindowArea(sh::Vec3 p);

class LivingRoomDrag : public RoomDrag<LivingRoomDrag> {
  public:
    static constexpr const char* kTypeName = "LivingRoomDrag";
    static void lookups(sh::Lookups& l);

    // Places disc `firstObj` when it lies within the placing distance of its silhouette `secObj` on
    // both axes.
    void placeDisc(const std::string& firstObj, const std::string& secObj);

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
};

}  // namespace game
