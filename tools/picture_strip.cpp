// Joins screenshots into one small picture for the README: each input is scaled to the same width
// and laid out in rows on the game's outline colour.
//
//   picture-strip OUT.png COLUMNS WIDTH IN.png...

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Every input is loaded and scaled before the canvas is made, because its size depends on how many
// pictures there are and on the height of the first. They are then blitted in argument order, left
// to right and top to bottom, and the result is saved. An unreadable input stops the run before
// anything is written. Bad arguments exit with 2, later failures with 1.
constexpr int kGap = 8;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns null on any failure; the caller tests for that.
Surface loadScaled(const char* path, int width) {
    Surface loaded(IMG_Load(path), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    // The stretch below needs both surfaces in the same 32-bit format, whatever the file held.
    Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                 SDL_FreeSurface);
    if (!argb) return {nullptr, SDL_FreeSurface};
    // Keeps the proportions, rounding down: 1920x1080 at width 500 gives 281.
    const int height = argb->h * width / argb->w;
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                   SDL_FreeSurface);
    if (!scaled || SDL_SoftStretchLinear(argb.get(), nullptr, scaled.get(), nullptr) != 0)
        return {nullptr, SDL_FreeSurface};
    return scaled;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: picture-strip OUT.png COLUMNS WIDTH IN.png...\n");
        return 2;
    }
    const int columns = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]);
    // Text that is not a number comes out of atoi as 0 and is refused here too.
    if (columns < 1 || width < 16 || width > 4096) {
        std::fprintf(stderr, "picture-strip: COLUMNS must be 1 or more and WIDTH 16 to 4096\n");
        return 2;
    }
    std::vector<Surface> pictures;
    for (int i = 4; i < argc; ++i) {
        pictures.push_back(loadScaled(argv[i], width));
        if (!pictures.back()) {
            std::fprintf(stderr, "picture-strip: cannot read %s: %s\n", argv[i], IMG_GetError());
            return 1;
        }
    }
    const int count = static_cast<int>(pictures.size());
    const int cols = count < columns ? count : columns;
    // Rounds up: 5 pictures in 3 columns take 2 rows.
    const int rows = (count + cols - 1) / cols;
    // The first picture sets the row height for all, so the inputs should share its proportions.
    const int cell = pictures.front()->h;
    // A single picture is only scaled; several get a frame of gaps between them.
    const int gap = count > 1 ? kGap : 0;
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, cols * width + (cols + 1) * gap,
                                               rows * cell + (rows + 1) * gap, 32,
                                               SDL_PIXELFORMAT_ARGB8888),
                SDL_FreeSurface);
    if (!out) return 1;
    SDL_FillRect(out.get(), nullptr, SDL_MapRGB(out->format, 0x3b, 0x2f, 0x5c));
    for (int i = 0; i < count; ++i) {
        // With width 320, cell 180, gap 8 and 3 columns, picture 4 lands at 336, 196. The blit
        // takes only the position from this rectangle.
        SDL_Rect at{gap + (i % cols) * (width + gap), gap + (i / cols) * (cell + gap), 0, 0};
        SDL_BlitSurface(pictures[i].get(), nullptr, out.get(), &at);
    }
    if (IMG_SavePNG(out.get(), argv[1]) != 0) {
        std::fprintf(stderr, "picture-strip: cannot write %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return 0;
}
