#pragma once
// The game in a window: a resizable SDL window showing the 1280×720 game view letterboxed, vsync
// on and at most 60 frames per second, sound through SDL2_mixer, mouse and touch as one pointer.
// Minimising or losing focus pauses the frames and the sound and lets go of a held drag. F11 and
// Alt+Enter switch between full screen and the window.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math.h"
#include "platform/sdl/pad_input.h"
#include "platform/sdl/sdl_libraries.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace sh {

class Engine;
class FrameDrawer;
class BackgroundMixer;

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

class WindowFrontEnd {
  public:
    WindowFrontEnd(Engine& engine, WindowOptions options);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Whether the window opened; error() says why not.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    // The renderer SDL chose ("opengl", "software", ...).
    std::string rendererName() const;

    // Runs frames until the game quits, the window is closed, `beforeFrame` returns false or the
    // frame limit is reached. Returns the number of frames run.
    uint64_t run(const std::function<bool()>& beforeFrame = {});
    // Writes the last drawn frame as PNG; "" or why it could not.
    std::string screenshot(const std::string& path);
    // When the first frame was presented (start-up figures); the epoch before that.
    std::chrono::steady_clock::time_point firstFrameAt() const { return firstFrame_; }

    // What the event pump makes of SDL's events; window points in window coordinates (y down),
    // finger points from 0 to 1 across the window. Mouse events that SDL made from a touch are
    // dropped: the touch itself drives the pointer.
    enum class FingerPhase { Down, Move, Up };
    void mouseMoved(float x, float y, bool fromTouch);
    void mouseButton(bool down, float x, float y, bool fromTouch);
    void finger(FingerPhase phase, int64_t id, float nx, float ny);
    // Losing focus or minimising pauses the frames and the sound and lets go of what is held.
    void focusChanged(bool focused);
    bool paused() const;
    void toggleFullscreen();
    void setFullscreen(bool on);
    bool fullscreen() const;

  private:
    void handle(const SDL_Event& e);
    // Starts opening the sound device once a sound can be heard; it joins the voices in the first
    // frame after it has opened.
    void attachSoundWhenOpen();
    void setIcon();
    Vec2 toView(float windowX, float windowY) const;

    SdlLibraries libraries_;
    Engine& engine_;
    WindowOptions options_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;  // where the window was before full screen
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameDrawer> drawer_;
    std::unique_ptr<BackgroundMixer> mixer_;
    bool soundAttached_ = false;
    std::unique_ptr<PadInput> pads_;
    std::chrono::steady_clock::time_point firstFrame_;
    bool closed_ = false;
};

}  // namespace sh
