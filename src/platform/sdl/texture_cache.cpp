#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <filesystem>

#include "platform/engine/assets.h"
#include "platform/engine/log.h"

namespace sh {

namespace {

constexpr int kPageSize = 2048;
constexpr int kPadding = 2;

// White shapes, tinted by each particle's colour when drawn.
const char* shapeSvg(const std::string& shape) {
    if (shape == "star")
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<polygon fill="#fff" points="50,3 61,38 98,38 68,60 79,96 50,74 21,96 32,60 2,38 39,38"/></svg>)svg";
    if (shape == "dot")
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<defs><radialGradient id="g" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fff" stop-opacity="1"/><stop offset="0.6" stop-color="#fff" stop-opacity="0.7"/>
<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
<circle cx="50" cy="50" r="50" fill="url(#g)"/></svg>)svg";
    if (shape == "drop")
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path fill="#fff" d="M50 2 C58 30 82 48 82 68 A32 32 0 0 1 18 68 C18 48 42 30 50 2 Z"/></svg>)svg";
    if (shape == "sparkle")
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<defs><radialGradient id="g" cx="50" cy="50" r="30" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fff" stop-opacity="0.8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
<circle cx="50" cy="50" r="30" fill="url(#g)"/>
<path fill="#fff" d="M50 0 Q55 45 100 50 Q55 55 50 100 Q45 55 0 50 Q45 45 50 0 Z"/></svg>)svg";
    return nullptr;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Log& log, const Assets& assets)
    : renderer_(renderer), log_(log), assets_(assets) {}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
    pages_.clear();
    own_.clear();
    pictures_.clear();
    placeholder_ = {};
}

int TextureCache::bucket(float pixels) {
    const int n = std::clamp(int(std::ceil(pixels)), 1, 4096);
    if (n <= 16) return n;
    const int step = 1 << (int(std::log2(float(n))) - 3);
    return (n + step - 1) / step * step;
}

AtlasPicture TextureCache::placeholder() {
    if (placeholder_.texture) return placeholder_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    for (int i = 0; i < 16; ++i) {
        SDL_Rect a{i, i, 1, 1}, b{15 - i, i, 1, 1};
        SDL_FillRect(s, &a, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        SDL_FillRect(s, &b, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    }
    placeholder_ = place(s);
    SDL_FreeSurface(s);
    return placeholder_;
}

// Shelf packing into square pages, with a clear border round each picture so that filtering at
// its edges never picks up a neighbour.
AtlasPicture TextureCache::place(SDL_Surface* src) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return {};
    const int w = s->w + 2 * kPadding, h = s->h + 2 * kPadding;
    AtlasPicture out;
    if (w > kPageSize / 2 || h > kPageSize / 2) {
        out.texture = SDL_CreateTextureFromSurface(renderer_, s);
        out.rect = {0, 0, s->w, s->h};
        if (out.texture) {
            SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
            own_.push_back(out.texture);
        }
        SDL_FreeSurface(s);
        return out;
    }
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (page && page->x + w > kPageSize) {  // next shelf
        page->shelfY += page->shelfH;
        page->x = 0;
        page->shelfH = 0;
    }
    if (!page || page->shelfY + h > kPageSize) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           kPageSize, kPageSize);
        if (!t) {
            SDL_FreeSurface(s);
            return {};
        }
        const std::vector<uint32_t> clear(size_t(kPageSize) * kPageSize, 0);
        SDL_UpdateTexture(t, nullptr, clear.data(), kPageSize * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        pages_.push_back({t});
        page = &pages_.back();
    }
    out.texture = page->texture;
    out.rect = {page->x + kPadding, page->shelfY + kPadding, s->w, s->h};
    const SDL_Rect r{out.rect.x, out.rect.y, out.rect.w, out.rect.h};
    SDL_UpdateTexture(page->texture, &r, s->pixels, s->pitch);
    page->x += w;
    page->shelfH = std::max(page->shelfH, h);
    SDL_FreeSurface(s);
    return out;
}

SDL_Surface* TextureCache::rasterise(const std::string& picture, int w, int h) {
    ++rasterised_;
    if (picture.starts_with("shape:")) {
        const char* svg = shapeSvg(picture.substr(6));
        if (!svg) return nullptr;
        SDL_RWops* rw = SDL_RWFromConstMem(svg, int(std::strlen(svg)));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        return s;
    }
    const std::string file = assets_.spriteFile(picture);
    if (file.empty() || !std::filesystem::is_regular_file(file)) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (s && (s->w <= 1 || s->h <= 1)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

AtlasPicture TextureCache::get(const std::string& picture, float w, float h) {
    const int bw = bucket(w), bh = bucket(h);
    std::string key = picture;
    key += '@';
    key += std::to_string(bw);
    key += 'x';
    key += std::to_string(bh);
    if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    AtlasPicture p;
    if (SDL_Surface* s = rasterise(picture, bw, bh)) {
        p = place(s);
        SDL_FreeSurface(s);
    }
    if (!p.texture) {
        if (reported_.insert(picture).second) {
            const std::string file = picture.starts_with("shape:") ? picture : assets_.spriteFile(picture);
            const bool exists = !file.empty() && std::filesystem::is_regular_file(file);
            log_.error("sprite '" + picture + "': " +
                       (file.empty() ? std::string("not a valid sprite name")
                        : exists     ? "cannot read " + file + " (" + IMG_GetError() + ")"
                                     : "missing file " + file) +
                       "; drawn as a placeholder");
        }
        p = placeholder();
    }
    pictures_.emplace(std::move(key), p);
    return p;
}

}  // namespace sh
