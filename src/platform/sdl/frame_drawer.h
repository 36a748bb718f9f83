#pragma once
// Draws the engine's frame onto an SDL renderer's current target: the screen layout's quads, the
// game view letterboxed into the output and seen through the main camera.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/screen_layout.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"

struct SDL_Renderer;

namespace sh {

class Engine;
class TurnedPictures;

class FrameDrawer {
  public:
    // Pictures are kept between runs in `pictureCache` when it is not empty.
    FrameDrawer(SDL_Renderer* renderer, Engine& engine, std::filesystem::path pictureCache = {});
    ~FrameDrawer();

    // Draws one frame into an output of `outputW`×`outputH` pixels (not presented).
    void draw(int outputW, int outputH);
    const Letterbox& letterbox() const { return layout_.frame().box; }
    TextureCache& textures() { return textures_; }
    // Turned pictures kept from one frame to the next (software renderer only).
    size_t turnedKept() const;

  private:
    // Rasterises this frame's new pictures together before any is drawn.
    void prepare(const ScreenFrame& frame);
    void drawPicture(const ScreenQuad& q);
    void drawText(const ScreenQuad& q);
    void drawFill(const ScreenQuad& q);

    SDL_Renderer* renderer_;
    Engine& engine_;
    TextureCache textures_;
    TextCache texts_;
    // Software renderer only: pictures turned once and kept (GL turns them as it draws).
    std::unique_ptr<TurnedPictures> turned_;
    uint64_t texturesCleared_ = 0;
    ScreenLayout layout_;
    std::vector<TextureCache::Wanted> wanted_;
};

}  // namespace sh
