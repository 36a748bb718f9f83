#pragma once
// Draws the engine's frame (its draw list) onto an SDL renderer's current target: the game view
// letterboxed into the output, seen through the main camera.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/screen_overlays.h"
#include "platform/sdl/letterbox.h"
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
    const Letterbox& letterbox() const { return box_; }
    TextureCache& textures() { return textures_; }
    // Turned pictures kept from one frame to the next (software renderer only).
    size_t turnedKept() const;

  private:
    struct Placed {
        float cx, cy, w, h;  // output pixels
    };
    // Where a sprite lands in the output; none for text and for what cannot be seen.
    std::optional<Placed> placeOnScreen(const DrawItem& d, float ppu, Vec2 camera) const;
    // Rasterises this frame's new pictures together before any is drawn.
    void prepare(float ppu, Vec2 camera);
    void drawItem(const DrawItem& d, float ppu, Vec2 camera);
    void drawTiled(const DrawItem& d, float x, float y, float w, float h);
    void drawOverlays();

    SDL_Renderer* renderer_;
    Engine& engine_;
    TextureCache textures_;
    TextCache texts_;
    // Software renderer only: pictures turned once and kept (GL turns them as it draws).
    std::unique_ptr<TurnedPictures> turned_;
    uint64_t texturesCleared_ = 0;
    std::vector<DrawItem> items_;
    std::vector<TextureCache::Wanted> wanted_;
    std::vector<OverlayBox> overlays_;
    Letterbox box_;
};

}  // namespace sh
