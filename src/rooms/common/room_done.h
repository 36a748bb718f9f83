#pragma once
// How every room shows that it is clean: its message in the log, the next button, and the
// "stars" burst with its sound. The room is remembered as clean for the room selection.

#include <string_view>

#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"

namespace game {

void showRoomDone(sh::Engine& engine, std::string_view message, sh::ObjectRef nextButton);
// The objects showRoomDone() looks up, for a component's lookups().
void roomDoneLookups(sh::Lookups& l);

}  // namespace game
