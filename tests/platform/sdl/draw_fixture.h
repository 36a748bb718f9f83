/*
 * Each test gets its own engine, a camera and a 1280×720 target. A test adds squares, calls
 * target.draw() and then samples with at(); square() draws nothing itself, so a change shows only
 * after another draw. The camera clears to black, so kBlack at a point means that nothing visible
 * covers it.
 */
#pragma once
// Offscreen drawing of scenes built in code, for tests that read pixels back.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/assets.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/sdl/offscreen_target.h"

class DrawTest : public ::testing::Test {
  protected:
    DrawTest() {
        engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
        sh::ObjectRef cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<sh::Camera>()->backgroundColor = {0, 0, 0, 1};
    }
    // A square sprite of `size` world units at (x, y).
    sh::SpriteRenderer* square(const std::string& picture, float x, float y, float size = 1,
                               sh::ObjectRef parent = {}) {
        sh::ObjectRef o = engine.createObject(picture, parent);
        // The position is local: under a parent, x and y are moved, turned and scaled by it.
        o.setLocalPosition({x, y, 0});
        auto* r = o.addComponent<sh::SpriteRenderer>();
        r->sprite = picture;
        r->size = {size, size};
        return r;
    }
    sh::Rgba at(float x, float y) { return target.pixelAtWorld({x, y}); }

    // Has to stay above target, which is constructed from it and, as members go in reverse order,
    // is destroyed before it.
    sh::Engine engine{{.echoLog = false}};
    sh::OffscreenTarget target{engine, 1280, 720};
};

constexpr sh::Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
constexpr sh::Rgba kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255}, kWhite{255, 255, 255, 255};
