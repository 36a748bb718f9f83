#pragma once
// Headless drawing: the engine's frame drawn into memory by SDL's software renderer, with no
// display and no video driver. Tests read pixels back; the screenshot command writes PNG files.

#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/sdl/sdl_libraries.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace sh {

class Engine;
class FrameDrawer;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class OffscreenTarget {
public:
    // An output of `width`×`height` pixels; the game view is letterboxed into it.
    OffscreenTarget(Engine& engine, int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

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
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameDrawer> drawer_;
};

// Writes a surface as PNG, making the folders on the way; false (logged) on failure.
bool writePng(SDL_Surface* surface, const std::string& path, Engine& engine);

}  // namespace sh
