/*
 * Finds scene objects by name or child index and works on their audio, particles, sprites and
 * colliders. The helpers that play, stop, or read and set a colour or layer go through partOf,
 * which puts the caller's `use` text in the log when something is missing. spriteBoxHolds and
 * destroyBoxCollider ask for the component directly, so a missing one adds no log line here.
 */
#include "rooms/common/scene_parts.h"

#include <cmath>

#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

sh::ObjectRef sceneObject(sh::Engine& engine, std::string_view name, std::string_view use) {
    const sh::ObjectRef obj = engine.find(name);
    if (!obj)
        engine.log().error("scene fault: no object '" + std::string(name) + "' for " +
                           std::string(use));
    return obj;
}

sh::ObjectRef childOf(sh::ObjectRef obj, int index, std::string_view use) {
    if (obj.childCount() > index) return obj.child(index);
    // An empty obj has no engine or name to build the message from, so that case returns none with
    // no fault logged here.
    if (obj)
        obj.engine()->log().error("scene fault: '" + obj.name() + "' has no child " +
                                  std::to_string(index) + " for " + std::string(use));
    return {};
}

void playAudio(sh::ObjectRef obj, std::string_view use) {
    if (auto* a = partOf<sh::AudioSource>(obj, use)) a->play();
}

void stopAudio(sh::ObjectRef obj, std::string_view use) {
    if (auto* a = partOf<sh::AudioSource>(obj, use)) a->stop();
}

bool audioPlaying(sh::ObjectRef obj, std::string_view use) {
    const auto* a = partOf<sh::AudioSource>(obj, use);
    return a && a->isPlaying();
}

void playParticles(sh::ObjectRef obj, std::string_view use) {
    if (auto* p = partOf<sh::ParticleSystem>(obj, use)) p->play();
}

void stopParticles(sh::ObjectRef obj, std::string_view use) {
    if (auto* p = partOf<sh::ParticleSystem>(obj, use)) p->stop();
}

void setSortingLayer(sh::ObjectRef obj, const char* layer) {
    if (auto* s = partOf<sh::SpriteRenderer>(obj, "sorting layer")) s->sortingLayer = layer;
}

void setSpriteColor(sh::ObjectRef obj, sh::Color color) {
    if (auto* s = partOf<sh::SpriteRenderer>(obj, "colour")) s->color = color;
}

sh::Color spriteColor(sh::ObjectRef obj) {
    const auto* s = partOf<sh::SpriteRenderer>(obj, "colour");
    // Alpha 0 makes ToolDrag count a spot without a sprite renderer as already clear, so it can't
    // hold up the end of the job.
    return s ? s->color : sh::Color{0, 0, 0, 0};
}

bool spriteBoxHolds(sh::ObjectRef obj, sh::Vec3 p) {
    const auto* s = obj.getComponent<sh::SpriteRenderer>();
    if (!s) return false;
    const sh::Vec3 c = obj.position();
    const sh::Vec3 scale = obj.lossyScale();
    // abs keeps a mirrored sprite's half sizes positive; with a negative one no point could lie
    // inside. A size of 2 at scale -1.5 gives hx = 1.5. Rotation is not taken into account, and
    // the edges count as inside.
    const float hx = s->size.x * std::abs(scale.x) / 2, hy = s->size.y * std::abs(scale.y) / 2;
    return p.x >= c.x - hx && p.x <= c.x + hx && p.y >= c.y - hy && p.y <= c.y + hy;
}

void destroyBoxCollider(sh::ObjectRef obj) {
    if (auto* c = obj.getComponent<sh::BoxCollider>()) c->destroy();
}

}  // namespace game
