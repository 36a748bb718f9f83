/*
 * Turns a line of text into a white texture through two maps, fonts by pixel height and finished
 * textures by height and text. A request looks for the texture first, then for its font, and
 * renders on a miss. Fonts and textures belong to the cache, so callers must not free them.
 */
#include "platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/log.h"

namespace sh {

namespace {
constexpr size_t kMaxTexts = 256;
}

TextCache::TextCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

TextCache::~TextCache() {
    for (auto& [_, e] : texts_) SDL_DestroyTexture(e.texture);
    for (auto& [_, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

std::string TextCache::fontFile() {
    if (const char* env = std::getenv("SPARKLE_FONT"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TTF_Font* TextCache::font(int pixelHeight) {
    if (const auto it = fonts_.find(pixelHeight); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile().c_str(), pixelHeight);
    if (!f && !reported_) {
        reported_ = true;
        log_.error("font " + fontFile() + " cannot be opened (" + TTF_GetError() +
                   "); text is not drawn (install fonts-dejavu-core)");
    }
    // A failed open is kept as null, so later requests at this height do not try the file again.
    fonts_[pixelHeight] = f;
    return f;
}

SDL_Texture* TextCache::get(const std::string& text, int pixelHeight, int& w, int& h) {
    pixelHeight = std::clamp(pixelHeight, 4, 512);
    // The height is digits only, so the first newline ends it: "5" at height 12 gives "12\n5".
    const std::string key = std::to_string(pixelHeight) + '\n' + text;
    if (const auto it = texts_.find(key); it != texts_.end()) {
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* f = font(pixelHeight);
    if (!f) return nullptr;
    // This destroys textures handed out earlier, so a caller may rely on one only until its next
    // get().
    if (texts_.size() >= kMaxTexts) {  // counters change; old lines are not coming back
        for (auto& [_, e] : texts_) SDL_DestroyTexture(e.texture);
        texts_.clear();
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    texts_.emplace(key, Entry{t, w, h});
    return t;
}

}  // namespace sh
