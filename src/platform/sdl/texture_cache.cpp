/*
 * Turns picture names and sizes into places in atlas textures. get() answers from the pictures
 * made in code, then from those already kept, and otherwise runs rasterise(), which takes the
 * pixels from the disk cache or renders the SVG, and store(), which uploads them through place().
 * prepare() does the same for a list, with rasterise() on several threads and store() on the
 * calling one. Failures end as a shared placeholder kept under the same key, so they are not tried
 * again until clear().
 */
#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/engine/assets.h"
#include "platform/engine/log.h"
#include "platform/engine/particle_shapes.h"
#include "platform/engine/raster_size.h"
#include "platform/engine/regular_file.h"
#include "platform/engine/svg_check.h"

namespace sh {

namespace {

// A page is 1024x1024 pixels of 4 bytes, 4 MiB.
constexpr int kPageSize = 1024;
constexpr int kPadding = 2;

}  // namespace

// The renderer, log and assets are borrowed and must outlive the cache; the destructor still
// destroys textures of that renderer.
TextureCache::TextureCache(SDL_Renderer* renderer, Log& log, const Assets& assets,
                           std::filesystem::path diskCache)
    : renderer_(renderer), log_(log), assets_(assets), disk_(std::move(diskCache)) {}

TextureCache::~TextureCache() {
    clear();
}

void TextureCache::clear() {
    // AtlasPicture values handed out earlier point at destroyed textures from here on, and a moved
    // count is how their holders can tell. The sets of names already logged stay, so clearing does
    // not repeat warnings.
    ++clears_;
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
    pages_.clear();
    own_.clear();
    pictures_.clear();
    made_.clear();
    placeholder_ = {};
}

void TextureCache::addMade(const std::string& picture, int w, int h,
                           const std::vector<uint32_t>& rgba) {
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h)) {
        log_.error("picture '" + picture + "' made in code has fewer pixels than its size");
        return;
    }
    // The surface borrows the pixels of `rgba` without copying, so it must be freed before the
    // caller's vector goes; place() works on a converted copy.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba.data()), w, h,
                                                        32, w * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return;
    const AtlasPicture p = place(s);
    SDL_FreeSurface(s);
    if (p.texture) made_[picture] = p;
}

AtlasPicture TextureCache::placeholder() {
    // Made on first need and then shared by the failed pictures until clear() destroys its
    // texture.
    if (placeholder_.texture) return placeholder_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    // Two white diagonals cross the magenta square.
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
    // The pages are ARGB8888, so the pixels must be too before they can be uploaded. `src` stays
    // the caller's to free.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return {};
    const int w = s->w + 2 * kPadding, h = s->h + 2 * kPadding;
    AtlasPicture out;
    // The border counts towards the limit: a side of 508 makes 512 and still goes in a page, 509
    // makes 513 and gets a texture of its own.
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
    // Only the newest page is filled; gaps left in earlier ones are not revisited.
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    // At x = 900 a picture 204 wide with its border would end at 1104, so it starts a new shelf
    // below the tallest picture of this one. This comes before the height check, which needs the
    // new shelf's top.
    if (page && page->x + w > kPageSize) {  // next shelf
        page->shelfY += page->shelfH;
        page->x = 0;
        page->shelfH = 0;
    }
    if (!page || page->shelfY + h > kPageSize) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        if (!t) {
            SDL_FreeSurface(s);
            return {};
        }
        // Cleared a band at a time: a whole page of zeros would be 4 MB more at the peak.
        constexpr int kBand = 64;
        // A new texture's contents are undefined, and the borders are never written later, so they
        // must be zeroed now. One band takes 256 KiB, and 16 of them fill the page exactly.
        const std::vector<uint32_t> clear(size_t(kPageSize) * kBand, 0);
        for (int y = 0; y < kPageSize; y += kBand) {
            const SDL_Rect band{0, y, kPageSize, kBand};
            SDL_UpdateTexture(t, &band, clear.data(), kPageSize * 4);
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        pages_.push_back({t});
        // Taken after the push, which may move the pages in memory.
        page = &pages_.back();
    }
    out.texture = page->texture;
    // A 100x50 picture first in a page gets the rect 2,2,100,50; the shelf then continues at x =
    // 104 and is 54 high.
    out.rect = {page->x + kPadding, page->shelfY + kPadding, s->w, s->h};
    const SDL_Rect r{out.rect.x, out.rect.y, out.rect.w, out.rect.h};
    SDL_UpdateTexture(page->texture, &r, s->pixels, s->pitch);
    page->x += w;
    page->shelfH = std::max(page->shelfH, h);
    SDL_FreeSurface(s);
    return out;
}

// The caller owns the surface returned. On nullptr the reason is in SDL's error text, which is
// kept per thread and must be read on the thread that called this.
SDL_Surface* TextureCache::rasterise(const std::string& picture, int w, int h,
                                     std::string& cutShort) const {
    std::string svg;
    const bool shape = picture.starts_with("shape:");
    if (shape) {
        const char* text = particleShapeSvg(picture.substr(6).c_str());
        if (!text) return nullptr;
        svg = text;
    } else {
        const std::string file = assets_.spriteFile(picture);
        if (file.empty() || !std::filesystem::is_regular_file(file)) return nullptr;
        if (std::string why; !readRegularFile(file, kMaxPictureFile, svg, why)) {
            // Puts the reader's reason where the callers' IMG_GetError() finds it.
            SDL_SetError("it %s", why.c_str());
            return nullptr;
        }
    }
    // Checked ahead of the disk cache, so a file cut short is reported even when its picture comes
    // from an earlier run.
    if (!shape) cutShort = svgEndProblem(svg);
    if (SDL_Surface* kept = disk_.load(svg, w, h)) return kept;
    // The stream reads straight from `svg`, which must stay unchanged until it is closed. The
    // loader leaves the closing to us.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (s) disk_.save(svg, w, h, *s);
    return s;
}

std::string TextureCache::keyOf(const std::string& picture, int w, int h) {
    std::string key = picture;
    key += '@';
    key += std::to_string(w);
    key += 'x';
    key += std::to_string(h);
    return key;
}

AtlasPicture TextureCache::get(const std::string& picture, float w, float h) {
    if (!made_.empty())
        if (const auto it = made_.find(picture); it != made_.end()) return it->second;
    // The key uses the rounded sizes, so sizes that round alike share one entry.
    const int bw = rasterSize(w), bh = rasterSize(h);
    noteCapped(picture, w, h);
    std::string key = keyOf(picture, bw, bh);
    if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    std::string cutShort;
    SDL_Surface* surface = rasterise(picture, bw, bh, cutShort);
    if (surface) noteCutShort(picture, cutShort);
    return store(std::move(key), picture, surface, surface ? "" : IMG_GetError());
}

void TextureCache::prepare(const std::vector<Wanted>& wanted) {
    struct Job {
        std::string key, picture;
        int w, h;
        SDL_Surface* surface = nullptr;
        std::string error;  // the loader's reason, which lives on the thread that failed
        std::string cutShort;
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> queued;
    for (const Wanted& want : wanted) {
        const int bw = rasterSize(want.w), bh = rasterSize(want.h);
        if (made_.contains(want.picture)) continue;
        noteCapped(want.picture, want.w, want.h);
        std::string key = keyOf(want.picture, bw, bh);
        // Inserting into `queued` drops repeats within the list, so no two workers rasterise the
        // same key.
        if (pictures_.contains(key) || !queued.insert(key).second) continue;
        jobs.push_back({std::move(key), want.picture, bw, bh});
    }
    if (jobs.empty()) return;
    // The core count may be reported as 0, hence the 1. Three jobs on 16 cores give three workers:
    // this thread and two more.
    const size_t workers =
        std::min<size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // Each index is handed out once, so a worker has its job to itself and needs no lock;
        // `jobs` must not grow while they run.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i].surface = rasterise(jobs[i].picture, jobs[i].w, jobs[i].h, jobs[i].cutShort);
            if (!jobs[i].surface) jobs[i].error = IMG_GetError();
        }
    };
    std::vector<std::thread> threads;
    for (size_t t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    // Textures and the log belong to this thread: the results are kept here, in order.
    for (Job& job : jobs) {
        if (job.surface) noteCutShort(job.picture, job.cutShort);
        store(std::move(job.key), job.picture, job.surface, job.error);
    }
}

AtlasPicture TextureCache::store(std::string key, const std::string& picture, SDL_Surface* s,
                                 const std::string& error) {
    // Disk writes may have failed on a worker; the warning waits until here, on the thread that
    // owns the log.
    reportDiskFailure();
    // Counts pictures taken from the disk cache and failed ones too.
    ++rasterised_;
    AtlasPicture p;
    if (s) {
        p = place(s);
        SDL_FreeSurface(s);
    }
    if (!p.texture) {
        // Keyed by name without size, so a broken sprite drawn at many sizes is logged once.
        if (reported_.insert(picture).second) {
            const std::string file =
                picture.starts_with("shape:") ? picture : assets_.spriteFile(picture);
            const bool exists = !file.empty() && std::filesystem::is_regular_file(file);
            log_.error("sprite '" + picture + "': " +
                       (file.empty() ? std::string("not a valid sprite name")
                        : exists     ? "cannot read " + file + " (" + error + ")"
                                     : "missing file " + file) +
                       "; drawn as a placeholder");
        }
        p = placeholder();
    }
    pictures_.emplace(std::move(key), p);
    return p;
}

void TextureCache::noteCapped(const std::string& picture, float w, float h) {
    if (w <= float(kMaxRasterSize) && h <= float(kMaxRasterSize)) return;
    if (capped_.insert(picture).second)
        log_.warn("sprite '" + picture + "' is drawn " + std::to_string(std::lround(w)) + "x" +
                  std::to_string(std::lround(h)) + " px: rasterised at most " +
                  std::to_string(kMaxRasterSize) + " px a side and stretched");
}

void TextureCache::noteCutShort(const std::string& picture, const std::string& why) {
    if (!why.empty() && cutShort_.insert(picture).second)
        log_.warn("sprite '" + picture + "': " + assets_.spriteFile(picture) + " " + why +
                  "; drawn as far as it goes");
}

void TextureCache::reportDiskFailure() {
    // takeFailure() gives its text a single time, so this can be called for every picture.
    if (const std::string why = disk_.takeFailure(); !why.empty())
        log_.warn("picture cache: " + why + "; pictures are not kept for the next run");
}

}  // namespace sh
