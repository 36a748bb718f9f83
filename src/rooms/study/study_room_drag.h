#pragma once
// Makes a study object follow the finger: the pencils (tag "Pencils") and the books (tag
// "Books"), each placed during the drag as soon as it lies within the placing distance of its
// silhouette on both axes. A placed pencil joins "pencils-basket"; a placed book's silhouette joins
// "allbooks". An object released before it is placed jumps back to where it was when this was
// attached.

#include <cstdint>
#include <string>

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"
#include "rooms/common/room_drag.h"

namespace game {

class StudyRoomDrag : public RoomDrag<StudyRoomDrag> {
  public:
    static constexpr const char* kTypeName = "StudyRoomDrag";
    static void lookups(sh::Lookups& l);

    // Places pencil `firstObj` when it lies within the placing distance of its silhouette `secObj`
    // on both axes.
    void placeItem(const std::string& firstObj, const std::string& secObj);
    // Places book `firstObj` the same way; its silhouette `secObj` joins "allbooks".
    void placeBook(const std::string& firstObj, const std::string& secObj);

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    // Whether the object is a pencil or a book, the two kinds with a silhouette.
    bool hasSilhouette() const;
    // The pencil or book and its silhouette when the two are close enough; none otherwise.
    bool placeable(const std::string& firstObj, const std::string& secObj, sh::ObjectRef& item,
                   sh::ObjectRef& silhouette);
};

}  // namespace game
