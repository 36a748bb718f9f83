#include "effects/blink_effect.h"

#include "platform/engine/engine.h"
#include "platform/sprites/sprite.h"

namespace game {

void BlinkEffect::start() {
    const sh::Sprite* sprite = object().getComponent<sh::Sprite>();
    if (!sprite) {
        engine().log().error("scene fault: BlinkEffect on '" + name() + "' has no Sprite");
        return;
    }
    startSequence(blink(sprite));
}

double BlinkEffect::drawWait() {
    time = engine().random().value();
    return time;
}

sh::Sequence BlinkEffect::blink(sh::CompRef<sh::Sprite> sprite) {
    // One copy for the whole life of the object; the engine ends it when the object goes inactive.
    for (;;) {
        sprite.with([](sh::Sprite& s) { s.setColor({1, 1, 1, 0}); }, "setColor");
        co_await sh::Seconds{drawWait()};
        sprite.with([](sh::Sprite& s) { s.setColor({1, 1, 1, 1}); }, "setColor");
        co_await sh::Seconds{drawWait()};
    }
}

}  // namespace game
