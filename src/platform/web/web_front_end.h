#pragma once
// The game in the page's canvas: WebGL drawing letterboxed to the canvas (the page sizes it to
// the screen's real pixels, so it is sharp on high-DPI screens), frames on the browser's animation
// frames, sound through Web Audio, mouse and touch as one pointer, Escape and the browser's back
// gesture as the back key, settings mirrored into the browser's storage. A hidden tab pauses like
// focus loss, and so does the page's picture over a tablet held upright. When the game quits, the
// page shows its end picture.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/math.h"
#include "platform/web/page_pads.h"

namespace sh {

class Engine;
class BrowserPictures;
class GlDrawer;
class WebAudioDevice;

struct WebOptions {
    // Steps of exactly 1/60 s, as many as fit in an animation frame, as the headless run steps
    // (plays, so that a script gives the same frames in the browser as natively), for as long as
    // `beforeFrame` feeds the frames; then, and without one, real time.
    bool fixedSteps = false;
    std::string settingsFile;  // mirrored into the browser's storage when it changes; "" for none
    // Sprites the game draws from code, which no scene file names (the ad creatives): the page
    // decodes them first, so that an ad shows with its picture.
    std::vector<std::string> firstPictures;
    // Starts the game (loads the first scene) at the first frame, for a play once every picture is
    // decoded; false ends the run.
    std::function<bool()> start;
    // Before each frame until it returns false (a play feeding the game's input); then `fed`
    // runs once and the game goes on as the play left it.
    std::function<bool()> beforeFrame;
    std::function<void()> fed;
    // When the run ends: the game quit or could not start.
    std::function<void()> ended;
};

class WebFrontEnd {
  public:
    WebFrontEnd(Engine& engine, WebOptions options);
    ~WebFrontEnd();
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    bool ok() const { return context_ > 0; }
    const std::string& error() const { return error_; }

    // Hands the frames to the browser; returns at once.
    void run();
    uint64_t frames() const { return frames_; }
    // Keeps a picture of the current state for the page (its shots, read by tests) under `name`.
    std::string screenshot(const std::string& name);

    // What the page's events become; points in CSS pixels of the canvas.
    enum class FingerPhase { Down, Move, Up, Cancel };
    void finger(FingerPhase phase, long id, float cssX, float cssY);
    void mouse(int kind, float cssX, float cssY);  // 0 down, 1 move, 2 up
    void back();
    void key(Key key);
    void visibilityChanged(bool visible);
    void coverChanged(bool covered);  // the page's picture hides the game (a portrait screen)
    bool paused() const;

  private:
    void frame();
    void end();
    Vec2 toView(float cssX, float cssY) const;
    void mirrorSettings();

    Engine& engine_;
    WebOptions options_;
    std::string error_;
    intptr_t context_ = 0;
    std::unique_ptr<BrowserPictures> pictures_;
    std::unique_ptr<GlDrawer> drawer_;
    std::unique_ptr<WebAudioDevice> audio_;
    PagePads pads_;
    std::string settingsText_;
    std::string waitingFor_;  // the scene whose files the page is still downloading
    double last_ = 0;
    uint64_t frames_ = 0;
    bool started_ = false, over_ = false, feeding_ = true, held_ = false;
    bool hidden_ = false, covered_ = false;  // a hidden tab or the page's picture pauses the game
};

}  // namespace sh
