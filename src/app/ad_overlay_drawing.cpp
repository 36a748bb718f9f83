/*
 * Registers one callback with the engine's overlay service that turns the ads the SDK reports into
 * boxes, with a second box for an ad that has a close button. The callback reads the SDK afresh
 * whenever it runs and holds only a reference to it.
 */
#include "app/ad_overlay_drawing.h"

#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/screen_overlays.h"

namespace app {

void drawAdOverlays(sh::Engine& engine, const sh::SimulatedAdSdk& sdk) {
    engine.service<sh::ScreenOverlays>().add([&sdk](std::vector<sh::OverlayBox>& out) {
        for (const sh::AdOverlay& o : sdk.overlays()) {
            const bool banner = o.kind == sh::AdKind::Banner;
            out.push_back(
                {.x = o.rect.x,
                 .y = o.rect.y,
                 .w = o.rect.w,
                 .h = o.rect.h,
                 .fill =
                     banner ? sh::Color{1, 0.95f, 0.7f, 1} : sh::Color{0.15f, 0.15f, 0.3f, 0.95f},
                 .label = o.label,
                 .labelHeight = banner ? 24.0f : 40.0f,
                 .labelColor = banner ? sh::Color{0.2f, 0.2f, 0.2f, 1} : sh::Color{1, 1, 1, 1}});
            // Added after the ad's own box. The "X" takes 0.6 of the button's height, so a button
            // 50 high gets a label of 30.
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
