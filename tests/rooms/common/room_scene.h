#pragma once
// A room built in code for the room tests: a main camera, the praise voices, the pick-up sounds,
// the "task" sparkles, over the finger and clock of room_engine.h.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/scale_btn_effect.h"
#include "mechanics/sprite_button.h"
#include "mechanics/task_buttons.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "rooms/common/room_engine.h"

namespace game::test {

class RoomScene : public RoomEngine {
  protected:
    RoomScene() {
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
        o.addComponent<sh::SpriteRenderer>()->color = color;
        return o;
    }
    // A sprite with a box collider of 1 x 1: something a finger can take.
    sh::ObjectRef touchable(const std::string& name, sh::Vec3 at, const std::string& tag,
                            sh::ObjectRef parent = {}) {
        sh::ObjectRef o = sprite(name, at, {}, tag, parent);
        o.addComponent<sh::BoxCollider>();
        return o;
    }
    // "stars": the burst and its sound that every room ends with.
    sh::ObjectRef starsBurst() {
        const sh::ObjectRef stars = particles("stars");
        auto* starsSound = stars.addComponent<sh::AudioSource>();
        starsSound->playOnAwake = false;
        starsSound->clip = "stars";
        return stars;
    }
    // The room's fadeScene: clear, its overlay collider off.
    sh::ObjectRef overlay() {
        const sh::ObjectRef fade = sprite("fadeScene", {0, 0, -1}, {0, 0, 0, 0}, "Untagged");
        fade.addComponent<sh::BoxCollider>()->setEnabled(false);
        return fade;
    }
    // A room's task buttons: an inactive hidden entry 0, then one pulsing button per name in a row
    // along the top, each calling `handler` on `target` with its entry number.
    void addTaskButtons(ButtonList& buttons, sh::ObjectRef target, const std::string& handler,
                        const std::vector<std::string>& names) {
        const auto add = [&](sh::ObjectRef obj) {
            auto* b = obj.addComponent<SpriteButton>();
            b->targetObject = target;
            b->TouchUp = handler;
            b->ObjectNumber = int32_t(buttons.size());
            buttons.push_back(b);
        };
        const sh::ObjectRef hidden = engine.createObject("hiddenButton");
        hidden.addComponent<sh::BoxCollider>()->setEnabled(false);
        hidden.setActive(false);
        add(hidden);
        float x = -5;
        for (const std::string& name : names) {
            const sh::ObjectRef b = touchable(name, {x, 2.8f, 0}, "Untagged");
            add(b);
            b.addComponent<ScaleBtnEffect>();
            x += 2;
        }
    }
    sh::ObjectRef sound(const std::string& name, const std::string& clip, bool loop = false) {
        sh::ObjectRef o = engine.createObject(name);
        auto* a = o.addComponent<sh::AudioSource>();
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
