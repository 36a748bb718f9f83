#include "platform/sdl/offscreen_target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "draw_fixture.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/screen_overlays.h"
#include "platform/engine/text_label.h"
#include "platform/sdl/frame_drawer.h"
#include "scratch_dir.h"

namespace {

// Allows for rounding in blended colours. Alpha is not compared.
bool near(sh::Rgba a, sh::Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(DrawTest, SortingLayerBeatsOrderAndOrderBeatsSceneOrder) {
    auto* above = square("test/blue", 0, 0);
    // This layer lies above the default one, so even order -10 in it covers order 99 outside it.
    above->sortingLayer = "ConsentButtons";
    above->sortingOrder = -10;
    square("test/red", 0, 0)->sortingOrder = 99;
    square("test/red", 3, 0)->sortingOrder = 1;
    square("test/blue", 3, 0)->sortingOrder = 0;  // later in the scene, lower order: below
    square("test/red", -3, 0);
    square("test/blue", -3, 0);  // a tie: the later one is on top
    target.draw();
    EXPECT_EQ(at(0, 0), kBlue);
    EXPECT_EQ(at(3, 0), kRed);
    EXPECT_EQ(at(-3, 0), kBlue);
    // The squares at 0 and 3 end at 0.5 and begin at 2.5, so the background shows between them.
    EXPECT_EQ(at(1.5f, 0), kBlack);
}

TEST_F(DrawTest, ColourTintsAndAlphaBlends) {
    square("test/red", -2, 0, 2);
    square("test/white", -2, 0, 2)->color = {0, 0, 1, 0.5f};  // half-transparent blue over red
    square("test/white", 2, 0)->color = {0, 1, 0, 1};
    square("test/white", 4, 0)->color = {1, 1, 1, 0};
    target.draw();
    // Red and blue each keep half of 255, which is 127.5 and may round either way.
    EXPECT_TRUE(near(at(-2, 0), {128, 0, 128, 255})) << int(at(-2, 0).r) << "," << int(at(-2, 0).b);
    EXPECT_EQ(at(2, 0), kGreen);
    EXPECT_EQ(at(4, 0), kBlack);
}

TEST_F(DrawTest, AChildFollowsItsParentsPositionScaleAndRotation) {
    auto* parent = square("test/blue", -3, 0, 0.5f);
    parent->object().setLocalScale({2, 2, 1});
    parent->object().setLocalEulerAngles({0, 0, 90});
    square("test/red", 1, 0, 0.5f, parent->object());  // local x: after the turn, world +y
    target.draw();
    EXPECT_EQ(at(-3, 2), kRed);     // (-3, 0) + 90° of (1, 0) × 2
    EXPECT_EQ(at(-3, 2.4f), kRed);  // half of 0.5 × 2 around the centre
    // Where the child would be without its parent's turn: (-3, 0) + (1, 0) × 2.
    EXPECT_EQ(at(-1, 0), kBlack);
    // This sets the world position. The child keeps its offset of (0, 2) and lands on (3, 1).
    parent->object().setPosition({3, -1, 0});
    target.draw();
    EXPECT_EQ(at(3, 1), kRed);
    EXPECT_EQ(at(-3, 2), kBlack);
}

TEST_F(DrawTest, AnotherAspectIsLetterboxedWithTheWholeViewInside) {
    // A second target over the same engine draws the same scene at its own size.
    sh::OffscreenTarget square800{engine, 800, 800};
    auto* bg = square("test/white", 0, 0);
    bg->size = {12.8f, 7.2f};
    square("test/red", 6.3f, 3.5f, 0.2f);  // the top-right corner of the view
    square800.draw();
    // 1280×720 in 800×800: scale 0.625, a 450 px tall view with 175 px bars above and below.
    EXPECT_EQ(square800.pixel(400, 100), kBlack);
    EXPECT_EQ(square800.pixel(400, 700), kBlack);
    EXPECT_EQ(square800.pixel(400, 400), kWhite);
    // Pixel rows count from the top and the view starts at row 175, so row 178 is just inside it.
    EXPECT_EQ(square800.pixel(2, 178), kWhite);
    // The red square spans x 6.2 to 6.4, which is view pixels 1260 to 1280 and, times 0.625,
    // output columns 787.5 to 800. Its rows run from 175 to 187.5.
    EXPECT_EQ(square800.pixel(796, 178), kRed);
    EXPECT_EQ(square800.pixelAtWorld({6.3f, 3.5f}), kRed);
}

// The frame fills the bars and the view once each, with nothing cleared first: every pixel of
// every shape of bars must still be written.
TEST_F(DrawTest, BarsAreBlackAndTheViewShowsTheBackgroundWhateverTheOutputShape) {
    sh::Camera::main(engine)->backgroundColor = {0, 1, 0, 1};
    struct Case {
        int w, h;
        std::vector<std::pair<int, int>> bars;
    };
    for (const Case& c : {Case{1280, 720, {}}, Case{1600, 400, {{2, 200}, {1597, 200}}},
                          Case{801, 800, {{400, 2}, {400, 797}}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        sh::OffscreenTarget out{engine, c.w, c.h};
        out.draw();
        for (const auto& [x, y] : c.bars) EXPECT_EQ(out.pixel(x, y), kBlack);
        EXPECT_EQ(out.pixel(c.w / 2, c.h / 2), kGreen);
        EXPECT_EQ(out.pixelAtWorld({6.35f, 3.55f}), kGreen);
        EXPECT_EQ(out.pixelAtWorld({-6.35f, -3.55f}), kGreen);
    }
}

TEST_F(DrawTest, MissingAndBrokenPicturesAreLoggedOnceAndDrawnAsPlaceholders) {
    square("test/none", -2, 0);
    square("test/broken", 2, 0);
    target.draw();
    // The second frame meets the same two bad pictures and must add nothing to the log.
    target.draw();
    const sh::Rgba magenta{255, 0, 255, 255};
    EXPECT_EQ(at(-2.2f, 0.3f), magenta);
    EXPECT_EQ(at(2.2f, 0.3f), magenta);
    ASSERT_EQ(engine.log().errorCount(), 2u);
    // The errors are expected in the order in which the squares were added.
    EXPECT_NE(engine.log().lines()[0].text.find("sprites/test/none.svg"), std::string::npos);
    EXPECT_NE(engine.log().lines()[1].text.find("sprites/test/broken.svg"), std::string::npos);
}

// The view shows 100 px a world unit. A picture drawn at a pixel or less, or a line of one pixel,
// is a real size for a shrinking puff: drawn or skipped, never a fault.
TEST_F(DrawTest, PicturesDrawnAtAPixelOrLessAreNoFault) {
    const struct {
        float w, h;  // in pixels
    } sizes[] = {{0.3f, 0.3f}, {0.6f, 0.6f}, {1, 1},     {1.4f, 1.4f},
                 {2, 2},       {300, 0.8f},  {0.8f, 300}};
    float x = -6;
    for (const auto& s : sizes) {
        square("test/red", x, 0)->size = {s.w / 100, s.h / 100};
        square("fx/mist", x, 1)->size = {s.w / 100, s.h / 100};
        x += 1.5f;
    }
    target.draw();
    target.draw();
    EXPECT_EQ(engine.log().errorCount(), 0u);
    EXPECT_EQ(engine.log().warningCount(), 0u);
}

// A picture is drawn even where the game gets round a fault of it, with one warning however
// many frames show it: drawn larger than any picture is rasterised, it is stretched from the
// largest; of a file cut short, the rasteriser draws what it could read.
TEST_F(DrawTest, APictureDrawnHugeOrCutShortIsDrawnWithOneWarning) {
    const struct {
        const char* picture;
        float size;
        const char* warning;
    } cases[] = {{"test/red", 50, "at most 4096 px"},
                 {"test/white_cut_short", 2, "white_cut_short.svg ends inside <rect>"}};
    for (const auto& c : cases) {
        const size_t before = engine.log().warningCount();
        const sh::ObjectRef o = square(c.picture, 0, 0, c.size)->object();
        target.draw();
        target.draw();
        EXPECT_EQ(at(0, 0.5f), kRed) << c.picture;
        EXPECT_EQ(engine.log().errorCount(), 0u) << c.picture;
        ASSERT_EQ(engine.log().warningCount(), before + 1) << c.picture;
        EXPECT_NE(engine.log().lines().back().text.find(c.warning), std::string::npos)
            << engine.log().lines().back().text;
        o.destroyImmediate();
    }
}

// A picture made in code needs no file: the left half red and the right half blue, stretched.
TEST_F(DrawTest, APictureMadeInCodeIsDrawnWithoutAFile) {
    // Pixels go row by row, packed as red, green, blue and alpha from the high byte down:
    // 0xff0000ff is opaque red and 0x0000ffff opaque blue.
    std::vector<uint32_t> pixels(4 * 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) pixels[size_t(y * 4 + x)] = x < 2 ? 0xff0000ffu : 0x0000ffffu;
    target.drawer().textures().addMade("made/halves", 4, 2, pixels);
    square("made/halves", 0, 0, 2);
    target.draw();
    EXPECT_EQ(at(-0.5f, 0), kRed);
    EXPECT_EQ(at(0.5f, 0), kBlue);
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(DrawTest, ATiledPictureWrapsByItsMaterialOffset) {
    auto* r = square("test/halves", 0, 0, 2);  // green left half, yellow right half
    r->material = "bg";
    target.draw();
    EXPECT_EQ(at(-0.5f, 0), kGreen);
    EXPECT_EQ(at(0.5f, 0), kYellow);
    // The square spans x -1 to 1, so x = -0.5 is a quarter of the way across the picture. Adding
    // 0.5 reads it at 0.75, in the yellow half.
    engine.service<sh::Materials>().get("bg").setTextureOffset("_MainTex", {0.5f, 0});
    target.draw();
    EXPECT_EQ(at(-0.5f, 0), kYellow);
    EXPECT_EQ(at(0.5f, 0), kGreen);
    engine.service<sh::Materials>().get("bg").setTextureOffset("_MainTex",
                                                               {-0.75f, 0});  // wraps to 0.25
    target.draw();
    // With 0.25 added, x = -0.8 reads at 0.1 + 0.25 = 0.35, x = -0.2 at 0.65, and x = 0.8 at 1.15,
    // which wraps to 0.15 and is green again.
    EXPECT_EQ(at(-0.8f, 0), kGreen);
    EXPECT_EQ(at(-0.2f, 0), kYellow);
    EXPECT_EQ(at(0.8f, 0), kGreen);
}

TEST_F(DrawTest, ParticlesAndTextAreDrawn) {
    auto* ps = engine.createObject("stars").addComponent<sh::ParticleSystem>();
    // A single particle without speed and with equal start and end values stays at the origin in
    // one size and colour, so the pixel to sample is known.
    ps->burstCount = 1;
    ps->speed = 0;
    ps->startSize = ps->endSize = 1;
    ps->startColor = ps->endColor = {1, 1, 0, 1};
    ps->shape = "dot";
    ps->play();
    auto* label = engine.createObject("count").addComponent<sh::TextLabel>();
    label->object().setPosition({3, 0, 0});
    label->text = "8888";
    label->fontSize = 1;
    target.draw();
    EXPECT_TRUE(near(at(0, 0), kYellow, 8));  // the dot's soft centre
    // Where strokes fall depends on the font, so about 100 samples along a line through the text
    // are counted and only a few need to be lit.
    int lit = 0;
    for (float x = 2; x < 4; x += 0.02f) lit += at(x, 0.1f) == kBlack ? 0 : 1;
    EXPECT_GT(lit, 5);
}

TEST_F(DrawTest, ScreenshotsAreWrittenAsPng) {
    square("test/red", 0, 0);
    target.draw();
    const ScratchDir scratch;
    // The folder "a" is not there yet, so savePng has to make it.
    const auto file = scratch.path() / "a" / "one.png";
    ASSERT_TRUE(target.savePng(file.string()));
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // A PNG file starts with a byte that is not a letter, followed by "PNG"; hence the + 1.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace

namespace {

TEST_F(DrawTest, ScreenOverlaysAreDrawnOverEverySpriteInViewPixels) {
    auto* held = square("test/red", 0, 3);
    // A high layer and order give the sprite every advantage, and the overlay must still cover it.
    held->sortingLayer = "ConsentButtons";
    held->sortingOrder = 1000;
    // Here y counts up from the bottom of the view: 620 to 720 is world y 2.6 to 3.6, which takes
    // in the sample at y = 3.
    sh::OverlayBox banner{.x = 0, .y = 620, .w = 1280, .h = 100, .fill = {0, 0, 1, 1}};
    // The callback holds banner by reference, so banner has to outlive the registration, which
    // ends at remove(id).
    const uint32_t id =
        engine.service<sh::ScreenOverlays>().add([&](auto& out) { out.push_back(banner); });
    target.draw();
    EXPECT_EQ(at(0, 3), kBlue);  // the top 100 px of the view
    EXPECT_EQ(at(0, 2.5f), kBlack);
    engine.service<sh::ScreenOverlays>().remove(id);
    target.draw();
    EXPECT_EQ(at(0, 3), kRed);
}

}  // namespace

namespace {

// Turned, translucent, flipped, clipped at the view's edges and at positions between pixels:
// drawn from kept turned pictures, a frame is what SDL's own turning draws, pixel for pixel.
TEST_F(DrawTest, KeptTurnedPicturesDrawExactlyWhatTurningEachCopyDraws) {
    const char* pictures[] = {"bedroom/ball", "bedroom/blanket", "kitchen/bowl", "test/red"};
    for (int i = 0; i < 60; ++i) {
        auto* r = square(pictures[i % 4], float(i % 10) * 1.37f - 6.9f,
                         float(i / 10) * 1.29f - 3.7f, 0.6f + float(i % 7) * 0.23f);
        r->color = {1, 1 - float(i % 3) * 0.3f, 1, i % 2 ? 0.5f : 1.0f};
        r->object().setLocalEulerAngles({0, 0, float(i) * 13.7f - 200});
        if (i % 5 == 0) r->object().setLocalScale({-1, i % 10 == 0 ? -1.0f : 1.0f, 1});
    }
    target.draw();  // every copy turned by SDL
    std::vector<sh::Rgba> turnedBySdl;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) turnedBySdl.push_back(target.pixel(x, y));
    target.draw();  // the turned pictures are kept
    target.draw();  // and drawn
    ASSERT_GT(target.drawer().turnedKept(), 50u);
    int differing = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            differing += !(target.pixel(x, y) == turnedBySdl[size_t(y) * 1280 + size_t(x)]);
    EXPECT_EQ(differing, 0);
}

}  // namespace
