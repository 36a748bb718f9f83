#pragma once
// What the simulated SDK shows, as plain data for the drawing code. Rectangles are in pixels of
// the game view with the origin at its bottom-left corner, like the camera's screen points.

#include <optional>
#include <string>

#include "platform/engine/math.h"

namespace sh {

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

enum class AdKind { Banner, Interstitial, Rewarded };
const char* toString(AdKind kind);

struct AdOverlay {
    AdKind kind;
    ScreenRect rect;
    std::string label;
    std::optional<ScreenRect> closeButton;  // full-screen ads, once it may be pressed
    std::string picture;  // the creative served (ad_creatives.h); "" shows the label instead
};

}  // namespace sh
