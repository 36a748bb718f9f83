/*
 * The constructor builds the whole scene before a test body runs, so tests find these objects by
 * name or add their own with the same helpers. Object names and clip names differ: "v3" plays
 * "voice3" and "random3" plays "pick3".
 */
#pragma once
// A bare room for the tests of the shared room pieces: a main camera, the praise voices, the
// pick-up sounds, the "task" sparkles, over the finger and clock of room_engine.h.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/assets.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "rooms/common/room_engine.h"

namespace game::test {

class RoomScene : public RoomEngine {
  protected:
    RoomScene() {
        // The pointer helpers use the main camera without a null check, so it must exist before
        // the first press or move.
        sh::ObjectRef cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<sh::Camera>();
        for (int n = 1; n <= 7; ++n) sound("v" + std::to_string(n), "voice" + std::to_string(n));
        for (int n = 1; n <= 6; ++n)
            sound("random" + std::to_string(n), "pick" + std::to_string(n));
        particles("task");
    }

    sh::ObjectRef sprite(const std::string& name, sh::Vec3 at, sh::Color color = {},
                         const std::string& tag = "Untagged", sh::ObjectRef parent = {}) {
        sh::ObjectRef o = engine.createObject(name, parent);
        o.setTag(tag);
        o.setPosition(at);
        // colorOf and layerOf read the renderer unchecked, so an object passed to them needs one,
        // as each sprite made here has.
        o.addComponent<sh::SpriteRenderer>()->color = color;
        return o;
    }
    sh::ObjectRef sound(const std::string& name, const std::string& clip, bool loop = false) {
        sh::ObjectRef o = engine.createObject(name);
        auto* a = o.addComponent<sh::AudioSource>();
        // Off, so that a sound found playing was started by the code under test and not by the
        // scene.
        a->playOnAwake = false;
        a->clip = clip;
        a->loop = loop;
        return o;
    }
    sh::ObjectRef particles(const std::string& name, sh::ObjectRef parent = {}) {
        sh::ObjectRef o = engine.createObject(name, parent);
        o.addComponent<sh::ParticleSystem>();
        return o;
    }
};

}  // namespace game::test
