#pragma once
// Makes a loose object follow the finger: the bedroom's items (tag "Items"), which are placed on
// their silhouettes during the drag; the rooms' waste (tag "Waste"), which the dustbin's trigger
// takes over; the living room's toys; and the bedroom's mirror tools (tag "Tools"), whose own
// step runs in each drag frame. Released before it is finished, an object jumps back to where it
// was when this was attached. Its scene type name is the bedroom's, where it began.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"
#include "rooms/common/room_drag.h"

namespace game {

class ItemDrag : public RoomDrag<ItemDrag> {
  public:
    static constexpr const char* kTypeName = "BedroomDrag";
    static void lookups(sh::Lookups& l);

    // Places item `firstObj` when it lies within the placing distance of its silhouette
    // `secObj` on both axes.
    void placeItem(const std::string& firstObj, const std::string& secObj);
    // Ends the drag for good: no more presses, drawn with the room again.
    void finish();

    // The object's own step in each drag frame, after the move and before the move is told;
    // a tool uses it to act on what it reaches.
    std::function<void(ItemDrag&)> onDragStep;

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
};

}  // namespace game
