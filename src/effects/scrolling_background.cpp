#include "effects/scrolling_background.h"

#include <cmath>

#include "access/play_modes.h"
#include "platform/engine/engine.h"
#include "platform/engine/float_text.h"
#include "platform/engine/material.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

namespace {

constexpr const char* kTexture = "_MainTex";

// t × speed less its whole units, always in [0, 1), negative products included.
float wrappedOffset(double time, float speed) {
    // Multiplied in double so that the fraction stays fine as the time grows. Flooring handles
    // negative speeds: 10 s at -0.125 is -1.25, less -2 gives 0.75.
    const double product = time * double(speed);
    const float x = float(product - std::floor(product));
    // A product just below a whole number rounds up to 1 in float; that is the start of a unit.
    return x >= 1.0f ? 0.0f : x;
}

}  // namespace

void ScrollingBackground::playParticles(const char* objectName) {
    auto* particles = engine().find(objectName).getComponent<sh::ParticleSystem>();
    if (!particles) {
        engine().log().error(std::string("scene fault: bgScrollling on '") + name() +
                             "' finds no particle system '" + objectName + "'");
        return;
    }
    particles->sortingOrder = 50;
    particles->play();
}

void ScrollingBackground::start() {
    const auto* renderer = object().getComponent<sh::SpriteRenderer>();
    material_ = renderer ? renderer->sharedMaterial() : nullptr;
    if (material_) {
        // Has to be read before the first update() writes to the material, or the original offset
        // is lost.
        savedOffset = material_->textureOffset(kTexture);
    } else {
        engine().log().error("scene fault: bgScrollling on '" + name() +
                             "' has no sprite renderer with a material");
    }
    playParticles("collision");
    playParticles("partical1");
}

void ScrollingBackground::update() {
    // Calm motion: the background stands where the scene set it.
    const float x = playModeOn(engine(), PlayMode::Calm)
                        ? savedOffset.x
                        : wrappedOffset(engine().clock().time, speed);
    engine().log().frameLine("X1 :" + sh::shortestText(x));
    if (material_) material_->setTextureOffset(kTexture, {x, 0});
}

void ScrollingBackground::onDisable() {
    if (material_) material_->setTextureOffset(kTexture, savedOffset);
}

}  // namespace game
