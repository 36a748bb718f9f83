/*
 * Registers one callback with the engine's screen overlays that turns the SDK's current ads into
 * boxes. Each ad gives a background, then a fitted picture if it has one, then a close button if
 * it has one, all in one list. Nothing is kept between calls: the ads, their rectangles and the
 * picture shapes are read afresh each time.
 */
#include "app/ad_overlay_drawing.h"

#include <algorithm>

#include "platform/ads/ad_creatives.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/screen_overlays.h"

namespace app {

void drawAdOverlays(sh::Engine& engine, const sh::SimulatedAdSdk& sdk) {
    // Both references are captured, not copied, so the two objects must live as long as the
    // callback can run.
    engine.service<sh::ScreenOverlays>().add([&sdk, &engine](std::vector<sh::OverlayBox>& out) {
        const sh::AdCreatives& creatives = engine.service<sh::AdCreatives>();
        for (const sh::AdOverlay& o : sdk.overlays()) {
            const bool banner = o.kind == sh::AdKind::Banner;
            // Our own creatives sit on the colours of their edges; test ads are plain labels.
            const sh::Color fill = !o.picture.empty() ? (banner ? sh::Color{0.94f, 0.91f, 1, 1}
                                                                : sh::Color{0.74f, 0.88f, 1, 1})
                                   : banner           ? sh::Color{1, 0.95f, 0.7f, 1}
                                                      : sh::Color{0.15f, 0.15f, 0.3f, 0.95f};
            out.push_back(
                {.x = o.rect.x,
                 .y = o.rect.y,
                 .w = o.rect.w,
                 .h = o.rect.h,
                 .fill = fill,
                 .label = o.picture.empty() ? o.label : "",
                 .labelHeight = banner ? 24.0f : 40.0f,
                 .labelColor = banner ? sh::Color{0.2f, 0.2f, 0.2f, 1} : sh::Color{1, 1, 1, 1}});
            if (!o.picture.empty()) {
                const float aspect = banner ? creatives.bannerAspect : creatives.fullScreenAspect;
                // Fits the picture inside the rectangle at its own width-to-height ratio. For 1080
                // by 1920 and an aspect of 0.5, w is min(1080, 960) = 960 and h is 1920; the
                // centring offset is then 60, and the background shows at both sides.
                const float w = std::min(o.rect.w, o.rect.h * aspect), h = w / aspect;
                out.push_back({.x = o.rect.x + (o.rect.w - w) * 0.5f,
                               .y = o.rect.y + (o.rect.h - h) * 0.5f,
                               .w = w,
                               .h = h,
                               .fill = {0, 0, 0, 0},
                               .picture = o.picture});
            }
            if (const auto& c = o.closeButton)
                out.push_back({.x = c->x,
                               .y = c->y,
                               .w = c->w,
                               .h = c->h,
                               .fill = {0.9f, 0.2f, 0.3f, 1},
                               .label = "X",
                               .labelHeight = c->h * 0.6f,
                               .labelColor = {1, 1, 1, 1}});
        }
    });
}

}  // namespace app
