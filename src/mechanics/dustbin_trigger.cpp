/*
 * Takes an object tagged "Waste" that touches the bin, strips what would still move or scale it,
 * and hangs it under the bin at a fixed spot. If the bin hops its waste, a tween then carries the
 * item on to hopTo, and the sound waits for that tween to complete. Contacts by other tags, or on
 * an object not named "dustbin", change nothing.
 */
#include "mechanics/dustbin_trigger.h"

#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/paramtween/param_tween.h"
#include "platform/tween/tween.h"

namespace game {

namespace {

constexpr sh::Vec3 kDropSpot{-0.65f, 1.54f, 0};
constexpr float kHopPower = 3;
constexpr double kHopSeconds = 0.7;

// The drag and pulse components live in libraries above this one, so they are named, not typed.
void destroyComponentNamed(sh::ObjectRef obj, std::string_view typeName) {
    // Removes one component at most; one already queued for destruction is passed over, so a
    // second contact does not destroy it twice.
    for (const auto& c : obj.components())
        if (c->type().name == typeName && !c->destroyQueued()) {
            c->destroy();
            return;
        }
}

void playBinSound(sh::Engine& engine) {
    const sh::ObjectRef sound = engine.find("dustbinsound");
    auto* audio = sound ? sound.getComponent<sh::AudioSource>() : nullptr;
    if (!audio) {
        engine.log().error(
            "scene fault: no 'dustbinsound' with an AudioSource for the bin's sound");
        return;
    }
    audio->play();
}

}  // namespace

void DustbinTrigger::lookups(sh::Lookups& l) {
    l.tag("Waste");
    l.object("dustbin");
    l.object("dustbinsound", "AudioSource");
}

void DustbinTrigger::onTriggerContact(sh::Collider& other) {
    const sh::ObjectRef item = other.object();
    if (!item.compareTag("Waste")) return;
    engine().log().print("crack1*******");
    if (object().name() != "dustbin") return;

    if (takesDrag) {
        destroyComponentNamed(item, "BedroomDrag");
        if (auto* box = item.getComponent<sh::BoxCollider>()) box->destroy();
    }
    destroyComponentNamed(item, "ScaleBtnEffect");
    sh::ptween::stop(item);
    if (auto* sprite = item.getComponent<sh::SpriteRenderer>())
        sprite->sortingLayer = "Default";
    else
        engine().log().error("scene fault: waste '" + item.name() + "' has no SpriteRenderer");
    // The parent comes first, because kDropSpot and hopTo are both measured in the bin's local
    // space.
    item.setParent(object());
    item.setLocalPosition(kDropSpot);

    // Without hops the item rests at kDropSpot and no sound plays. The callback captures the
    // engine, not this component, so it does not depend on the bin still existing.
    if (hops)
        sh::tween::localJump(item, hopTo, kHopPower, 1, kHopSeconds)
            .ease(sh::Ease::Linear)
            .onComplete([&engine = engine()] { playBinSound(engine); });
}

}  // namespace game
