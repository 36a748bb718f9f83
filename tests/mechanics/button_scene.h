#pragma once
// A scene with a main camera, a room whose handlers note their calls, and helpers that drive the
// pointer (or fingers) at world points as a player would, for the button and drag tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "mechanics/sprite_button.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/sprites/sprite_collection.h"

namespace game::test {

// One line per thing a player would notice, "<frames since the press> <what>", in order.
using Journal = std::vector<std::string>;

// Notes every sound a sound device is asked to start.
struct SoundRecorder : sh::AudioDevice {
    std::function<void(const std::string&)> heard;
    int start(const std::string& file, float, bool) override {
        heard(std::filesystem::path(file).stem().string());
        return 1;
    }
    void stop(int) override {}
    void setMasterVolume(float) override {}
    void setPaused(bool) override {}
};

// The handlers a button calls, with and without a number.
class Room : public sh::ComponentOf<Room> {
  public:
    static constexpr const char* kTypeName = "Room";
    static void handlers(sh::HandlerTable<Room>& h) {
        h.add("TapDown", &Room::tapDown);
        h.add("TapDown", &Room::tapDownNumber);
        h.add("TapFloor", &Room::tapFloor);
        h.add("TapFloor", &Room::tapFloorNumber);
    }
    void tapDown() { note("TapDown()"); }
    void tapDownNumber(int32_t n) { note("TapDown(" + std::to_string(n) + ")"); }
    void tapFloor() { note("TapFloor()"); }
    void tapFloorNumber(int32_t n) {
        note("TapFloor(" + std::to_string(n) + ")");
        if (onTapFloor) onTapFloor(n);
    }
    void note(const std::string& what) {
        if (journal) journal(what);
    }

    std::function<void(const std::string&)> journal;
    std::function<void(int32_t)> onTapFloor;
};

class ButtonScene : public ::testing::Test {
  protected:
    ButtonScene() {
        engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
        engine.service<sh::SpriteCollections>().define("buttons", {"up", "down", "pressed"});
        sounds.heard = [this](const std::string& clip) { note("sound " + clip); };
        engine.service<sh::AudioSystem>().attachDevice(&sounds);
        input().setMultiTouch(false);  // as the game runs
        camera = engine.createObject("camera");
        camera.setTag("MainCamera");
        camera.setPosition({0, 0, -10});
        camera.addComponent<sh::Camera>();
        room = engine.createObject("room").addComponent<Room>();
        room->journal = [this](const std::string& what) { note(what); };
    }
    ~ButtonScene() override { engine.service<sh::AudioSystem>().attachDevice(nullptr); }

    // A 1×1 button at `at` with the sprites and sounds set and the room as its target; it takes
    // its collider and audio source at its first frame.
    SpriteButton* button(const std::string& name, sh::Vec3 at, float targetScale = 1.1f) {
        sh::ObjectRef o = engine.createObject(name);
        o.setPosition(at);
        o.addComponent<sh::Sprite>()->collection = "buttons";
        auto* b = o.addComponent<SpriteButton>();
        b->targetObject = room->object();
        b->TouchDown = "TapDown";
        b->TouchUp = "TapFloor";
        b->buttonDownSprite = "down";
        b->buttonUpSprite = "up";
        b->buttonPressedSprite = "pressed";
        b->buttonDownSound = "button_down";
        b->buttonUpSound = "button_up";
        b->buttonPressedSound = "button_click";
        b->targetScale = targetScale;
        return b;
    }

    sh::Vec2 screen(sh::Vec3 world) {
        const sh::Vec3 s = sh::Camera::main(engine)->worldToScreen(world);
        return {s.x, s.y};
    }
    sh::Input& input() { return engine.service<sh::Input>(); }
    void frame() { engine.step(1.0 / 60); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Each of these feeds one event and runs the frame that takes it.
    void press(sh::Vec3 world) {
        input().pointerPressed(screen(world));
        frame();
    }
    void moveTo(sh::Vec3 world) {
        input().pointerMoved(screen(world));
        frame();
    }
    void release() {
        input().pointerReleased(input().pointerPosition());
        frame();
    }
    void tap(sh::Vec3 world) {
        press(world);
        release();
    }

    // Frames are counted from `markFrame()`, the frame of the press being watched.
    void markFrame() { mark = engine.clock().frame; }
    void note(const std::string& what) {
        journal.push_back(std::to_string(int64_t(engine.clock().frame) - int64_t(mark)) + " " +
                          what);
    }
    Journal take() {
        Journal j;
        j.swap(journal);
        return j;
    }

    sh::Engine engine{{.echoLog = false}};
    SoundRecorder sounds;
    sh::ObjectRef camera;
    Room* room = nullptr;
    Journal journal;
    uint64_t mark = 0;
};

}  // namespace game::test
