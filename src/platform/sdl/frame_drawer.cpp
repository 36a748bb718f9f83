#include "platform/sdl/frame_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/assets.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/sdl/turned_pictures.h"

namespace sh {

namespace {

Uint8 channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void tint(SDL_Texture* t, const Color& c) {
    if (!t) return;
    SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t, channel(c.a));
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, Engine& engine, std::filesystem::path pictureCache)
    : renderer_(renderer),
      engine_(engine),
      textures_(renderer, engine.log(), engine.service<Assets>(), std::move(pictureCache)),
      texts_(renderer, engine.log()) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        turned_ = std::make_unique<TurnedPictures>(renderer);
}

FrameDrawer::~FrameDrawer() = default;

size_t FrameDrawer::turnedKept() const {
    return turned_ ? turned_->kept() : 0;
}

void FrameDrawer::draw(int outputW, int outputH) {
    box_ = Letterbox::fit(outputW, outputH, engine_.screenWidth(), engine_.screenHeight());
    const Camera* cam = Camera::main(engine_);
    const Color bg = cam ? cam->backgroundColor : Camera{}.backgroundColor;
    const float orthoSize = cam ? cam->orthographicSize : Camera{}.orthographicSize;
    const Vec3 camPos = cam ? cam->object().position() : Vec3{};

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect view{int(std::lround(box_.x)), int(std::lround(box_.y)),
                        int(std::lround(box_.width)), int(std::lround(box_.height))};
    // The bars black and the view its background, each pixel filled once: on the software
    // renderer a full-screen fill is a large part of the frame.
    const int below = view.y + view.h, right = view.x + view.w;
    const SDL_Rect bars[4] = {{0, 0, outputW, view.y},
                              {0, below, outputW, outputH - below},
                              {0, view.y, view.x, view.h},
                              {right, view.y, outputW - right, view.h}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderFillRect(renderer_, &view);
    SDL_RenderSetClipRect(renderer_, &view);

    buildDrawList(engine_, items_);
    const float ppu = box_.height / (2.0f * orthoSize);
    prepare(ppu, {camPos.x, camPos.y});
    if (turned_) {
        turned_->startFrame(textures_.clears() != texturesCleared_);
        texturesCleared_ = textures_.clears();
    }
    for (const DrawItem& d : items_) drawItem(d, ppu, {camPos.x, camPos.y});
    drawOverlays();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameDrawer::drawOverlays() {
    const ScreenOverlays* sources = engine_.findService<ScreenOverlays>();
    if (!sources) return;
    sources->collect(overlays_);
    const float viewH = float(engine_.screenHeight());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const OverlayBox& o : overlays_) {
        const SDL_FRect r{box_.x + o.x * box_.scale, box_.y + (viewH - o.y - o.h) * box_.scale,
                          o.w * box_.scale, o.h * box_.scale};
        SDL_SetRenderDrawColor(renderer_, channel(o.fill.r), channel(o.fill.g), channel(o.fill.b),
                               channel(o.fill.a));
        SDL_RenderFillRectF(renderer_, &r);
        if (!o.picture.empty()) {
            const AtlasPicture p = textures_.get(o.picture, r.w, r.h);
            tint(p.texture, {1, 1, 1, 1});
            const SDL_Rect src{p.rect.x, p.rect.y, p.rect.w, p.rect.h};
            SDL_RenderCopyF(renderer_, p.texture, &src, &r);
        }
        if (o.label.empty()) continue;
        int w = 0, h = 0;
        SDL_Texture* t = texts_.get(o.label, int(std::lround(o.labelHeight * box_.scale)), w, h);
        if (!t) continue;
        tint(t, o.labelColor);
        const SDL_FRect dst{r.x + (r.w - float(w)) * 0.5f, r.y + (r.h - float(h)) * 0.5f, float(w),
                            float(h)};
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    }
}

std::optional<FrameDrawer::Placed> FrameDrawer::placeOnScreen(const DrawItem& d, float ppu,
                                                              Vec2 camera) const {
    if (d.color.a <= 0 || d.kind == DrawItem::Kind::Text) return std::nullopt;
    const float cx = box_.x + box_.width * 0.5f + (d.center.x - camera.x) * ppu;
    const float cy = box_.y + box_.height * 0.5f - (d.center.y - camera.y) * ppu;
    const float w = d.size.x * ppu, h = d.size.y * ppu;
    if (w < 0.5f || h < 0.5f) return std::nullopt;
    // Nothing of it can be on screen: skip the rasterising too.
    const float reach = std::max(w, h);
    if (cx + reach < box_.x || cx - reach > box_.x + box_.width || cy + reach < box_.y ||
        cy - reach > box_.y + box_.height)
        return std::nullopt;
    return Placed{cx, cy, w, h};
}

void FrameDrawer::prepare(float ppu, Vec2 camera) {
    wanted_.clear();
    for (const DrawItem& d : items_)
        if (const auto at = placeOnScreen(d, ppu, camera))
            wanted_.push_back({d.picture, at->w, at->h});
    textures_.prepare(wanted_);
}

void FrameDrawer::drawItem(const DrawItem& d, float ppu, Vec2 camera) {
    if (d.color.a <= 0) return;
    const float cx = box_.x + box_.width * 0.5f + (d.center.x - camera.x) * ppu;
    const float cy = box_.y + box_.height * 0.5f - (d.center.y - camera.y) * ppu;
    if (d.kind == DrawItem::Kind::Text) {
        int w = 0, h = 0;
        SDL_Texture* t = texts_.get(d.text, int(std::lround(d.size.y * ppu)), w, h);
        if (!t) return;
        tint(t, d.color);
        const SDL_FRect dst{cx - float(w) * 0.5f, cy - float(h) * 0.5f, float(w), float(h)};
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
        return;
    }
    const auto at = placeOnScreen(d, ppu, camera);
    if (!at) return;
    const float w = at->w, h = at->h;
    if (d.tiled) return drawTiled(d, cx - w * 0.5f, cy - h * 0.5f, w, h);
    const AtlasPicture p = textures_.get(d.picture, w, h);
    tint(p.texture, d.color);
    const SDL_Rect src{p.rect.x, p.rect.y, p.rect.w, p.rect.h};
    const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    if (d.rotation == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
    else if (turned_)
        turned_->draw(p.texture, src, dst, -double(d.rotation), SDL_RendererFlip(flip));
    else
        SDL_RenderCopyExF(renderer_, p.texture, &src, &dst, -double(d.rotation), nullptr,
                          SDL_RendererFlip(flip));
}

// A texture offset (u, v) shows the picture from u of its width on, wrapping round: up to four
// pieces. Rotation is not applied to tiled pictures (backgrounds are upright).
void FrameDrawer::drawTiled(const DrawItem& d, float x, float y, float w, float h) {
    const AtlasPicture p = textures_.get(d.picture, w, h);
    tint(p.texture, d.color);
    const float tw = float(p.rect.w), th = float(p.rect.h);
    const float u = d.textureOffset.x - std::floor(d.textureOffset.x);
    const float v = d.textureOffset.y - std::floor(d.textureOffset.y);
    // Texture v grows upwards as in the world; SDL rows grow downwards.
    const float splitU = u, splitV = 1 - v;
    const float us[3] = {splitU, 1, 1 + splitU};
    const float vs[3] = {splitV, 1, 1 + splitV};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];
            if (u1 - u0 <= 0 || v1 - v0 <= 0) continue;
            const auto wrap = [](float a) { return a >= 1 ? a - 1 : a; };
            const SDL_Rect src{p.rect.x + int(std::lround(wrap(u0) * tw)),
                               p.rect.y + int(std::lround(wrap(v0) * th)),
                               std::max(1, int(std::lround((u1 - u0) * tw))),
                               std::max(1, int(std::lround((v1 - v0) * th)))};
            const SDL_FRect dst{x + (u0 - splitU) * w, y + (v0 - splitV) * h, (u1 - u0) * w,
                                (v1 - v0) * h};
            SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
        }
    }
}

}  // namespace sh
