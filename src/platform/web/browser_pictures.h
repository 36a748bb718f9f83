#pragma once
// Pictures and text as WebGL textures, rasterised by the browser itself: an SVG sprite is the
// page's decoded image of its file drawn into a canvas at the size it is drawn (rounded up to the
// sizes kept, see raster_size.h), a line of text is drawn with the canvas's font. Kept by name and
// size. A sprite without a picture is logged once with its path and drawn as a magenta
// placeholder, as in the window; one the page is still decoding is neither: the drawer waits.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace sh {

class Log;
class Assets;

struct WebTexture {
    unsigned id = 0;  // GL texture name
    int w = 0, h = 0;
};

class BrowserPictures {
  public:
    BrowserPictures(Log& log, const Assets& assets);
    ~BrowserPictures();
    BrowserPictures(const BrowserPictures&) = delete;
    BrowserPictures& operator=(const BrowserPictures&) = delete;

    // Hands the page the particle shapes and every sprite file to decode: in the background, the
    // `first` sprites (drawn by code, which no scene file names: the ad creatives) and then the
    // scenes' pictures in the order of the scene list, or all at once; ready() once it has
    // decoded them all.
    void startDecoding(bool allAtOnce, const std::vector<std::string>& first);
    bool ready();
    // Whether the picture of a sprite name is still being decoded (it is then decoded next).
    bool decoding(const std::string& name);

    // A picture drawn `w`×`h` output pixels; its texture is never 0.
    WebTexture picture(const std::string& name, float w, float h);
    // A line of text, white, `pixelHeight` high; id 0 when nothing can be drawn.
    WebTexture text(const std::string& text, int pixelHeight);
    // One white pixel, for filled boxes.
    WebTexture white();

  private:
    WebTexture placeholder();
    std::string file(const std::string& name) const;

    Log& log_;
    const Assets& assets_;
    std::unordered_map<std::string, WebTexture> pictures_;
    std::unordered_map<std::string, WebTexture> texts_;
    std::unordered_set<std::string> reported_;
    WebTexture placeholder_, white_;
    bool allDecoded_ = false;
};

}  // namespace sh
