/*
 * Tests turning a live scene into a list of screen quads. The tests create objects in the
 * fixture's engine, call lay with an output size and compare the result in output pixels, where a
 * sprite's x and y give its upper left corner and y grows downwards. Quads of the scene come
 * before those of the overlay boxes, and a box's fill comes before its label or picture.
 */
#include "platform/engine/screen_layout.h"

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/screen_overlays.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_label.h"

namespace {

class ScreenLayoutTest : public ::testing::Test {
  protected:
    // The picture takes the object's name, so a quad's name tells which object it came from.
    sh::SpriteRenderer* sprite(const std::string& name, sh::Vec2 at, sh::Vec2 size) {
        auto* r = engine.createObject(name).addComponent<sh::SpriteRenderer>();
        r->sprite = name;
        r->size = size;
        r->object().setPosition({at.x, at.y, 0});
        return r;
    }
    sh::Camera* camera(sh::Vec2 at) {
        sh::ObjectRef o = engine.createObject("Main Camera");
        o.setTag("MainCamera");
        o.setPosition({at.x, at.y, -10});
        return o.addComponent<sh::Camera>();
    }
    sh::Engine engine{{.echoLog = false}};
    sh::ScreenLayout layout;
};

// The camera shows 7.2 world units of height: 100 output pixels a unit at design size.
TEST_F(ScreenLayoutTest, SpritesLandThroughCameraAndLetterboxAndWhatCannotBeSeenIsLeftOut) {
    struct Case {
        const char* what;
        int outW, outH;
        sh::Vec2 camera;
        float x, y, w, h;  // where the 2×1 sprite at (1, 0.5) lands
    };
    // The first row worked through: the sprite's centre lies 100 pixels right of and 50 above the
    // middle (640, 360), at (740, 310); taking off half of 200 × 100 gives (640, 260). An output
    // of 2000 × 720 leaves a bar of 360 on each side, so x becomes 1000; 1280 × 1000 leaves 140
    // above, so y becomes 400.
    const Case cases[] = {
        {"design size", 1280, 720, {0, 0}, 640, 260, 200, 100},
        {"twice the pixels", 2560, 1440, {0, 0}, 1280, 520, 400, 200},
        {"bars at the sides", 2000, 720, {0, 0}, 1000, 260, 200, 100},
        {"bars above and below", 1280, 1000, {0, 0}, 640, 400, 200, 100},
        {"the camera one unit right", 1280, 720, {1, 0}, 540, 260, 200, 100},
    };
    sh::Camera* cam = camera({});
    auto* shown = sprite("shown", {1, 0.5f}, {2, 1});
    shown->object().setLocalEulerAngles({0, 0, 30});
    // The view reaches 6.4 units to each side, so 20 stays outside even with the camera moved by
    // 1.
    sprite("far", {20, 0}, {1, 1});
    // A tenth of a pixel at design size.
    sprite("tiny", {0, 0}, {0.001f, 0.001f});
    sprite("clear", {0, 0}, {1, 1})->color.a = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cam->object().setPosition({c.camera.x, c.camera.y, -10});
        const sh::ScreenFrame& f = layout.lay(engine, c.outW, c.outH);
        ASSERT_EQ(f.quads.size(), 1u);
        const sh::ScreenQuad& q = f.quads[0];
        EXPECT_EQ(*q.name, "shown");
        EXPECT_FLOAT_EQ(q.x, c.x);
        EXPECT_FLOAT_EQ(q.y, c.y);
        EXPECT_FLOAT_EQ(q.w, c.w);
        EXPECT_FLOAT_EQ(q.h, c.h);
        EXPECT_FLOAT_EQ(q.rasterW, c.w);
        // The turn is handed on separately: x, y, w and h describe the box before it is rotated.
        EXPECT_NEAR(q.rotation, 30, 1e-3);
        EXPECT_TRUE(q.wholePicture());
        EXPECT_EQ(f.viewW, int(f.box.width + 0.5f));
        EXPECT_EQ(f.background, cam->backgroundColor);
    }
}

TEST_F(ScreenLayoutTest, WithoutACameraTheDefaultViewIsUsed) {
    sprite("shown", {1, 0.5f}, {2, 1});
    const sh::ScreenFrame& f = layout.lay(engine, 1280, 720);
    ASSERT_EQ(f.quads.size(), 1u);
    // The same place as with a camera at the origin.
    EXPECT_FLOAT_EQ(f.quads[0].x, 640);
    EXPECT_EQ(f.background, sh::Camera{}.backgroundColor);
}

TEST_F(ScreenLayoutTest, ATiledPictureWrapsRoundByItsOffsetInUpToFourUprightPieces) {
    camera({});
    auto* sky = sprite("sky", {0, 0}, {4, 2});
    sky->material = "sky";
    sky->object().setLocalEulerAngles({0, 0, 10});
    sh::Material& m = engine.service<sh::Materials>().get("sky");
    struct Piece {
        float x, w, u, du;
    };
    // The sky spans x 440..840 and y 260..460.
    m.setTextureOffset("_MainTex", {0.25f, 0});
    const sh::ScreenFrame& f = layout.lay(engine, 1280, 720);
    ASSERT_EQ(f.quads.size(), 2u);
    // An offset of 0.25 starts the first piece a quarter into the picture; the remaining 0.75
    // fills 300 of the 400 pixels, and the skipped quarter follows in the last 100.
    const Piece pieces[] = {{440, 300, 0.25f, 0.75f}, {740, 100, 0, 0.25f}};
    for (size_t i = 0; i < 2; ++i) {
        const sh::ScreenQuad& q = f.quads[i];
        EXPECT_FLOAT_EQ(q.x, pieces[i].x);
        EXPECT_FLOAT_EQ(q.w, pieces[i].w);
        EXPECT_FLOAT_EQ(q.u, pieces[i].u);
        EXPECT_FLOAT_EQ(q.du, pieces[i].du);
        EXPECT_FLOAT_EQ(q.y, 260);
        EXPECT_FLOAT_EQ(q.h, 200);
        EXPECT_FLOAT_EQ(q.rasterW, 400);  // the whole picture, rasterised once
        // The object is turned by 10 degrees, yet its pieces stay upright.
        EXPECT_EQ(q.rotation, 0);
    }
    // 1.5 wraps to 0.5, so both axes are cut: two columns by two rows.
    m.setTextureOffset("_MainTex", {1.5f, 0.5f});
    EXPECT_EQ(layout.lay(engine, 1280, 720).quads.size(), 4u);
}

TEST_F(ScreenLayoutTest, TextIsCentredAndOverlayBoxesComeLastWithTheirPicturesAndLabels) {
    camera({});
    auto* label = engine.createObject("label").addComponent<sh::TextLabel>();
    label->text = "7";
    engine.service<sh::ScreenOverlays>().add([](std::vector<sh::OverlayBox>& out) {
        // The output is twice the design size, so lengths double and the label height of 24
        // becomes 48. The box spans 0 to 100 from the bottom, which puts its upper edge at 1440 -
        // 200 = 1240.
        out.push_back({.x = 0, .y = 0, .w = 1280, .h = 100, .label = "ad", .labelHeight = 24});
        out.push_back({.x = 10, .y = 600, .w = 50, .h = 50, .picture = "ads/banner"});
    });
    const sh::ScreenFrame& f = layout.lay(engine, 2560, 1440);
    ASSERT_EQ(f.quads.size(), 5u);
    EXPECT_EQ(f.quads[0].kind, sh::ScreenQuad::Kind::Text);
    EXPECT_EQ(*f.quads[0].name, "7");
    EXPECT_FLOAT_EQ(f.quads[0].x, 1280);  // centred on its point
    // Text is laid out without a width here, so x is its middle and not a left edge.
    EXPECT_EQ(f.quads[0].w, 0);
    const sh::ScreenQuad& banner = f.quads[1];
    EXPECT_EQ(banner.kind, sh::ScreenQuad::Kind::Fill);
    EXPECT_FLOAT_EQ(banner.y, 1240);  // game-view y grows upwards
    EXPECT_FLOAT_EQ(banner.w, 2560);
    EXPECT_FLOAT_EQ(banner.h, 200);
    EXPECT_EQ(f.quads[2].kind, sh::ScreenQuad::Kind::Text);
    EXPECT_EQ(*f.quads[2].name, "ad");
    EXPECT_EQ(f.quads[2].textHeight, 48);
    EXPECT_FLOAT_EQ(f.quads[2].y, banner.y);
    EXPECT_FLOAT_EQ(f.quads[2].h, banner.h);
    EXPECT_EQ(f.quads[3].kind, sh::ScreenQuad::Kind::Fill);
    const sh::ScreenQuad& picture = f.quads[4];  // over the whole box, above its fill
    EXPECT_EQ(picture.kind, sh::ScreenQuad::Kind::Picture);
    EXPECT_EQ(*picture.name, "ads/banner");
    EXPECT_FLOAT_EQ(picture.x, f.quads[3].x);
    EXPECT_FLOAT_EQ(picture.w, 100);
    EXPECT_FLOAT_EQ(picture.rasterH, 100);
    EXPECT_EQ(picture.tint, (sh::Color{1, 1, 1, 1}));
}

}  // namespace
