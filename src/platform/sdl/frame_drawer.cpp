/*
 * Draws one laid-out frame with SDL: black bars, the view's background, then the quads of the
 * layout, clipped to the view. Each draw call lays the frame out, has the texture cache prepare
 * the pictures it needs, and then sends each quad to the method for its kind. Pictures come from
 * the texture cache and texts from the text cache, both tinted just before they are copied. On a
 * software renderer, turned or mirrored pictures go through a cache of their own.
 */
#include "platform/sdl/frame_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/assets.h"
#include "platform/engine/engine.h"
#include "platform/sdl/turned_pictures.h"

namespace sh {

namespace {

Uint8 channel(float v) {
    // Clamping comes first because a value past 255 would not fit the byte; 0.5 gives 127.5, which
    // rounds to 128.
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The modulation stays on the texture until it is set again, so it must be set before every copy,
// even for plain white; otherwise the tint of an earlier quad would carry over.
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

// Defined here because TurnedPictures is only declared in the header, and unique_ptr needs the
// complete type to delete it.
FrameDrawer::~FrameDrawer() = default;

size_t FrameDrawer::turnedKept() const {
    return turned_ ? turned_->kept() : 0;
}

void FrameDrawer::draw(int outputW, int outputH) {
    const ScreenFrame& frame = layout_.lay(engine_, outputW, outputH);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect view{frame.viewX, frame.viewY, frame.viewW, frame.viewH};
    const Color& bg = frame.background;
    // The bars black and the view its background, each pixel filled once: on the software
    // renderer a full-screen fill is a large part of the frame.
    const int below = view.y + view.h, right = view.x + view.w;
    // A 1280×720 view at y 40 in a 1280×800 output gives bars of 1280×40 above and below; the side
    // bars come out with width 0 and are skipped.
    const SDL_Rect bars[4] = {{0, 0, outputW, view.y},
                              {0, below, outputW, outputH - below},
                              {0, view.y, view.x, view.h},
                              {right, view.y, outputW - right, view.h}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderFillRect(renderer_, &view);
    // From here on, quads that reach past the view's edge are cut off instead of painting over the
    // bars.
    SDL_RenderSetClipRect(renderer_, &view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    prepare(frame);
    // Runs after prepare so that a clear of the textures during it is noticed in this same frame,
    // before any turned picture is drawn.
    if (turned_) {
        turned_->startFrame(textures_.clears() != texturesCleared_);
        texturesCleared_ = textures_.clears();
    }
    // Quads are painted in list order, later ones over earlier ones.
    for (const ScreenQuad& q : frame.quads) {
        switch (q.kind) {
            case ScreenQuad::Kind::Picture:
                drawPicture(q);
                break;
            case ScreenQuad::Kind::Text:
                drawText(q);
                break;
            case ScreenQuad::Kind::Fill:
                drawFill(q);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameDrawer::prepare(const ScreenFrame& frame) {
    wanted_.clear();
    for (const ScreenQuad& q : frame.quads)
        if (q.kind == ScreenQuad::Kind::Picture) wanted_.push_back({*q.name, q.rasterW, q.rasterH});
    textures_.prepare(wanted_);
}

void FrameDrawer::drawPicture(const ScreenQuad& q) {
    const AtlasPicture p = textures_.get(*q.name, q.rasterW, q.rasterH);
    tint(p.texture, q.tint);
    const SDL_FRect dst{q.x, q.y, q.w, q.h};
    if (!q.wholePicture()) {
        // u, v, du and dv are fractions of the picture, offset by its place in the atlas: with the
        // picture at x 100 and 64 wide, u 0.5 and du 0.25 read 16 pixels from x 132. The minimum
        // of 1 keeps a very thin slice from becoming empty.
        const float tw = float(p.rect.w), th = float(p.rect.h);
        const SDL_Rect src{
            p.rect.x + int(std::lround(q.u * tw)), p.rect.y + int(std::lround(q.v * th)),
            std::max(1, int(std::lround(q.du * tw))), std::max(1, int(std::lround(q.dv * th)))};
        SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
        return;
    }
    const SDL_Rect src{p.rect.x, p.rect.y, p.rect.w, p.rect.h};
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive angles, hence the negated rotation below; the null centre
    // makes it turn about the middle of dst.
    if (q.rotation == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
    else if (turned_)
        turned_->draw(p.texture, src, dst, -double(q.rotation), SDL_RendererFlip(flip));
    else
        SDL_RenderCopyExF(renderer_, p.texture, &src, &dst, -double(q.rotation), nullptr,
                          SDL_RendererFlip(flip));
}

void FrameDrawer::drawText(const ScreenQuad& q) {
    int w = 0, h = 0;
    SDL_Texture* t = texts_.get(*q.name, q.textHeight, w, h);
    if (!t) return;
    tint(t, q.tint);
    // Text keeps its texture's own size and is centred, not stretched: 120 pixels of text in a
    // quad 200 wide start 40 from its left edge.
    const SDL_FRect dst{q.x + (q.w - float(w)) * 0.5f, q.y + (q.h - float(h)) * 0.5f, float(w),
                        float(h)};
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

void FrameDrawer::drawFill(const ScreenQuad& q) {
    const SDL_FRect r{q.x, q.y, q.w, q.h};
    SDL_SetRenderDrawColor(renderer_, channel(q.tint.r), channel(q.tint.g), channel(q.tint.b),
                           channel(q.tint.a));
    SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace sh
