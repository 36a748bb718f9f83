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
    for (auto& [_, t] : textures_)
        if (t != placeholder_) SDL_DestroyTexture(t);
    textures_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
}

int TextureCache::bucket(float pixels) {
    const int n = std::clamp(int(std::ceil(pixels)), 1, 4096);
    if (n <= 16) return n;
    const int step = 1 << (int(std::log2(float(n))) - 3);
    return (n + step - 1) / step * step;
}

SDL_Texture* TextureCache::placeholder() {
    if (placeholder_) return placeholder_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    for (int i = 0; i < 16; ++i) {
        SDL_Rect a{i, i, 1, 1}, b{15 - i, i, 1, 1};
        SDL_FillRect(s, &a, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        SDL_FillRect(s, &b, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    return placeholder_;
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

SDL_Texture* TextureCache::get(const std::string& picture, float w, float h) {
    const int bw = bucket(w), bh = bucket(h);
    std::string key = picture;
    key += '@';
    key += std::to_string(bw);
    key += 'x';
    key += std::to_string(bh);
    if (const auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = rasterise(picture, bw, bh)) {
        t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    } else {
        if (reported_.insert(picture).second) {
            const std::string file = picture.starts_with("shape:") ? picture : assets_.spriteFile(picture);
            const bool exists = !file.empty() && std::filesystem::is_regular_file(file);
            log_.error("sprite '" + picture + "': " +
                       (file.empty() ? std::string("not a valid sprite name")
                        : exists     ? "cannot read " + file + " (" + IMG_GetError() + ")"
                                     : "missing file " + file) +
                       "; drawn as a placeholder");
        }
        t = placeholder();
    }
    textures_.emplace(std::move(key), t);
    return t;
}

}  // namespace sh
