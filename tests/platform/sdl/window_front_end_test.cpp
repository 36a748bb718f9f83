#include "platform/sdl/window_front_end.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/engine/audio_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/sdl/graphics_device.h"
#include "scratch_dir.h"

namespace {

// A 640×640 window on SDL's offscreen driver (no display needed): the 1280×720 view is drawn at
// half size with 140 px bars above and below.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = std::make_unique<sh::WindowFrontEnd>(
            engine, sh::WindowOptions{.width = 640, .height = 640});
        // The driver choice is needed only while the window is made; clearing it keeps it from
        // reaching later code in the process.
        unsetenv("SDL_VIDEODRIVER");
        if (!window->ok()) GTEST_SKIP() << window->error();
    }
    void frame() { engine.step(1.0 / 60); }
    // Declared before `window`, so the engine outlives the front end that was built on it.
    sh::Engine engine{{.echoLog = false}};
    sh::Input& input = engine.service<sh::Input>();
    std::unique_ptr<sh::WindowFrontEnd> window;
};

TEST_F(WindowTest, WithoutAGraphicsDeviceTheWindowDrawsWithSdlsSoftwareRenderer) {
    if (sh::hasGraphicsDevice() || getenv("SDL_RENDER_DRIVER"))
        GTEST_SKIP() << "this machine has a graphics device, or the renderer is chosen outside";
    EXPECT_EQ(window->rendererName(), "software");
}

TEST_F(WindowTest, TheMouseIsMappedThroughTheLetterboxAndTouchMadeMouseEventsAreDropped) {
    window->mouseButton(true, 320, 320, false);
    frame();
    EXPECT_TRUE(input.pointerWentDown());
    // Window x 320 at half size is view x 640; y is (320 - 140) * 2 = 360 from the top, so 720 -
    // 360 = 360 from the bottom.
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 640);
    EXPECT_FLOAT_EQ(input.pointerPosition().y, 360);
    window->mouseMoved(0, 140, false);  // the view's top-left corner
    frame();
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 0);
    EXPECT_FLOAT_EQ(input.pointerPosition().y, 720);
    window->mouseButton(false, 0, 140, true);  // made by SDL from a touch: not a second pointer
    window->mouseMoved(600, 600, true);
    frame();
    // The release was marked as touch-made, so the button still counts as down.
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 0);
}

TEST_F(WindowTest, FingersDriveThePointerWithSmallIds) {
    window->finger(sh::WindowFrontEnd::FingerPhase::Down, 987654321, 0.5f, 0.5f);
    frame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches().front().fingerId, 0);
    EXPECT_TRUE(input.pointerWentDown());
    // Finger positions are fractions of the window: 0.5 * 640 = 320 px, which is view x 640.
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 640);
    window->finger(sh::WindowFrontEnd::FingerPhase::Up, 987654321, 0.25f, 0.5f);
    frame();
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 320);
    window->finger(sh::WindowFrontEnd::FingerPhase::Move, 5, 0.1f, 0.1f);  // never went down
    frame();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(WindowTest, LosingFocusPausesAndLetsGoOfAHeldDrag) {
    window->mouseButton(true, 320, 320, false);
    frame();
    ASSERT_TRUE(input.pointerHeld());
    window->focusChanged(false);
    EXPECT_TRUE(window->paused());
    frame();
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.pointerWentUp());
    window->focusChanged(true);
    EXPECT_FALSE(window->paused());
}

bool mixerLoaded() {
    return dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

// The mixer library is loaded only once a sound can be heard: never with sound off, not while
// the sound setting is off, and beside the frames once it is on. In this order: once loaded it
// stays loaded.
TEST(WindowSound, TheMixerLoadsOnlyOnceASoundCanBeHeard) {
    // ctest runs each test in a process of its own; a whole run of the program may have loaded
    // it in an earlier test.
    if (mixerLoaded()) GTEST_SKIP() << "the mixer was loaded before this test";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        bool sound;
        float volume;
        bool loads;
    };
    for (const Case& c : {Case{false, 1, false}, Case{true, 0, false}, Case{true, 1, true}}) {
        SCOPED_TRACE(std::string(c.sound ? "sound" : "no sound") + ", volume " +
                     std::to_string(c.volume));
        sh::Engine engine{{.echoLog = false}};
        engine.service<sh::AudioSystem>().setListenerVolume(c.volume);
        sh::WindowFrontEnd window(
            engine,
            {.width = 320, .height = 180, .sound = c.sound, .fixedStep = true, .frames = 30});
        if (!window.ok()) GTEST_SKIP() << window.error();
        window.run();
        // The loading runs on a thread of its own: give it time to finish.
        for (int i = 0; c.loads && !mixerLoaded() && i < 400; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(mixerLoaded(), c.loads);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_VIDEODRIVER");
}

// A quit ends the run unless the one driving it takes the quit back, as the random player does.
TEST(WindowRun, AQuitEndsTheRunUnlessItsDriverTakesItBack) {
    sh::Engine engine{{.echoLog = false}};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto window = std::make_unique<sh::WindowFrontEnd>(
        engine, sh::WindowOptions{.width = 320, .height = 180, .sound = false});
    unsetenv("SDL_VIDEODRIVER");
    if (!window->ok()) GTEST_SKIP() << window->error();
    int frames = 0;
    engine.addHook(sh::Phase::Input, 0, [&] {
        if (++frames == 2) engine.quit();  // the child quits in the second frame
    });
    EXPECT_EQ(window->run(), 2u);
    int restarts = 0;
    const uint64_t ran = window->run([&] {
        if (engine.quitRequested()) {
            engine.cancelQuit();
            ++restarts;
        }
        return frames < 6;
    });
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(ran, 4u);
}

// An icon the window cannot use leaves the system's with a warning; one whose header claims a
// huge size is rasterised at the icon's own size. Neither blocks nor ends the window.
TEST(WindowIconTest, AnIconIsCheckedAndRasterisedAtTheIconsOwnSize) {
    ScratchDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo.svg").c_str(), 0600), 0);
    std::ofstream(dir / "huge.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40000" height="40000">)"
           R"(<rect width="40000" height="40000" fill="red"/></svg>)";
    const struct {
        std::string file;
        size_t warnings;
    } cases[] = {{dir / "fifo.svg", 1}, {dir / "missing.svg", 1}, {dir / "huge.svg", 0}};
    for (const auto& c : cases) {
        sh::Engine engine{{.echoLog = false}};
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        sh::WindowFrontEnd window(engine, {.width = 320, .height = 180, .iconFile = c.file});
        unsetenv("SDL_VIDEODRIVER");
        if (!window.ok()) GTEST_SKIP() << window.error();
        EXPECT_EQ(engine.log().warningCount(), c.warnings) << c.file;
        EXPECT_EQ(engine.log().errorCount(), 0u) << c.file;
    }
}

}  // namespace
