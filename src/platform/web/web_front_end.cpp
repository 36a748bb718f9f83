#include "platform/web/web_front_end.h"

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_timing.h"
#include "platform/engine/input.h"
#include "platform/engine/letterbox.h"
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
// 0 while the page is still downloading the scene's files (a room's come after the first frame).
EM_JS(int, web_scene_ready, (const char* scene),
      { return Module.sparkle.sceneReady(UTF8ToString(scene)) ? 1 : 0; });

namespace sh {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kStepBudgetMs = 12;  // fixed steps per animation frame, while they fit

// The page's back gesture comes in through here (web/page.js); there is one game per page.
WebFrontEnd* current = nullptr;

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* self = static_cast<WebFrontEnd*>(user);
    const auto phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? WebFrontEnd::FingerPhase::Down
                       : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? WebFrontEnd::FingerPhase::Move
                       : type == EMSCRIPTEN_EVENT_TOUCHEND  ? WebFrontEnd::FingerPhase::Up
                                                            : WebFrontEnd::FingerPhase::Cancel;
    // The event also lists fingers that did not change; without the isChanged test, lifting one
    // finger would lift the others too.
    for (int i = 0; i < e->numTouches; ++i)
        if (e->touches[i].isChanged)
            self->finger(phase, e->touches[i].identifier, float(e->touches[i].targetX),
                         float(e->touches[i].targetY));
    return EM_TRUE;  // no mouse events made from the touch: the touch itself drives the pointer
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    // Presses and releases count for the main button only. A move is not caused by a button, so
    // its button field is not looked at.
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const int kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? 0
                     : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? 1
                                                          : 2;
    static_cast<WebFrontEnd*>(user)->mouse(kind, float(e->targetX), float(e->targetY));
    return EM_TRUE;
}

// Escape is the back key; the arrows, the act key (Space, Enter) and any other key a switch may
// send are the game's. The browser keeps its shortcuts, function keys and lone modifiers.
EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* user) {
    auto* self = static_cast<WebFrontEnd*>(user);
    const std::string key = e->key;
    if (key == "Escape") {
        if (!e->repeat) self->back();
        return EM_TRUE;
    }
    if (e->ctrlKey || e->altKey || e->metaKey || key == "Shift" || key == "Control" ||
        key == "Alt" || key == "Meta" || (key.size() > 1 && key[0] == 'F' && std::isdigit(key[1])))
        return EM_FALSE;
    if (!e->repeat)
        self->key(key == "ArrowLeft"             ? Key::Left
                  : key == "ArrowRight"          ? Key::Right
                  : key == "ArrowUp"             ? Key::Up
                  : key == "ArrowDown"           ? Key::Down
                  : key == " " || key == "Enter" ? Key::Act
                                                 : Key::Other);
    return EM_TRUE;  // no page scrolling on the arrows or Space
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
    attrs.enableExtensionsByDefault = EM_FALSE;  // the drawer needs none; enabling all is slow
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
    // A scene whose files are still coming waits; the one before it runs on meanwhile.
    engine_.setSceneGate([this](const std::string& scene) {
        const bool ready = web_scene_ready(scene.c_str()) != 0;
        if (!ready && waitingFor_ != scene)
            engine_.log().print("scene '" + scene + "' waits for its files");
        waitingFor_ = ready ? "" : scene;
        return ready;
    });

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
    engine_.setSceneGate(nullptr);
    drawer_.reset();
    pictures_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebFrontEnd::run() {
    if (!ok()) return;
    pictures_->startDecoding(options_.fixedSteps, options_.firstPictures);
    emscripten_set_main_loop_arg([](void* self) { static_cast<WebFrontEnd*>(self)->frame(); }, this,
                                 0, EM_FALSE);
}

void WebFrontEnd::end() {
    // Guards against a second end, so the `ended` callback and the page hear of it once.
    if (over_) return;
    over_ = true;
    emscripten_cancel_main_loop();
    // The last settings go out before the page is told that the run is over.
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
    if (paused()) {
        last_ = now;
        return;
    }
    int w = 1, h = 1;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    pads_.poll(engine_.service<Input>());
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
    // The file is read back after each drawn frame, but the page is called only when the text
    // differs from what was last sent.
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
    const ScreenFrame& f = drawer_->frame();
    const int bx = f.viewX, by = f.viewY, bw = f.viewW, bh = f.viewH;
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
    return windowPointToView(cssX, cssY, float(cssW), float(cssH), w, h, engine_.screenWidth(),
                             engine_.screenHeight());
}

void WebFrontEnd::finger(FingerPhase phase, long id, float cssX, float cssY) {
    Input& input = engine_.service<Input>();
    if (phase == FingerPhase::Down)
        input.deviceFingerDown(id, toView(cssX, cssY));
    else if (phase == FingerPhase::Move)
        input.deviceFingerMoved(id, toView(cssX, cssY));
    else if (phase == FingerPhase::Up)
        input.deviceFingerUp(id, toView(cssX, cssY));
    else
        input.deviceFingerCancelled(id);
}

void WebFrontEnd::mouse(int kind, float cssX, float cssY) {
    if (paused()) return;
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
    if (!paused()) engine_.service<Input>().backPressed();
}

void WebFrontEnd::key(Key key) {
    if (!paused()) engine_.service<Input>().keyPressed(key);
}

void WebFrontEnd::visibilityChanged(bool visible) {
    hidden_ = !visible;
    engine_.service<Input>().setFocused(!hidden_ && !covered_);
}

void WebFrontEnd::coverChanged(bool covered) {
    covered_ = covered;
    engine_.service<Input>().setFocused(!hidden_ && !covered_);
}

bool WebFrontEnd::paused() const {
    return engine_.service<Input>().paused();
}

}  // namespace sh

// The browser's back gesture (web/page.js turns it into this call).
extern "C" EMSCRIPTEN_KEEPALIVE void sparkle_back() {
    // Null before the front end is built, after it is destroyed, and when it got no WebGL context;
    // the gesture then does nothing.
    if (sh::current) sh::current->back();
}

// The page's picture asking to turn the tablet is shown (1) or gone (0).
extern "C" EMSCRIPTEN_KEEPALIVE void sparkle_cover(int covered) {
    if (sh::current) sh::current->coverChanged(covered != 0);
}
