#pragma once
// Makes a study object follow the finger: the pencils (tag "Pencils") and the books (tag
// "Books"), each placed during the drag as soon as it lies within 0.3 of its silhouette on both
// axes. A placed pencil joins "pencils-basket"; a placed book's silhouette joins "allbooks". An
// object released before it is placed jumps back to where it was when this was attached.

#include <cstdint>
#include <string>

#include "mechanics/drag_notifications.h"
#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace game {

class StudyRoomDrag : public sh::ComponentOf<StudyRoomDrag>, public DragNotifications {
  public:
    static constexpr const char* kTypeName = "StudyRoomDrag";
    template <class V>
    void fields(V& v) {
        v("a", a);
        v("cpos", cpos);
    }
    static void lookups(sh::Lookups& l);

    // The other rooms' movement flag, kept so scenes and tools see the same fields; the study's
    // objects place themselves and never read it.
    int32_t a = 0;
    sh::Vec3 cpos;

    // Places pencil `firstObj` when it lies within 0.3 of its silhouette `secObj` on both axes.
    void placeItem(const std::string& firstObj, const std::string& secObj);
    // Places book `firstObj` the same way; its silhouette `secObj` joins "allbooks".
    void placeBook(const std::string& firstObj, const std::string& secObj);

    // The place a released object returns to (its local position when this was attached).
    sh::Vec3 restPosition() const { return pos; }

    void awake() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    // Whether the object is a pencil or a book, the two kinds with a silhouette.
    bool hasSilhouette() const;
    // The pencil or book and its silhouette when the two are close enough; none otherwise.
    bool placeable(const std::string& firstObj, const std::string& secObj, sh::ObjectRef& item,
                   sh::ObjectRef& silhouette);

    sh::Vec3 screenPoint;  // its depth, 0, turns the pointer into a world point
    sh::Vec3 offset;
    sh::Vec3 pos;
    int32_t sortorder = 0;
};

}  // namespace game
