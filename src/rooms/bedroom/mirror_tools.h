#pragma once
// The bedroom's two mirror tools, dragged as items are: the spray bottle "tool1" is taken over
// once it reaches the mirror, the towel "tool2" rubs the mirror dirt while it moves over the
// mirror; each then hands over to the bedroom's mirror task.

#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace game {

void makeSprayBottleDraggable(sh::ObjectRef bottle);
void makeTowelDraggable(sh::ObjectRef towel);

// The mirror area of the bedroom's mirror view, strictly inside, in world units.
bool insideMirrorArea(sh::Vec3 p);

}  // namespace game
