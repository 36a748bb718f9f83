#pragma once
// Headless drawing: the engine's frame drawn into memory by SDL's software renderer, with no
// display and no video driver. Tests read pixels back; the screenshot command writes PNG files.

#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/sdl/sdl_libraries.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;

namespace sh {

class Engine;
class FrameDrawer;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Software needs nothing; Accelerated draws with SDL's GPU renderer (OpenGL, which may itself be
// a software GL) into a texture of a hidden window, and so needs a display.
enum class OffscreenKind { Software, Accelerated };

class OffscreenTarget {
  public:
    // An output of `width`×`height` pixels; the game view is letterboxed into it.
    OffscreenTarget(Engine& engine, int width, int height,
                    OffscreenKind kind = OffscreenKind::Software);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when an accelerated target could not be made (no display); error() says why.
    bool ok() const { return drawer_ != nullptr; }
    const std::string& error() const { return error_; }
    std::string rendererName() const;

    // Draws the engine's current state.
    void draw();
    // A pixel of the last drawing, (0, 0) at the top-left.
    Rgba pixel(int x, int y) const;
    // The output pixel at a world point, seen through the main camera.
    Rgba pixelAtWorld(Vec2 world) const;
    // Writes the last drawing as PNG; false (logged) when the file cannot be written.
    bool savePng(const std::string& path) const;
    FrameDrawer& drawer() { return *drawer_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    SdlLibraries libraries_;
    Engine& engine_;
    int width_, height_;
    SDL_Surface* surface_ = nullptr;  // the pixels; for Accelerated, read back after each draw
    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::string error_;
    mutable bool stale_ = false;  // the GPU holds a drawing the surface has not read yet
    void readBack() const;
    std::unique_ptr<FrameDrawer> drawer_;
};

// Writes a surface as PNG, making the folders on the way; false (logged) on failure.
bool writePng(SDL_Surface* surface, const std::string& path, Engine& engine);

}  // namespace sh
