/*
 * Saves the renderer from turning the same picture again each frame. draw() lets SDL turn a
 * picture the first time it meets a combination of texture, source, size, angle and flip; when
 * that returns in a later frame, make() keeps the turned pixels as a texture, and later draws are
 * plain copies. startFrame() must run between frames: it marks entries as not yet drawn and drops
 * those the last frame did not use. A picture whose angle changes every frame is thus never
 * copied.
 */
#include "platform/sdl/turned_pictures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace sh {

size_t TurnedPictures::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    // Pairs of 32-bit values share a word; the unsigned casts stop a negative x or y from
    // spreading its sign over the other half. Multiplying after each step makes the order of the
    // fields count.
    for (const uint64_t v :
         {uint64_t(uint32_t(k.x)) << 32 | uint32_t(k.y),
          uint64_t(uint32_t(k.w)) << 32 | uint32_t(k.h),
          uint64_t(std::bit_cast<uint32_t>(k.dstW)) << 32 | std::bit_cast<uint32_t>(k.dstH),
          std::bit_cast<uint64_t>(k.angle), uint64_t(k.flip)})
        h = (h ^ std::hash<uint64_t>()(v)) * 0x9e3779b97f4a7c15ull;
    return h;
}

TurnedPictures::TurnedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

TurnedPictures::~TurnedPictures() {
    for (auto& [_, t] : kept_) forget(t);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

void TurnedPictures::forget(Turned& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    // Cleared so that forgetting twice is harmless.
    t.texture = nullptr;
}

void TurnedPictures::draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                          double angle, SDL_RendererFlip flip) {
    // The position is left out, so a picture that moves without turning keeps its copy.
    const Key key{texture, src.x, src.y, src.w, src.h, dst.w, dst.h, angle, int(flip)};
    const auto [it, first] = kept_.try_emplace(key);
    Turned& t = it->second;
    // The flag is still clear only on the first draw of a frame, so a picture drawn twice in one
    // frame does not count as coming back.
    if (!first && t.state == Turned::State::Seen && !t.drawnThisFrame)
        t.state = make(key, texture, src, t);
    t.drawnThisFrame = true;
    if (t.state != Turned::State::Kept) {
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, flip);
        return;
    }
    if (!t.texture) return;  // nothing of it shows
    Uint8 r = 255, g = 255, b = 255, a = 255;
    // The copy was made untinted, so it takes the picture's present tint and alpha, which may
    // change without a new copy.
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(t.texture, r, g, b);
    SDL_SetTextureAlphaMod(t.texture, a);
    // The renderer places a turned copy from the corner it truncates the copy's to.
    const SDL_FRect at{float(int(dst.x) + t.dx), float(int(dst.y) + t.dy), float(t.w), float(t.h)};
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &at);
}

// The renderer turns the picture onto a cleared scratch target with no blending, which leaves
// there exactly the turned pixels it would blend onto the frame; the part that shows is kept.
TurnedPictures::Turned::State TurnedPictures::make(const Key& key, SDL_Texture* picture,
                                                   const SDL_Rect& src, Turned& t) {
    const int w = int(key.dstW), h = int(key.dstH);
    // The diagonal holds the picture at any angle, with 4 to spare: 30x40 needs 50 + 4 = 54.
    const int side = int(std::ceil(std::hypot(float(w), float(h)))) + 4;
    if (side > scratchSide_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     side, side);
        // On failure the side is 0, so the next call tries to create the target again.
        scratchSide_ = scratch_ ? side : 0;
        pixels_.assign(size_t(scratchSide_) * size_t(scratchSide_), 0);
    }
    if (!scratch_) return Turned::State::AsSdlDoes;
    // What is changed below on the renderer and the picture is saved first, as the frame being
    // drawn relies on it.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 drawR = 0, drawG = 0, drawB = 0, drawA = 0;
    SDL_GetRenderDrawColor(renderer_, &drawR, &drawG, &drawB, &drawA);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    SDL_GetTextureBlendMode(picture, &blend);

    SDL_SetRenderTarget(renderer_, scratch_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    // For 30x40 in a scratch of 54 the corner is 12,7. It is whole, so the offsets taken from it
    // are whole pixels.
    const int cornerX = (scratchSide_ - w) / 2, cornerY = (scratchSide_ - h) / 2;
    const SDL_FRect at{float(cornerX), float(cornerY), key.dstW, key.dstH};
    SDL_RenderCopyExF(renderer_, picture, &src, &at, key.angle, nullptr,
                      SDL_RendererFlip(key.flip));
    // Reads the current target, so it must come before the switch back. The result is checked only
    // after everything is restored.
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels_.data(), scratchSide_ * 4) == 0;

    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    SDL_SetTextureBlendMode(picture, blend);
    SDL_SetRenderTarget(renderer_, target);
    // Set after the target, so that it applies to the caller's target and not to the scratch.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, drawR, drawG, drawB, drawA);
    if (!read) return Turned::State::AsSdlDoes;

    // Fully transparent pixels blend to nothing: only the box around the others is kept.
    int x0 = scratchSide_, y0 = scratchSide_, x1 = -1, y1 = -1;
    for (int y = 0; y < scratchSide_; ++y) {
        const uint32_t* row = &pixels_[size_t(y) * size_t(scratchSide_)];
        for (int x = 0; x < scratchSide_; ++x) {
            if (row[x] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    // Kept with no texture tells draw() to skip the picture.
    if (x1 < 0) return Turned::State::Kept;  // nothing of it shows
    t.w = x1 - x0 + 1;
    t.h = y1 - y0 + 1;
    // A box starting at x0 = 10 with the corner at 12 gives dx = -2: turning pushed the picture
    // two pixels left of its corner.
    t.dx = x0 - cornerX;
    t.dy = y0 - cornerY;
    t.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
    if (!t.texture) return Turned::State::AsSdlDoes;
    // Starts at the box's first pixel and steps by whole scratch rows, so the box needs no copy of
    // its own.
    SDL_UpdateTexture(t.texture, nullptr, &pixels_[size_t(y0) * size_t(scratchSide_) + size_t(x0)],
                      scratchSide_ * 4);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return Turned::State::Kept;
}

void TurnedPictures::startFrame(bool picturesChanged) {
    for (auto it = kept_.begin(); it != kept_.end();) {
        // The key holds the texture's address, which a new texture may reuse, so changed pictures
        // drop every copy.
        if (picturesChanged || !it->second.drawnThisFrame) {
            forget(it->second);
            it = kept_.erase(it);
        } else {
            it->second.drawnThisFrame = false;
            ++it;
        }
    }
}

}  // namespace sh
