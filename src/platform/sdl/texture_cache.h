#pragma once
// Pictures as textures of one renderer. SVG sprites are rasterised at the size they are drawn
// (rounded up to a small set of sizes, so a pulsing sprite does not rasterise every frame) and
// kept by file and size. A missing or broken file is logged once with its path and drawn as a
// magenta placeholder. "shape:NAME" pictures are the particle shapes, drawn white for tinting.

#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace sh {

class Log;
class Assets;

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, Log& log, const Assets& assets);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture drawn `w`×`h` output pixels; never null.
    SDL_Texture* get(const std::string& picture, float w, float h);
    void clear();
    size_t size() const { return textures_.size(); }
    size_t rasterised() const { return rasterised_; }

    // A drawn length rounded up to the next of the sizes kept (steps of 1/8 of an octave).
    static int bucket(float pixels);

private:
    SDL_Surface* rasterise(const std::string& picture, int w, int h);
    SDL_Texture* placeholder();

    SDL_Renderer* renderer_;
    Log& log_;
    const Assets& assets_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::unordered_set<std::string> reported_;
    SDL_Texture* placeholder_ = nullptr;
    size_t rasterised_ = 0;
};

}  // namespace sh
