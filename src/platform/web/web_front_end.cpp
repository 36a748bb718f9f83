#include "platform/web/web_front_end.h"

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/web/browser_pictures.h"
#include "platform/web/gl_drawer.h"
#include "platform/web/web_audio_device.h"

EM_JS(void, web_keep_shot, (const char* name, const uint8_t* rgba, int w, int h), {
    Module.sparkle.keepShot(UTF8ToString(name), HEAPU8.subarray(rgba, rgba + w * h * 4), w, h);
});
EM_JS(void, web_save_settings, (const char* text),
      { Module.sparkle.saveSettings(UTF8ToString(text)); });
EM_JS(void, web_frame_drawn, (const char* scene, int steps, double stepMs, double drawMs),
      { Module.sparkle.frameDrawn(UTF8ToString(scene), steps, stepMs, drawMs); });
EM_JS(void, web_ended, (int quit), { Module.sparkle.ended(quit != 0); });

namespace sh {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kFramePeriod = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;  // a stall (a slow tab) is not game time
constexpr double kStepBudgetMs = 12;   // fixed steps per animation frame, while they fit

// The page's back gesture comes in through here (web/page.js); there is one game per page.
WebFrontEnd* current = nullptr;

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* self = static_cast<WebFrontEnd*>(user);
    const auto phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? WebFrontEnd::FingerPhase::Down
                       : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? WebFrontEnd::FingerPhase::Move
                       : type == EMSCRIPTEN_EVENT_TOUCHEND  ? WebFrontEnd::FingerPhase::Up
                                                            : WebFrontEnd::FingerPhase::Cancel;
    for (int i = 0; i < e->numTouches; ++i)
        if (e->touches[i].isChanged)
            self->finger(phase, e->touches[i].identifier, float(e->touches[i].targetX),
                         float(e->touches[i].targetY));
    return EM_TRUE;  // no mouse events made from the touch: the touch itself drives the pointer
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const int kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? 0
                     : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? 1
                                                          : 2;
    static_cast<WebFrontEnd*>(user)->mouse(kind, float(e->targetX), float(e->targetY));
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* user) {
    if (std::strcmp(e->key, "Escape") != 0) return EM_FALSE;
    if (!e->repeat) static_cast<WebFrontEnd*>(user)->back();
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    static_cast<WebFrontEnd*>(user)->visibilityChanged(!e->hidden);
    return EM_FALSE;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

WebFrontEnd::WebFrontEnd(Engine& engine, WebOptions options)
    : engine_(engine), options_(std::move(options)) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_TRUE;
    context_ = emscripten_webgl_create_context(kCanvas, &attrs);
    if (context_ <= 0) {
        error_ = "this browser gives no WebGL";
        return;
    }
    emscripten_webgl_make_context_current(context_);
    pictures_ = std::make_unique<BrowserPictures>(engine_.log(), engine_.service<Assets>());
    drawer_ = std::make_unique<GlDrawer>(engine_, *pictures_);
    audio_ = std::make_unique<WebAudioDevice>(engine_.service<Assets>().soundsDir());
    engine_.service<AudioSystem>().attachDevice(audio_.get());

    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    if (!options_.settingsFile.empty()) settingsText_ = fileText(options_.settingsFile);
    current = this;
}

WebFrontEnd::~WebFrontEnd() {
    current = nullptr;
    emscripten_html5_remove_all_event_listeners();
    if (audio_) engine_.service<AudioSystem>().attachDevice(nullptr);
    drawer_.reset();
    pictures_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebFrontEnd::run() {
    if (!ok()) return;
    pictures_->startDecoding(options_.fixedSteps);
    emscripten_set_main_loop_arg([](void* self) { static_cast<WebFrontEnd*>(self)->frame(); }, this,
                                 0, EM_FALSE);
}

void WebFrontEnd::end() {
    if (over_) return;
    over_ = true;
    emscripten_cancel_main_loop();
    mirrorSettings();
    if (audio_) audio_->setPaused(true);
    if (options_.ended) options_.ended();
    web_ended(engine_.quitRequested() ? 1 : 0);
}

void WebFrontEnd::frame() {
    if (!started_) {
        // A play waits for every picture: its screenshots must not depend on how fast the page
        // decodes. The game itself starts at once; its frames wait for what they show.
        if (options_.fixedSteps && !pictures_->ready()) return;
        started_ = true;
        if (options_.start && !options_.start()) return end();
        last_ = emscripten_get_now();
    }
    const double now = emscripten_get_now();
    if (paused_) {
        last_ = now;
        return;
    }
    int w = 1, h = 1;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    int steps = 0;
    // While a frame waits for its pictures the game waits too: nothing moves unseen.
    while (!held_) {
        if (engine_.quitRequested()) return end();
        if (feeding_ && options_.beforeFrame && !options_.beforeFrame()) {
            feeding_ = false;
            options_.fixedSteps = false;
            if (options_.fed) options_.fed();
        }
        engine_.step(options_.fixedSteps ? kFramePeriod
                                         : std::min((now - last_) / 1000.0, kLongestFrame));
        ++frames_;
        ++steps;
        if (!options_.fixedSteps || emscripten_get_now() - now >= kStepBudgetMs ||
            engine_.quitRequested())
            break;
    }
    last_ = now;
    const double stepped = emscripten_get_now();
    held_ = !drawer_->draw(w, h);
    if (held_) return;
    mirrorSettings();
    // The work of this frame, for the page's figures: its steps and its drawing.
    web_frame_drawn(engine_.activeSceneName().c_str(), steps, stepped - now,
                    emscripten_get_now() - stepped);
}

void WebFrontEnd::mirrorSettings() {
    if (options_.settingsFile.empty()) return;
    std::string text = fileText(options_.settingsFile);
    if (text == settingsText_) return;
    settingsText_ = std::move(text);
    web_save_settings(settingsText_.c_str());
}

std::string WebFrontEnd::screenshot(const std::string& name) {
    if (!ok()) return "no WebGL";
    int w = 1, h = 1;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    // The state has not changed since the last frame was drawn: drawing it again gives that frame.
    if (!drawer_->draw(w, h)) return "its pictures are still being decoded";
    const Letterbox& box = drawer_->letterbox();
    const int bx = int(std::lround(box.x)), by = int(std::lround(box.y));
    const int bw = int(std::lround(box.width)), bh = int(std::lround(box.height));
    std::vector<uint8_t> rgba(size_t(bw) * size_t(bh) * 4);
    glReadPixels(bx, h - by - bh, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    web_keep_shot(name.c_str(), rgba.data(), bw, bh);
    return "";
}

Vec2 WebFrontEnd::toView(float cssX, float cssY) const {
    double cssW = 1, cssH = 1;
    int w = 1, h = 1;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    const Letterbox box = Letterbox::fit(w, h, engine_.screenWidth(), engine_.screenHeight());
    Vec2 v;
    box.toView(cssX * float(w) / float(std::max(cssW, 1.0)),
               cssY * float(h) / float(std::max(cssH, 1.0)), engine_.screenHeight(), v.x, v.y);
    return v;
}

void WebFrontEnd::finger(FingerPhase phase, long id, float cssX, float cssY) {
    if (paused_) return;
    Input& input = engine_.service<Input>();
    if (phase == FingerPhase::Down) {
        if (fingers_.contains(id)) return;
        int f = 0;  // the lowest id not in use, as phones number fingers
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const auto& p) { return p.second == f; }))
            ++f;
        fingers_[id] = f;
        input.touchBegan(f, toView(cssX, cssY));
        return;
    }
    const auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    if (phase == FingerPhase::Move) return input.touchMoved(it->second, toView(cssX, cssY));
    if (phase == FingerPhase::Up)
        input.touchEnded(it->second, toView(cssX, cssY));
    else
        input.touchCancelled(it->second);
    fingers_.erase(it);
}

void WebFrontEnd::mouse(int kind, float cssX, float cssY) {
    if (paused_) return;
    Input& input = engine_.service<Input>();
    const Vec2 at = toView(cssX, cssY);
    if (kind == 0)
        input.pointerPressed(at);
    else if (kind == 1)
        input.pointerMoved(at);
    else
        input.pointerReleased(at);
}

void WebFrontEnd::back() {
    if (!paused_) engine_.service<Input>().backPressed();
}

void WebFrontEnd::visibilityChanged(bool visible) {
    hidden_ = !visible;
    updatePause();
}

void WebFrontEnd::coverChanged(bool covered) {
    covered_ = covered;
    updatePause();
}

void WebFrontEnd::updatePause() {
    if (paused_ == (hidden_ || covered_)) return;
    paused_ = hidden_ || covered_;
    if (paused_) {
        engine_.service<Input>().focusLost();
        fingers_.clear();
    }
    engine_.service<AudioSystem>().setPaused(paused_);
}

}  // namespace sh

// The browser's back gesture (web/page.js turns it into this call).
extern "C" EMSCRIPTEN_KEEPALIVE void sparkle_back() {
    if (sh::current) sh::current->back();
}

// The page's picture asking to turn the tablet is shown (1) or gone (0).
extern "C" EMSCRIPTEN_KEEPALIVE void sparkle_cover(int covered) {
    if (sh::current) sh::current->coverChanged(covered != 0);
}
