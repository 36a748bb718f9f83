#pragma once
// What the program asks of SDL, as one table: a window, headless screenshots and the desktop's
// services. The program takes the table from a module of its own (app/sdl_module.h), loaded the
// first time one of them is wanted, so a headless run never loads SDL and its forty-odd
// libraries. Nothing here includes SDL.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/app_services.h"

namespace sh {

class Engine;

struct WindowOptions {
    std::string title = "Sparkle House";
    int width = 1280;  // the largest first size; a smaller screen gets a window that fits it
    int height = 720;
    bool fullscreen = false;
    bool sound = true;  // false: no sound device is opened and the mixer is never loaded
    // Benchmarks: every frame steps 1/60 s, without vsync or the 60 fps cap, as fast as it draws.
    bool fixedStep = false;
    // Where rasterised pictures are kept between runs; empty keeps none.
    std::filesystem::path pictureCache;
    std::string iconFile;            // the window's icon; "" keeps the system's
    std::optional<uint64_t> frames;  // stop after this many frames
    std::string screenshotFolder;    // where screenshot() writes
};

// The game in a window (platform/sdl/window_front_end.h).
class GameWindow {
  public:
    virtual ~GameWindow() = default;
    // Whether the window opened; error() says why not.
    virtual bool ok() const = 0;
    virtual const std::string& error() const = 0;
    // The renderer SDL chose ("opengl", "software", ...).
    virtual std::string rendererName() const = 0;
    // Runs frames until the game quits, the window is closed, `beforeFrame` returns false or the
    // frame limit is reached. Returns the number of frames run.
    virtual uint64_t run(const std::function<bool()>& beforeFrame = {}) = 0;
    // Writes the last drawn frame as PNG; "" or why it could not.
    virtual std::string screenshot(const std::string& path) = 0;
    // When the first frame was presented (start-up figures); the epoch before that.
    virtual std::chrono::steady_clock::time_point firstFrameAt() const = 0;
};

// Screenshots of a headless run (platform/sdl/headless_drawing.h).
class Screenshots {
  public:
    virtual ~Screenshots() = default;
    // Writes the last frame as PNG; "" or why it could not.
    virtual std::string screenshot(const std::string& path) = 0;
};

struct SdlFrontEnds {
    std::unique_ptr<GameWindow> (*openWindow)(Engine& engine, WindowOptions options);
    std::unique_ptr<Screenshots> (*headlessDrawing)(Engine& engine, std::string folder);
    // Links open in the system's browser, and the game's pages from `pagesDir`; `network` set
    // answers instead of the system's state.
    std::shared_ptr<AppServices> (*desktopServices)(std::optional<Reachability> network,
                                                    std::filesystem::path pagesDir);
};

const SdlFrontEnds& sdlFrontEnds();

}  // namespace sh

// The module's one entry, looked up by this name.
extern "C" const sh::SdlFrontEnds* sparkle_sdl_front_ends();
