#pragma once
// The game view (1280×720 at design size) kept at its aspect inside any output: scaled to fit and
// centred, with bars on the two sides that are too long. Letterboxing rather than widening keeps
// every scene's layout exactly as designed (buttons near the edges stay on screen and nothing
// outside the room is ever shown).

#include <algorithm>

#include "platform/engine/math.h"

namespace sh {

struct Letterbox {
    float x = 0, y = 0;  // top-left of the game view in output pixels (y down)
    float width = 0, height = 0;
    float scale = 1;  // output pixels per game-view pixel

    static Letterbox fit(int outputW, int outputH, int viewW, int viewH) {
        Letterbox b;
        b.scale = std::min(float(outputW) / float(viewW), float(outputH) / float(viewH));
        b.width = float(viewW) * b.scale;
        b.height = float(viewH) * b.scale;
        b.x = (float(outputW) - b.width) * 0.5f;
        b.y = (float(outputH) - b.height) * 0.5f;
        return b;
    }

    // An output point (y down) as a game-view point (origin bottom-left, y up), which is what the
    // engine's input and camera use. Points in the bars lie outside 0..view size.
    void toView(float outX, float outY, int viewH, float& viewX, float& viewY) const {
        viewX = (outX - x) / scale;
        viewY = float(viewH) - (outY - y) / scale;
    }
};

// A point of a window (or a page's canvas) in its own units, y down, as a game-view point. On a
// high-DPI screen the window measures `windowW`×`windowH` units but draws `outputW`×`outputH`
// pixels, and the letterbox is laid out in those pixels.
inline Vec2 windowPointToView(float x, float y, float windowW, float windowH, int outputW,
                              int outputH, int viewW, int viewH) {
    const Letterbox box = Letterbox::fit(outputW, outputH, viewW, viewH);
    Vec2 v;
    box.toView(x * float(outputW) / std::max(windowW, 1.0f),
               y * float(outputH) / std::max(windowH, 1.0f), viewH, v.x, v.y);
    return v;
}

}  // namespace sh
