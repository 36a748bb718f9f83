#pragma once
// Scrolls its renderer's shared material sideways: the "_MainTex" offset is (t × speed wrapped
// into [0, 1), 0) for the engine time t, so backgrounds with the same speed stay in step. Every
// renderer that shares the material scrolls with it; the offset found at creation is put back
// when the component is disabled, its object deactivated or destroyed. At creation it also starts
// the particle systems "collision" and "partical1", drawn at order 50.

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace sh {
struct Material;
}

namespace game {

class ScrollingBackground : public sh::ComponentOf<ScrollingBackground> {
  public:
    static constexpr const char* kTypeName = "bgScrollling";
    template <class V>
    void fields(V& v) {
        v("speed", speed);
    }
    static void lookups(sh::Lookups& l) {
        l.object("collision", "ParticleSystem");
        l.object("partical1", "ParticleSystem");
    }

    float speed = 0;  // texture widths per second; negative scrolls the other way

    void start() override;
    void update() override;
    void onDisable() override;

  private:
    void playParticles(const char* objectName);

    sh::Vec2 savedOffset;
    // The shared material found at creation (owned by the Materials service); none before it,
    // so a component disabled before its creation step puts back nothing.
    sh::Material* material_ = nullptr;
};

}  // namespace game
