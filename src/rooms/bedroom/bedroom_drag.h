#pragma once
// Makes a bedroom object follow the finger: the 17 items (tag "Items"), which are placed on their
// silhouettes during the drag; the waste (tag "Waste"), which the dustbin's trigger takes over;
// and the two mirror tools (tag "Tools"): the spray bottle "tool1", taken over once it reaches
// the mirror, and the towel "tool2", which rubs the mirror dirt while it moves over the mirror.
// Released before it is finished, an object jumps back to where it was when this was attached.
// The study and living rooms use it for their waste and toys.

#include <cstdint>
#include <string>

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"
#include "rooms/common/room_drag.h"

namespace game {

class BedroomDrag : public RoomDrag<BedroomDrag> {
  public:
    static constexpr const char* kTypeName = "BedroomDrag";
    static void lookups(sh::Lookups& l);

    // Places item `firstObj` when it lies within the placing distance of its silhouette `secObj` on
    // both axes.
    void placeItem(const std::string& firstObj, const std::string& secObj);

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    // Ends the drag for good: no more presses, drawn with the room again.
    void finish();
    void sprayWhenOnMirror();
    void rubMirror();
};

// The mirror area of the bedroom's mirror view, strictly inside, in world units.
bool insideMirrorArea(sh::Vec3 p);

}  // namespace game
