#pragma once
// Pictures as textures of one renderer. SVG sprites are rasterised at the size they are drawn
// (rounded up to a small set of sizes, so a pulsing sprite does not rasterise every frame) and
// kept by file and size. A missing or broken file is logged once with its path and drawn as a
// magenta placeholder. "shape:NAME" pictures are the particle shapes, drawn white for tinting.
// Pictures share a few large atlas textures, so a frame binds few textures and SDL can batch it.
// Given a disk cache folder, rasterised pictures are also kept there for the next run.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl/picture_disk_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace sh {

class Log;
class Assets;

// A picture: the texture holding it and where in that texture.
struct AtlasPicture {
    SDL_Texture* texture = nullptr;
    struct {
        int x = 0, y = 0, w = 0, h = 0;  // laid out as an SDL_Rect
    } rect;
};

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, Log& log, const Assets& assets,
                 std::filesystem::path diskCache = {});
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A picture drawn `w`×`h` output pixels; its texture is never null.
    AtlasPicture get(const std::string& picture, float w, float h);

    struct Wanted {
        std::string picture;
        float w, h;
    };
    // Rasterises every wanted picture that is not kept yet, several at once on worker threads, so
    // the first frame of a new scene does not wait for its pictures one after another.
    void prepare(const std::vector<Wanted>& wanted);
    // Keeps a picture made in code (benchmarks, tests) under `picture`: `rgba` holds w×h pixels,
    // row by row, as 0xRRGGBBAA. It is drawn stretched at every size, never rasterised, and
    // replaces a sprite of that name. clear() forgets it.
    void addMade(const std::string& picture, int w, int h, const std::vector<uint32_t>& rgba);
    void clear();
    // Counts clear(): a texture of a picture is not what it was once this has moved.
    uint64_t clears() const { return clears_; }
    size_t size() const { return pictures_.size(); }
    size_t rasterised() const { return rasterised_; }

  private:
    struct Page {
        SDL_Texture* texture;
        int x = 0, shelfY = 0, shelfH = 0;  // the shelf being filled
    };
    // Safe on any thread: it reads files and allocates, nothing else.
    // `cutShort` says what is wrong with a file that does not parse to its end.
    SDL_Surface* rasterise(const std::string& picture, int w, int h, std::string& cutShort) const;
    static std::string keyOf(const std::string& picture, int w, int h);
    // Keeps the rasterised picture under `key` (a placeholder, logged once, when there is none).
    AtlasPicture store(std::string key, const std::string& picture, SDL_Surface* s,
                       const std::string& error);
    AtlasPicture place(SDL_Surface* s);
    AtlasPicture placeholder();
    void reportDiskFailure();
    // Warns once per picture whose file is cut short but rasterised: it is drawn in part.
    void noteCutShort(const std::string& picture, const std::string& why);
    // Warns once per picture drawn larger than it is ever rasterised.
    void noteCapped(const std::string& picture, float w, float h);

    SDL_Renderer* renderer_;
    Log& log_;
    const Assets& assets_;
    PictureDiskCache disk_;
    std::unordered_map<std::string, AtlasPicture> pictures_;
    std::unordered_map<std::string, AtlasPicture> made_;
    std::unordered_set<std::string> reported_, capped_, cutShort_;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> own_;  // pictures too large for a page
    AtlasPicture placeholder_;
    size_t rasterised_ = 0;
    uint64_t clears_ = 0;
};

}  // namespace sh
