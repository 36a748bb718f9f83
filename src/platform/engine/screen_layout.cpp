/*
 * Turns the engine's current state into one ordered list of quads in output pixels. lay() fits the
 * game view into the output and reads the camera, then places the world's draw list first and the
 * overlays second, so that overlays land on top. The placing methods read frame_.box and append to
 * frame_.quads, so the box has to be set before they run. Quads point at strings held in items_
 * and overlays_, which therefore stay untouched between placing and the next lay().
 */
#include "platform/engine/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"

namespace sh {

const ScreenFrame& ScreenLayout::lay(Engine& engine, int outputW, int outputH) {
    ScreenFrame& f = frame_;
    // An output side of 0 or less counts as 1 pixel, so the fit is not given an empty size.
    f.box = Letterbox::fit(std::max(outputW, 1), std::max(outputH, 1), engine.screenWidth(),
                           engine.screenHeight());
    f.viewX = int(std::lround(f.box.x));
    f.viewY = int(std::lround(f.box.y));
    f.viewW = int(std::lround(f.box.width));
    f.viewH = int(std::lround(f.box.height));
    const Camera* cam = Camera::main(engine);
    // With no main camera, the defaults of a fresh Camera apply, seen from the world's origin.
    f.background = cam ? cam->backgroundColor : Camera{}.backgroundColor;
    const float orthoSize = cam ? cam->orthographicSize : Camera{}.orthographicSize;
    const Vec3 camPos = cam ? cam->object().position() : Vec3{};

    // The old quads go first, because refilling items_ and overlays_ invalidates the strings they
    // point at.
    f.quads.clear();
    buildDrawList(engine, items_);
    // Half the visible height is orthoSize world units: a box 960 pixels high at size 5 gives 960
    // / 10 = 96 pixels per unit.
    const float ppu = f.box.height / (2.0f * orthoSize);
    for (const DrawItem& d : items_) placeItem(d, ppu, {camPos.x, camPos.y});
    overlays_.clear();
    // All boxes are collected before one is placed, since a growing vector would move the strings
    // that quads point at.
    if (const ScreenOverlays* sources = engine.findService<ScreenOverlays>())
        sources->collect(overlays_);
    placeOverlays(float(engine.screenHeight()));
    return f;
}

void ScreenLayout::placeItem(const DrawItem& d, float ppu, Vec2 camera) {
    if (d.color.a <= 0) return;
    const Letterbox& box = frame_.box;
    // The camera's position maps to the centre of the box. World y grows upwards, hence the minus
    // for cy: at 96 pixels per unit, an item 2 units above the camera lands 192 pixels above the
    // centre.
    const float cx = box.x + box.width * 0.5f + (d.center.x - camera.x) * ppu;
    const float cy = box.y + box.height * 0.5f - (d.center.y - camera.y) * ppu;
    if (d.kind == DrawItem::Kind::Text) {
        frame_.quads.push_back({.kind = ScreenQuad::Kind::Text,
                                .name = &d.text,
                                .textHeight = int(std::lround(d.size.y * ppu)),
                                .x = cx,
                                .y = cy,
                                .tint = d.color});
        return;
    }
    const float w = d.size.x * ppu, h = d.size.y * ppu;
    if (w < 0.5f || h < 0.5f) return;
    // Nothing of it can be on screen: skip the rasterising too.
    const float reach = std::max(w, h);
    // A corner lies at most about 0.71 of the longer side from the centre, so testing with the
    // whole side holds at any rotation.
    if (cx + reach < box.x || cx - reach > box.x + box.width || cy + reach < box.y ||
        cy - reach > box.y + box.height)
        return;
    if (d.tiled) return placeTiled(d, cx - w * 0.5f, cy - h * 0.5f, w, h);
    frame_.quads.push_back({.name = &d.picture,
                            .rasterW = w,
                            .rasterH = h,
                            .x = cx - w * 0.5f,
                            .y = cy - h * 0.5f,
                            .w = w,
                            .h = h,
                            .rotation = d.rotation,
                            .flipX = d.flipX,
                            .flipY = d.flipY,
                            .tint = d.color});
}

// A texture offset (u, v) shows the picture from u of its width on, wrapping round: up to four
// pieces. Rotation is not applied to tiled pictures (backgrounds are upright).
void ScreenLayout::placeTiled(const DrawItem& d, float x, float y, float w, float h) {
    // Subtracting the floor leaves a fraction from 0 up to 1 for negative offsets too: -0.25
    // becomes 0.75.
    const float u = d.textureOffset.x - std::floor(d.textureOffset.x);
    const float v = d.textureOffset.y - std::floor(d.textureOffset.y);
    // Texture v grows upwards as in the world; screen rows grow downwards.
    const float splitU = u, splitV = 1 - v;
    // Each axis spans one whole picture from its split, cut at 1 where the picture wraps. For u =
    // 0.25 the cuts are 0.25, 1 and 1.25: a piece 0.75 wide at the left edge, then one 0.25 wide
    // that starts at 0.75 of the width and shows the picture from 0.
    const float us[3] = {splitU, 1, 1 + splitU};
    const float vs[3] = {splitV, 1, 1 + splitV};
    const auto wrap = [](float a) { return a >= 1 ? a - 1 : a; };
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];
            // An offset of 0 leaves one of the axis's two spans empty; with both offsets 0, a
            // single whole picture remains.
            if (u1 - u0 <= 0 || v1 - v0 <= 0) continue;
            frame_.quads.push_back({.name = &d.picture,
                                    .rasterW = w,
                                    .rasterH = h,
                                    .x = x + (u0 - splitU) * w,
                                    .y = y + (v0 - splitV) * h,
                                    .w = (u1 - u0) * w,
                                    .h = (v1 - v0) * h,
                                    .u = wrap(u0),
                                    .v = wrap(v0),
                                    .du = u1 - u0,
                                    .dv = v1 - v0,
                                    .tint = d.color});
        }
    }
}

void ScreenLayout::placeOverlays(float viewH) {
    const Letterbox& box = frame_.box;
    for (const OverlayBox& o : overlays_) {
        // o.y is the bottom edge, so the top row is viewH - o.y - o.h: in a view 960 high, a box
        // 100 high at y 0 starts at row 860 before scaling.
        const float x = box.x + o.x * box.scale, y = box.y + (viewH - o.y - o.h) * box.scale;
        const float w = o.w * box.scale, h = o.h * box.scale;
        frame_.quads.push_back(
            {.kind = ScreenQuad::Kind::Fill, .x = x, .y = y, .w = w, .h = h, .tint = o.fill});
        if (!o.picture.empty())
            frame_.quads.push_back(
                {.name = &o.picture, .rasterW = w, .rasterH = h, .x = x, .y = y, .w = w, .h = h});
        if (o.label.empty()) continue;
        frame_.quads.push_back({.kind = ScreenQuad::Kind::Text,
                                .name = &o.label,
                                .textHeight = int(std::lround(o.labelHeight * box.scale)),
                                .x = x,
                                .y = y,
                                .w = w,
                                .h = h,
                                .tint = o.labelColor});
    }
}

}  // namespace sh
