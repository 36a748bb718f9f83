#pragma once
// Keeps the scene object that carries the background music alive across scene loads, so the
// music runs on without a break. The first copy survives; a later one removes its whole object
// as it is created, before anything in its scene starts.

#include "platform/engine/component_type.h"

namespace game {

class BgSoundController : public sh::ComponentOf<BgSoundController> {
  public:
    static constexpr const char* kTypeName = "BgSoundController";

    // The surviving music component; none until the first copy is created.
    static sh::CompRef<BgSoundController> instance(sh::Engine& engine);

    void awake() override;
};

}  // namespace game
