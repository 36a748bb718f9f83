#pragma once
// Reaching the parts of scene objects that the rooms look up: a missing object or part is the
// scene's fault, logged with the object's name, and the call does nothing.

#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace game {

// The object named `name`; none, with the fault logged, when the scene lacks it.
sh::ObjectRef sceneObject(sh::Engine& engine, std::string_view name, std::string_view use);

// Child `index` of `obj`, such as a close-up's group; none, with the fault logged, when obj lacks
// it.
sh::ObjectRef childOf(sh::ObjectRef obj, int index, std::string_view use);

// The component T of `obj`; nullptr, with the fault logged, when obj is gone or lacks it.
template <class T>
T* partOf(sh::ObjectRef obj, std::string_view use) {
    if (!obj.require(std::string(use).c_str())) return nullptr;
    if (T* t = obj.getComponent<T>()) return t;
    obj.engine()->log().error("scene fault: '" + obj.name() + "' has no " + T::kTypeName + " for " +
                              std::string(use));
    return nullptr;
}

void playAudio(sh::ObjectRef obj, std::string_view use);
void stopAudio(sh::ObjectRef obj, std::string_view use);
bool audioPlaying(sh::ObjectRef obj, std::string_view use);
void playParticles(sh::ObjectRef obj, std::string_view use);
void stopParticles(sh::ObjectRef obj, std::string_view use);

void setSortingLayer(sh::ObjectRef obj, const char* layer);
void setSpriteColor(sh::ObjectRef obj, sh::Color color);
// The sprite's colour; clear when the object has no sprite renderer.
sh::Color spriteColor(sh::ObjectRef obj);

// Whether the world box of `obj`'s sprite (centred on the object, at its scale) holds `p`; false
// without a sprite renderer.
bool spriteBoxHolds(sh::ObjectRef obj, sh::Vec3 p);

// Removes the object's box collider at the end of the frame; nothing when it has none.
void destroyBoxCollider(sh::ObjectRef obj);

}  // namespace game
