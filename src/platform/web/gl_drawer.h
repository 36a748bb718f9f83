#pragma once
// Draws the engine's frame (its draw list and the screen overlays) with WebGL into the page's
// canvas: the game view letterboxed into the canvas, seen through the main camera, as the
// window's drawer does with SDL.

#include <optional>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/screen_overlays.h"
#include "platform/sdl/letterbox.h"
#include "platform/web/browser_pictures.h"

namespace sh {

class Engine;

class GlDrawer {
  public:
    GlDrawer(Engine& engine, BrowserPictures& pictures);
    ~GlDrawer();
    GlDrawer(const GlDrawer&) = delete;
    GlDrawer& operator=(const GlDrawer&) = delete;

    // Draws one frame into a canvas of `outputW`×`outputH` pixels; false, drawing nothing, while
    // a picture it shows is still being decoded.
    bool draw(int outputW, int outputH);
    const Letterbox& letterbox() const { return box_; }

  private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    struct Corner {
        float x, y, u, v;
    };
    // A textured quad, corners in output pixels (y down) in the order top-left, top-right,
    // bottom-right, bottom-left; batched while the texture stays the same.
    void quad(unsigned texture, const Corner (&c)[4], const Color& tint);
    void rect(unsigned texture, float x, float y, float w, float h, float u0, float v0, float u1,
              float v1, const Color& tint);
    void flush();
    void drawItem(const DrawItem& d, float ppu, Vec2 camera);
    void drawTiled(const DrawItem& d, float x, float y, float w, float h);
    void drawOverlays();

    Engine& engine_;
    BrowserPictures& pictures_;
    unsigned program_ = 0, buffer_ = 0;
    int viewportUniform_ = -1;
    unsigned batchTexture_ = 0;
    std::vector<Vertex> batch_;
    std::vector<DrawItem> items_;
    std::vector<OverlayBox> overlays_;
    Letterbox box_;
    int outputW_ = 1, outputH_ = 1;
};

}  // namespace sh
