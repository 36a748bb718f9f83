#pragma once
// Text as textures of one renderer, rendered white (tinted when drawn) in the game's font at the
// pixel height it is drawn, and kept by text and height.

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace sh {

class Log;

class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a line of text, or nullptr when no font can be opened (logged once).
    SDL_Texture* get(const std::string& text, int pixelHeight, int& w, int& h);

    // The font file: DejaVu Sans of the fonts-dejavu-core package, or $SPARKLE_FONT.
    static std::string fontFile();

  private:
    struct Entry {
        SDL_Texture* texture;
        int w, h;
    };
    TTF_Font* font(int pixelHeight);

    SDL_Renderer* renderer_;
    Log& log_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> texts_;
    bool reported_ = false;
};

}  // namespace sh
