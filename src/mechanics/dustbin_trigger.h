#pragma once
// The dustbin's trigger: waste that enters it is made a child of the bin. The rooms count the
// bin's children to follow the progress. What else happens is the room's, in the bin's fields:
// with "takesDrag" the waste loses its drag and its box collider, so it stays in the bin; with
// "hops" it hops to "hopTo" (local to the bin) and the bin's sound plays when it lands. A bin
// without them only keeps the waste.

#include "platform/engine/collider.h"
#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace game {

class DustbinTrigger : public sh::ComponentOf<DustbinTrigger> {
  public:
    static constexpr const char* kTypeName = "DustbinCol";
    template <class V>
    void fields(V& v) {
        v("takesDrag", takesDrag);
        v("hops", hops);
        v("hopTo", hopTo);
    }
    static void lookups(sh::Lookups& l);

    bool takesDrag = false;
    bool hops = false;
    sh::Vec3 hopTo;

    void onTriggerContact(sh::Collider& other) override;
};

}  // namespace game
