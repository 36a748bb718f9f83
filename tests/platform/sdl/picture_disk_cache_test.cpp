/*
 * Saves small pictures through PictureDiskCache in scratch folders and loads them back, then tries
 * damaged files, unusable folders, an overgrown folder and the choice of the user's folder. A
 * picture is found by its SVG text together with its size, so the tests vary one or the other to
 * get a miss. Trimming happens when a cache is constructed over a folder, and a failure is kept
 * until takeFailure() collects it. Surfaces from load() are freed by the caller.
 */
#include "platform/sdl/picture_disk_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "scratch_dir.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

// Serves only as a key here: the pixels come from picture(), not from drawing this text.
constexpr std::string_view kSvg = "<svg width='3' height='2'/>";

// 3×2 pixels, each a different colour.
SDL_Surface* picture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // The factor runs from 1 to 6, so no byte exceeds 4 × 6 = 24 and nothing carries over into its
    // neighbour. The pitch is in bytes and may include padding, so rows are stepped by pitch / 4
    // and not by the width.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = 0x01020304u * (1 + x + 3 * y);
    return s;
}

// Leaves out any padding at the end of a row, so surfaces with different pitches can be compared.
std::vector<uint32_t> pixels(const SDL_Surface* s) {
    std::vector<uint32_t> out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            out.push_back(static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x]);
    return out;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
    return out;
}

TEST(PictureDiskCache, KeepsAPictureBySvgTextAndSize) {
    ScratchDir dir;
    // Neither of the two lower folders exists yet; save() has to make both.
    const fs::path folder = dir.path() / "cache" / "sparkle-house";
    SDL_Surface* original = picture();
    PictureDiskCache(folder).save(kSvg, 3, 2, *original);

    PictureDiskCache next(folder);  // as in the next run
    SDL_Surface* kept = next.load(kSvg, 3, 2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->w, 3);
    EXPECT_EQ(kept->h, 2);
    EXPECT_EQ(kept->format->format, original->format->format);
    EXPECT_EQ(pixels(kept), pixels(original));
    // The text counts as written: one added space makes another key, although the drawing would be
    // the same.
    EXPECT_EQ(next.load("<svg width='3' height='2' />", 3, 2), nullptr) << "an edited picture";
    EXPECT_EQ(next.load(kSvg, 4, 2), nullptr) << "another size";
    const auto files = filesIn(folder);
    ASSERT_EQ(files.size(), 1u) << "nothing half written is left";
    EXPECT_EQ(files[0].extension(), ".pic");
    EXPECT_EQ(next.takeFailure(), "");
    SDL_FreeSurface(kept);
    SDL_FreeSurface(original);
}

TEST(PictureDiskCache, ADamagedFileIsAMissAndIsWrittenAgain) {
    ScratchDir dir;
    SDL_Surface* original = picture();
    // The offsets point into the file's header. The width starts at byte 8 with its low byte
    // first, so 0x7f in byte 11 makes it more than two thousand million; the pixel format starts
    // at byte 16.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& f) { f.resize(10); },                  // shorter than its header
        [](std::string& f) { f.pop_back(); },                  // a pixel short
        [](std::string& f) { f += 'x'; },                      // longer than it says
        [](std::string& f) { f[0] = 'X'; },                    // not ours
        [](std::string& f) { f[8] = 0, f[9] = 0; },            // no width
        [](std::string& f) { f[11] = '\x7f'; },                // absurd width
        [](std::string& f) { f[16] = 3, f[17] = f[18] = 0; },  // not a pixel format
        [](std::string& f) { f.clear(); },
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        PictureDiskCache cache(dir.path());
        cache.save(kSvg, 3, 2, *original);
        // at(0) throws if save() left no file, where [0] would be undefined. Later rounds save
        // under the same key, so the folder keeps a single file.
        const fs::path file = filesIn(dir.path()).at(0);
        std::string bytes;
        {
            // The inner block closes the reading stream before the file is written again.
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        damages[i](bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(cache.load(kSvg, 3, 2), nullptr) << "damage " << i;
        // Saving has to replace the damaged file; skipping it because the name exists would make
        // this picture a miss for good.
        cache.save(kSvg, 3, 2, *original);
        SDL_Surface* again = cache.load(kSvg, 3, 2);
        ASSERT_NE(again, nullptr) << "damage " << i;
        EXPECT_EQ(pixels(again), pixels(original));
        SDL_FreeSurface(again);
        // Damage counts as a plain miss and is not reported as a failure.
        EXPECT_EQ(cache.takeFailure(), "");
    }
    SDL_FreeSurface(original);
}

TEST(PictureDiskCache, AFolderThatCannotBeMadeFailsOnceAndKeepsNothing) {
    ScratchDir dir;
    std::ofstream(dir / "file") << "in the way";  // even root cannot make a folder under a file
    const fs::path folder = dir.path() / "file" / "sparkle-house";
    SDL_Surface* original = picture();
    PictureDiskCache cache(folder);
    cache.save(kSvg, 3, 2, *original);
    const std::string why = cache.takeFailure();
    EXPECT_NE(why.find(folder.string()), std::string::npos) << why;
    // Another size is another key, so this is a new attempt. The first message was already taken,
    // so an empty answer means that nothing was recorded again.
    cache.save(kSvg, 4, 2, *original);
    EXPECT_EQ(cache.takeFailure(), "") << "one report at most";
    EXPECT_EQ(cache.load(kSvg, 3, 2), nullptr);

    // A cache without a folder accepts the same calls, keeps nothing and reports no failure.
    PictureDiskCache none;
    none.save(kSvg, 3, 2, *original);
    EXPECT_EQ(none.load(kSvg, 3, 2), nullptr);
    EXPECT_EQ(none.takeFailure(), "");
    SDL_FreeSurface(original);
}

TEST(PictureDiskCache, AFolderGrownPastItsLimitStartsAfreshLeavingOtherFilesAlone) {
    ScratchDir dir;
    const fs::path folder = dir.path() / "sparkle-house";
    SDL_Surface* original = picture();
    PictureDiskCache(folder).save(kSvg, 3, 2, *original);
    std::ofstream(folder / "notes.txt") << "not ours";
    // A new cache is made here because the limit is applied on construction; the one above was
    // made before there was any file.
    SDL_Surface* kept = PictureDiskCache(folder).load(kSvg, 3, 2);
    EXPECT_NE(kept, nullptr) << "under the limit nothing goes";
    SDL_FreeSurface(kept);

    // The name has the form and the .pic ending of the cache's own files, so it counts towards the
    // limit and may be deleted, unlike notes.txt.
    const fs::path old = folder / "0000000000000000-1-9000x9000.pic";
    std::ofstream(old).close();
    fs::resize_file(old, uintmax_t(65) << 20);  // sparse: no real disk used
    PictureDiskCache trimmed(folder);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(trimmed.load(kSvg, 3, 2), nullptr) << "every picture of ours goes";
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    SDL_FreeSurface(original);
}

TEST(PictureDiskCache, UserFolderFollowsXdgThenHome) {
    // Copies the value, since the pointer from getenv may not survive the setenv calls below, and
    // tells an unset variable from an empty one.
    const auto keep = [](const char* name) {
        const char* v = getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = keep("XDG_CACHE_HOME"), home = keep("HOME");
    setenv("XDG_CACHE_HOME", "/x/cache", 1);
    setenv("HOME", "/h", 1);
    EXPECT_EQ(PictureDiskCache::userFolder(), fs::path("/x/cache/sparkle-house"));
    // An empty variable is treated like an unset one, so the choice falls to .cache under HOME.
    setenv("XDG_CACHE_HOME", "", 1);
    EXPECT_EQ(PictureDiskCache::userFolder(), fs::path("/h/.cache/sparkle-house"));
    // XDG_CACHE_HOME is still empty, so no place is left and the answer is an empty path.
    unsetenv("HOME");
    EXPECT_EQ(PictureDiskCache::userFolder(), fs::path());
    // Other tests in this process share the environment, so both variables go back to what they
    // were, including being unset.
    for (const auto& [name, value] : {std::pair{"XDG_CACHE_HOME", xdg}, std::pair{"HOME", home}})
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

}  // namespace
}  // namespace sh
