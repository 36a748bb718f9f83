#pragma once
// Draws the engine's frame with WebGL into the page's canvas: the screen layout's quads, the game
// view letterboxed into the canvas and seen through the main camera, as the window's drawer
// draws them with SDL.

#include <vector>

#include "platform/engine/screen_layout.h"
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
    // The frame last laid out: where the game view lies in the canvas.
    const ScreenFrame& frame() const { return layout_.frame(); }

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
    void rect(unsigned texture, float x, float y, float w, float h, const Color& tint);
    void flush();
    void drawPicture(const ScreenQuad& q);
    // A filled box, or a text centred in its box.
    void drawBox(const ScreenQuad& q);

    Engine& engine_;
    BrowserPictures& pictures_;
    unsigned program_ = 0, buffer_ = 0;
    int viewportUniform_ = -1;
    unsigned batchTexture_ = 0;
    std::vector<Vertex> batch_;
    ScreenLayout layout_;
};

}  // namespace sh
