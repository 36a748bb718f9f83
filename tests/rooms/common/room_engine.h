#pragma once
// The engine of a room test, with every component class and the game's assets, and helpers that
// step its clock and drive the pointer at world points as a finger would.

#include <gtest/gtest.h>

#include <string>

#include "app/components.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/audio_system.h"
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

class RoomEngine : public ::testing::Test {
  protected:
    RoomEngine() : engine({.echoLog = false, .registry = &registry()}) {
        engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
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
        for (int i = 0; i < frames; ++i) engine.step(frameTime);
    }
    void seconds(double s) { step(int(s / frameTime + 0.5)); }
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
    // Taps the object `name` as a finger does and lets the press run out.
    void tap(const std::string& name) {
        press(engine.find(name).position());
        release();
        seconds(0.5);
    }
    // Moves the held pointer from `from` to `to` in `frames` even steps.
    void dragPath(sh::Vec3 from, sh::Vec3 to, int frames) {
        for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * (float(i) / float(frames)));
    }
    // Presses on `obj` and drags it to `to` in `frames` even steps, still holding.
    void hold(sh::ObjectRef obj, sh::Vec3 to, int frames) {
        const sh::Vec3 from = obj.position();
        press(from);
        dragPath(from, to, frames);
    }
    size_t logged(const std::string& text) { return engine.log().count(text); }
    // Fills `group` with `n` plain children in one frame, as if n things had been placed there.
    void fill(sh::ObjectRef group, int n) {
        for (int i = 0; i < n; ++i) engine.createObject("piece", group);
    }
    // The error lines logged so far, for failure messages.
    std::string errors() {
        std::string text;
        for (const auto& line : engine.log().lines())
            if (line.level == sh::LogLevel::Error) text += line.text + "\n";
        return text;
    }

    sh::Engine engine;
    double frameTime = 1.0 / 60;  // the length of every step, as the screen's frame rate sets it
};

}  // namespace game::test
