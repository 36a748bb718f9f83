#include "platform/sdl/background_mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/engine/log.h"
#include "platform/sdl/mixer_device.h"

namespace {

// Polls as a frame loop would until the opening has an outcome (the device, or a logged reason).
sh::MixerDevice* settle(sh::BackgroundMixer& mixer, sh::Log& log) {
    for (int i = 0; i < 1000; ++i) {
        if (sh::MixerDevice* d = mixer.poll()) return d;
        if (!log.lines().empty()) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return nullptr;
}

// A driver that does not exist first (nothing to close), then SDL's dummy output, which opens
// anywhere.
TEST(BackgroundMixer, OpensBesideTheFramesAndSaysOnceWhyItCouldNot) {
    {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        sh::Log log;
        log.setEcho(false);
        sh::BackgroundMixer mixer(log);
        EXPECT_EQ(settle(mixer, log), nullptr);
        EXPECT_EQ(mixer.poll(), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines().front().text.find("no sound device"), std::string::npos);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sh::Log log;
    log.setEcho(false);
    auto mixer = std::make_unique<sh::BackgroundMixer>(log);
    sh::MixerDevice* device = settle(*mixer, log);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(device, nullptr) << (log.lines().empty() ? "" : log.lines().front().text);
    EXPECT_TRUE(device->ok());
    EXPECT_EQ(device->start("/no/such/file.wav", 1, false), -1);  // used on this thread now
    mixer.reset();                                                // closes on its own thread
}

}  // namespace
