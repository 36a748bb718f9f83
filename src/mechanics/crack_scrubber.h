#pragma once
// Crack scrubbing: whatever 2D collider enters this object's trigger is removed from the scene;
// the cracks "crack1" to "crack11" also set off particle bursts from "crackParticle1" to
// "crackParticle20", placed where their crack is. No room counts the cracks.

#include "platform/engine/collider.h"
#include "platform/engine/component_type.h"

namespace game {

class CrackScrubber : public sh::ComponentOf<CrackScrubber> {
  public:
    static constexpr const char* kTypeName = "CollisionScript";
    static void lookups(sh::Lookups& l) { l.numbered("crackParticle", 1, 20, "ParticleSystem"); }

    void onTriggerContact2D(sh::Collider2D& other) override;

  private:
    // Plays the particle system of `particleObject` unless it is already playing.
    void burst(const char* particleObject);
};

}  // namespace game
