#include "platform/sdl/picture_disk_cache.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace sh {

namespace {

constexpr std::array<char, 8> kMagic = {'S', 'H', 'P', 'I', 'C', '1', '\n', '\0'};
constexpr int kLargest = 16384;  // a side above this is no file of ours
// Each window size and each edited picture adds files; past this the folder starts afresh.
constexpr uintmax_t kMostBytes = uintmax_t(64) << 20;

struct Header {
    std::array<char, 8> magic;
    uint32_t w, h, format;
};

uint64_t fnv1a(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) h = (h ^ uint8_t(c)) * 0x100000001b3ull;
    return h;
}

}  // namespace

PictureDiskCache::PictureDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (!folder_.empty()) trimIfFull();
}

// Only our own files go, and only when they add up past the limit: the pictures in use are
// written again by the frames that draw them.
void PictureDiskCache::trimIfFull() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> ours;
    uintmax_t bytes = 0;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const auto ext = p.extension();
        if ((ext != ".pic" && ext != ".part") || !it->is_regular_file(ec)) continue;
        ours.push_back(p);
        if (const uintmax_t size = it->file_size(ec); !ec) bytes += size;
    }
    if (bytes <= kMostBytes) return;
    for (const fs::path& p : ours) fs::remove(p, ec);
}

// Only digits and hex in the name: nothing from outside chooses where the file is.
std::filesystem::path PictureDiskCache::fileFor(std::string_view svg, int w, int h) const {
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d.pic", (unsigned long long)fnv1a(svg),
                  svg.size(), w, h);
    return folder_ / name;
}

SDL_Surface* PictureDiskCache::load(std::string_view svg, int w, int h) const {
    if (folder_.empty()) return nullptr;
    const std::filesystem::path file = fileFor(svg, w, h);
    std::ifstream in(file, std::ios::binary);
    Header head{};
    if (!in.read(reinterpret_cast<char*>(&head), sizeof head) || head.magic != kMagic ||
        head.w < 1 || head.h < 1 || head.w > kLargest || head.h > kLargest ||
        SDL_BYTESPERPIXEL(head.format) != 4)
        return nullptr;
    // Checked before the surface is made, so a damaged header cannot ask for a huge one.
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != sizeof head + uint64_t(head.w) * head.h * 4)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(head.w), int(head.h), 32, head.format);
    if (!s) return nullptr;
    const size_t row = size_t(head.w) * 4;
    for (int y = 0; y < s->h; ++y)
        in.read(static_cast<char*>(s->pixels) + size_t(y) * size_t(s->pitch), std::streamsize(row));
    if (!in) {  // shortened while it was read
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void PictureDiskCache::save(std::string_view svg, int w, int h, const SDL_Surface& s) const {
    if (folder_.empty() || failed_ || s.format->BytesPerPixel != 4) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = fileFor(svg, w, h);
    // Written aside and renamed: a reader sees the whole file or none.
    std::filesystem::path part = file;
    part += "." + std::to_string(getpid()) + "-" +
            std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const Header head{kMagic, uint32_t(s.w), uint32_t(s.h), s.format->format};
        out.write(reinterpret_cast<const char*>(&head), sizeof head);
        for (int y = 0; y < s.h; ++y)
            out.write(static_cast<const char*>(s.pixels) + size_t(y) * size_t(s.pitch),
                      std::streamsize(size_t(s.w) * 4));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(part, ec);
            fail("cannot write " + part.string());
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        fail("cannot write " + file.string());
    }
}

void PictureDiskCache::fail(const std::string& why) const {
    const std::lock_guard lock(failureMutex_);
    if (failed_) return;
    failure_ = why;
    failed_ = true;
}

std::string PictureDiskCache::takeFailure() {
    const std::lock_guard lock(failureMutex_);
    if (reported_ || !failed_) return "";
    reported_ = true;
    return failure_;
}

}  // namespace sh
