#pragma once
// The dustbin's trigger: waste that enters it is taken over for good, made a child of the bin
// and, in the rooms that throw waste away, hops in with the bin's sound. The rooms count the
// bin's children to follow the progress.

#include "platform/engine/collider.h"
#include "platform/engine/component_type.h"

namespace game {

class DustbinTrigger : public sh::ComponentOf<DustbinTrigger> {
  public:
    static constexpr const char* kTypeName = "DustbinCol";
    static void lookups(sh::Lookups& l);

    void onTriggerContact(sh::Collider& other) override;
};

}  // namespace game
