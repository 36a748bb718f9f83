#pragma once
// A room built in code for the room tests: a main camera, the praise voices, the pick-up sounds,
// the "task" sparkles, and helpers that drive the pointer at world points as a finger would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/components.h"
#include "effects/scale_btn_effect.h"
#include "mechanics/sprite_button.h"
#include "mechanics/task_buttons.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"

namespace game::test {

inline const sh::ComponentRegistry& registry() {
    static const sh::ComponentRegistry r = [] {
        sh::ComponentRegistry reg;
        app::registerAllComponents(reg);
        return reg;
    }();
    return r;
}

class RoomScene : public ::testing::Test {
  protected:
    RoomScene() : engine({.echoLog = false, .registry = &registry()}) {
        engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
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

    static bool playing(sh::ObjectRef o) {
        if (auto* a = o.getComponent<sh::AudioSource>()) return a->isPlaying();
        if (auto* p = o.getComponent<sh::ParticleSystem>()) return p->isPlaying();
        return false;
    }
    static sh::Color colorOf(sh::ObjectRef o) {
        return o.getComponent<sh::SpriteRenderer>()->color;
    }
    static const std::string& layerOf(sh::ObjectRef o) {
        return o.getComponent<sh::SpriteRenderer>()->sortingLayer;
    }

    sh::Vec2 screen(sh::Vec3 world) {
        const sh::Vec3 s = sh::Camera::main(engine)->worldToScreen(world);
        return {s.x, s.y};
    }
    sh::Input& input() { return engine.service<sh::Input>(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(1.0 / 60);
    }
    void seconds(double s) { step(int(s * 60 + 0.5)); }
    void press(sh::Vec3 world) {
        input().pointerPressed(screen(world));
        step();
    }
    void moveTo(sh::Vec3 world) {
        input().pointerMoved(screen(world));
        step();
    }
    void release() {
        input().pointerReleased(input().pointerPosition());
        step();
    }
    // Moves the held pointer from `from` to `to` in `frames` even steps.
    void dragPath(sh::Vec3 from, sh::Vec3 to, int frames) {
        for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * (float(i) / float(frames)));
    }
    size_t logged(const std::string& text) { return engine.log().count(text); }

    sh::Engine engine;
};

}  // namespace game::test
