#pragma once
// Rasterised pictures kept between runs, one file each in a cache folder, named by a hash of the
// picture's SVG text and the size it is drawn at: an edited picture simply misses. Any fault (a
// short, corrupt or foreign file, a folder that cannot be written) is a miss, and the picture is
// rasterised as without a cache; after the first failed write nothing more is written. A folder
// grown past 64 MiB is emptied of our files when the cache is made.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace sh {

class PictureDiskCache {
  public:
    // An empty folder keeps nothing: no file is read or written.
    explicit PictureDiskCache(std::filesystem::path folder = {});
    // $XDG_CACHE_HOME or ~/.cache, then "sparkle-house"; empty when neither is known. Inline:
    // the program asks it without loading the SDL module.
    static std::filesystem::path userFolder() {
        if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
            return std::filesystem::path(xdg) / "sparkle-house";
        if (const char* home = std::getenv("HOME"); home && *home)
            return std::filesystem::path(home) / ".cache" / "sparkle-house";
        return {};
    }

    // Both are safe on any thread. load() gives a new surface, or nullptr on a miss.
    SDL_Surface* load(std::string_view svg, int w, int h) const;
    void save(std::string_view svg, int w, int h, const SDL_Surface& s) const;
    // Why the first write failed, the first time it is asked; "" otherwise.
    std::string takeFailure();

  private:
    std::filesystem::path fileFor(std::string_view svg, int w, int h) const;
    void trimIfFull() const;
    void fail(const std::string& why) const;

    std::filesystem::path folder_;
    mutable std::atomic<bool> failed_{false};
    mutable std::mutex failureMutex_;
    mutable std::string failure_;
    bool reported_ = false;
};

}  // namespace sh
