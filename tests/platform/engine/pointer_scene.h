#pragma once
// A scene with a main camera and helpers to drive the pointer at world points, for the input,
// collider, contact and pointer tests.

#include <string>
#include <vector>

#include "platform/engine/box_collider.h"
#include "platform/engine/box_collider_2d.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "test_components.h"

namespace sh::test {

// Notes every pointer call and contact it gets, as "<object>:<call>[:<other object>]".
class PointerProbe : public ComponentOf<PointerProbe> {
  public:
    static constexpr const char* kTypeName = "PointerProbe";
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }
    void onTriggerContact(Collider& other) override { note("enter:" + other.name()); }
    void onTriggerContact2D(Collider2D& other) override { note("enter2D:" + other.name()); }
    void note(const std::string& what) { journal().push_back(name() + ":" + what); }
};

// Follows the pointer keeping the grab offset, as the game's drag components do.
class Follower : public ComponentOf<Follower> {
  public:
    static constexpr const char* kTypeName = "Follower";
    void onPointerDown() override { offset = object().position() - pointerWorld(); }
    void onPointerDrag() override {
        const Vec3 p = pointerWorld() + offset;
        object().setPosition({p.x, p.y, 0});
    }
    Vec3 pointerWorld() const {
        const Vec2 s = engine().service<Input>().pointerPosition();
        return Camera::main(engine())->screenToWorld({s.x, s.y, 0});
    }
    Vec3 offset;
};

class PointerScene : public ::testing::Test {
  protected:
    PointerScene() {
        journal().clear();
        ObjectRef cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<Camera>();
    }

    // An object at `at` with a box collider of `size` (and a probe noting what reaches it).
    ObjectRef box(const std::string& name, Vec3 at, Vec3 size = {1, 1, 0.2f},
                  bool trigger = false) {
        ObjectRef o = engine.createObject(name);
        o.setPosition(at);
        auto* c = o.addComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        o.addComponent<PointerProbe>();
        return o;
    }
    ObjectRef flat(const std::string& name, Vec3 at, Vec2 size = {1, 1}, bool trigger = false) {
        ObjectRef o = engine.createObject(name);
        o.setPosition(at);
        auto* c = o.addComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        o.addComponent<PointerProbe>();
        return o;
    }

    Vec2 screen(Vec3 world) const {
        const Vec3 s = Camera::main(const_cast<Engine&>(engine))->worldToScreen(world);
        return {s.x, s.y};
    }
    Input& input() { return engine.service<Input>(); }
    void press(Vec3 world) {
        input().pointerPressed(screen(world));
        frame();
    }
    void moveTo(Vec3 world) {
        input().pointerMoved(screen(world));
        frame();
    }
    void release() {
        input().pointerReleased(input().pointerPosition());
        frame();
    }
    void frame() { engine.step(1.0 / 60); }
    std::vector<std::string> takeJournal() {
        std::vector<std::string> j;
        j.swap(journal());
        return j;
    }

    Engine engine{quietConfig()};
};

}  // namespace sh::test
