#pragma once
// Makes a bedroom object follow the finger: the 17 items (tag "Items"), which are placed on their
// silhouettes during the drag; the waste (tag "Waste"), which the dustbin's trigger takes over;
// and the two mirror tools (tag "Tools"): the spray bottle "tool1", taken over once it reaches
// the mirror, and the towel "tool2", which rubs the mirror dirt while it moves over the mirror.
// Released before it is finished, an object jumps back to where it was when this was attached.
// The study and living rooms use it for their waste and toys.

#include <cstdint>
#include <string>

#include "mechanics/drag_notifications.h"
#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace game {

class BedroomDrag : public sh::ComponentOf<BedroomDrag>, public DragNotifications {
  public:
    static constexpr const char* kTypeName = "BedroomDrag";
    template <class V>
    void fields(V& v) {
        v("a", a);
        v("cpos", cpos);
    }
    static void lookups(sh::Lookups& l);

    // Movement flag: 0 only in a drag frame in which the object has moved since the last sample.
    int32_t a = 0;
    sh::Vec3 cpos;

    // Places item `firstObj` when it lies within 0.3 of its silhouette `secObj` on both axes.
    void Place_Items(const std::string& firstObj, const std::string& secObj);

    // The place a released object returns to (its local position when this was attached).
    sh::Vec3 restPosition() const { return pos; }

    void awake() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    // Ends the drag for good: no more presses, drawn with the room again.
    void finish();
    void sprayWhenOnMirror();
    void rubMirror();

    sh::Vec3 screenPoint;  // its depth, 0, turns the pointer into a world point
    sh::Vec3 offset;
    sh::Vec3 pos;
    int32_t sortorder = 0;
};

// The mirror area of the bedroom's mirror view, strictly inside, in world units.
bool insideMirrorArea(sh::Vec3 p);

}  // namespace game
