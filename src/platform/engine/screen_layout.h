#pragma once
// One frame as screen-space quads, without any drawing library: the draw list seen through the
// main camera and letterboxed into an output of any size, what cannot be seen left out, tiled
// pictures cut into their pieces, the screen overlays' boxes (fill, picture, label) on top. A front
// end's drawer only rasterises the pictures and texts it is handed and draws the quads in their
// order.

#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/letterbox.h"
#include "platform/engine/math.h"
#include "platform/engine/screen_overlays.h"

namespace sh {

class Engine;

// Output pixels, y down.
struct ScreenQuad {
    enum class Kind { Picture, Text, Fill };
    Kind kind = Kind::Picture;
    // The picture's asset name or the text; points into the layout until its next frame.
    const std::string* name = nullptr;
    // Picture: the size the whole picture is rasterised at. Text: its height in whole pixels.
    float rasterW = 0, rasterH = 0;
    int textHeight = 0;
    // Picture and Fill: where it lands. Text: the box it is centred in (of no size for a text at
    // a point).
    float x = 0, y = 0, w = 0, h = 0;
    float rotation = 0;  // pictures: degrees counter-clockwise about the centre
    bool flipX = false, flipY = false;
    // The part of the picture shown, in picture widths and heights from its top-left; a tiled
    // picture is drawn in up to four pieces.
    float u = 0, v = 0, du = 1, dv = 1;
    Color tint;

    bool wholePicture() const { return u == 0 && v == 0 && du == 1 && dv == 1; }
};

struct ScreenFrame {
    Letterbox box;
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;  // the game view in whole output pixels
    Color background;                                // the camera's, filling the game view
    std::vector<ScreenQuad> quads;                   // in drawing order
};

class ScreenLayout {
  public:
    // Lays out the engine's current state for an output of `outputW`×`outputH` pixels. The
    // vectors are kept between frames, so a steady scene allocates nothing.
    const ScreenFrame& lay(Engine& engine, int outputW, int outputH);
    const ScreenFrame& frame() const { return frame_; }

  private:
    void placeItem(const DrawItem& d, float ppu, Vec2 camera);
    void placeTiled(const DrawItem& d, float x, float y, float w, float h);
    void placeOverlays(float viewH);

    std::vector<DrawItem> items_;
    std::vector<OverlayBox> overlays_;
    ScreenFrame frame_;
};

}  // namespace sh
