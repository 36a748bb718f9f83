#include "platform/sdl/window_front_end.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/engine/audio_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_timing.h"
#include "platform/engine/input.h"
#include "platform/engine/letterbox.h"
#include "platform/engine/log.h"
#include "platform/engine/regular_file.h"
#include "platform/sdl/background_mixer.h"
#include "platform/sdl/frame_drawer.h"
#include "platform/sdl/graphics_device.h"
#include "platform/sdl/mixer_device.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/screenshot_paths.h"
#include "platform/sdl/window_size.h"

namespace sh {

namespace {
// The arrows, the act key (Space, Enter) and any other key a switch may send; nothing for
// a modifier alone or a shortcut with Ctrl, Alt or the system key.
std::optional<Key> playKey(SDL_Keycode key, Uint16 mod) {
    if ((key >= SDLK_LCTRL && key <= SDLK_RGUI) || (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return std::nullopt;
    switch (key) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Act;
        default:
            return Key::Other;
    }
}
}  // namespace

WindowFrontEnd::WindowFrontEnd(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)) {
    // One pointer stream: SDL must not make mouse events from touches or touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // GL without a graphics device is a CPU rasteriser that costs more than SDL's own; SDL would
    // also load GL just to ask that before showing a software frame. SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose.
    if (!hasGraphicsDevice()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return;
    }
    pads_ = std::make_unique<PadInput>();
    // Without a display SDL falls back to drivers that show nothing; a window nobody sees is a
    // fault unless those drivers were asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error_ = "no display found (DISPLAY is unset or unreachable)";
        return;
    }
    // The window with its frame must fit the screen it opens on, not only the game view.
    SDL_Rect usable{0, 0, options_.width, options_.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    const WindowSize size = firstWindowSize(options_.width, options_.height, usable.w, usable.h);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window_) {
        error_ = std::string("the window cannot be opened: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWindow.width, kMinimumWindow.height);
    if (options_.fullscreen) setFullscreen(true);
    setIcon();
    renderer_ = SDL_CreateRenderer(
        window_, -1,
        SDL_RENDERER_ACCELERATED | (options_.fixedStep ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("no renderer: ") + SDL_GetError();
        return;
    }
    drawer_ = std::make_unique<FrameDrawer>(renderer_, engine_, options_.pictureCache);
}

// The icon is rasterised at a size of our choosing: X refuses one of 2048 px or more, and an SVG's
// header may claim any size at all.
void WindowFrontEnd::setIcon() {
    if (options_.iconFile.empty()) return;
    constexpr size_t kMaxIconFile = 4 << 20;
    constexpr int kIconSize = 256;
    std::string data, why;
    if (!readRegularFile(options_.iconFile, kMaxIconFile, data, why)) {
        engine_.log().warn("no window icon: " + options_.iconFile + " " + why);
        return;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    SDL_Surface* icon = nullptr;
    if (rw && IMG_isSVG(rw))
        icon = IMG_LoadSizedSVG_RW(rw, kIconSize, kIconSize);
    else if (rw)
        icon = IMG_Load_RW(rw, 0);
    if (rw) SDL_RWclose(rw);
    if (icon && (icon->w > kIconSize || icon->h > kIconSize)) {
        SDL_Surface* fit =
            SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888);
        if (fit && SDL_BlitScaled(icon, nullptr, fit, nullptr) != 0) {
            SDL_FreeSurface(fit);
            fit = nullptr;
        }
        SDL_FreeSurface(icon);
        icon = fit;
    }
    if (!icon) {
        engine_.log().warn("no window icon: " + options_.iconFile + " cannot be read (" +
                           IMG_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool WindowFrontEnd::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of more than one bit, one shared with plain
    // fullscreen, so the whole mask is compared.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowFrontEnd::toggleFullscreen() {
    if (window_) setFullscreen(!fullscreen());
}

// Full screen is the whole display at its corner as well as the window manager's full-screen
// state: without a window manager (a kiosk or a school session) nobody else resizes the window.
void WindowFrontEnd::setFullscreen(bool on) {
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    if (windowed_.w > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

void WindowFrontEnd::attachSoundWhenOpen() {
    if (!options_.sound || soundAttached_) return;
    if (!mixer_) {
        // The mixer and its libraries load beside the frames once a sound can be heard: after the
        // first picture, and not while the sound setting is off.
        if (firstFrame_ != std::chrono::steady_clock::time_point{} &&
            engine_.service<AudioSystem>().listenerVolume() > 0)
            mixer_ = std::make_unique<BackgroundMixer>(engine_.log());
        return;
    }
    if (MixerDevice* device = mixer_->poll()) {
        engine_.service<AudioSystem>().attachDevice(device);
        soundAttached_ = true;
    }
}

WindowFrontEnd::~WindowFrontEnd() {
    if (soundAttached_) engine_.service<AudioSystem>().attachDevice(nullptr);
    mixer_.reset();
    drawer_.reset();
    pads_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string WindowFrontEnd::rendererName() const {
    SDL_RendererInfo info{};
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

Vec2 WindowFrontEnd::toView(float windowX, float windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return windowPointToView(windowX, windowY, float(ww), float(wh), ow, oh, engine_.screenWidth(),
                             engine_.screenHeight());
}

void WindowFrontEnd::focusChanged(bool focused) {
    engine_.service<Input>().setFocused(focused);
}

bool WindowFrontEnd::paused() const {
    return engine_.service<Input>().paused();
}

void WindowFrontEnd::mouseMoved(float x, float y, bool fromTouch) {
    // Touches reach the engine through finger(); a mouse event made from one would count the same
    // touch twice.
    if (!fromTouch) engine_.service<Input>().pointerMoved(toView(x, y));
}

void WindowFrontEnd::mouseButton(bool down, float x, float y, bool fromTouch) {
    if (fromTouch) return;
    Input& input = engine_.service<Input>();
    if (down)
        input.pointerPressed(toView(x, y));
    else
        input.pointerReleased(toView(x, y));
}

void WindowFrontEnd::finger(FingerPhase phase, int64_t id, float nx, float ny) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 at = toView(nx * float(ww), ny * float(wh));
    Input& input = engine_.service<Input>();
    if (phase == FingerPhase::Down)
        input.deviceFingerDown(id, at);
    else if (phase == FingerPhase::Move)
        input.deviceFingerMoved(id, at);
    else
        input.deviceFingerUp(id, at);
}

void WindowFrontEnd::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                focusChanged(false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                     e.window.event == SDL_WINDOWEVENT_RESTORED)
                focusChanged(true);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                engine_.service<Input>().backPressed();
            else if (e.key.keysym.sym == SDLK_F11 ||
                     ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                      (e.key.keysym.mod & KMOD_ALT)))
                toggleFullscreen();
            else if (const std::optional<Key> key = playKey(e.key.keysym.sym, e.key.keysym.mod))
                engine_.service<Input>().keyPressed(*key);
            break;
        case SDL_MOUSEMOTION:
            mouseMoved(float(e.motion.x), float(e.motion.y), e.motion.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                mouseButton(e.type == SDL_MOUSEBUTTONDOWN, float(e.button.x), float(e.button.y),
                            e.button.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(e.type == SDL_FINGERDOWN ? FingerPhase::Down
                   : e.type == SDL_FINGERUP ? FingerPhase::Up
                                            : FingerPhase::Move,
                   e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
            break;
        default:
            if (pads_) pads_->handle(e, engine_.service<Input>());
            break;
    }
}

uint64_t WindowFrontEnd::run(const std::function<bool()>& beforeFrame) {
    if (!ok()) return 0;
    const double freq = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double dt = kFramePeriod;
    uint64_t frames = 0;
    while (!closed_ && (!options_.frames || frames < *options_.frames)) {
        // A driver sees the quit first: the random player starts the game over, as headless.
        if (engine_.quitRequested() && !beforeFrame) break;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (closed_) break;
        if (paused()) {
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            dt = kFramePeriod;
            continue;
        }
        if (beforeFrame && !beforeFrame()) break;
        if (engine_.quitRequested()) break;
        attachSoundWhenOpen();
        engine_.step(dt);
        ++frames;
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        drawer_->draw(ow, oh);
        SDL_RenderPresent(renderer_);
        // Opening the sound device takes tens of milliseconds: the first picture comes first, and
        // the device opens beside the frames that follow (attachSoundWhenOpen).
        if (firstFrame_ == std::chrono::steady_clock::time_point{})
            firstFrame_ = std::chrono::steady_clock::now();
        if (options_.fixedStep) continue;
        // Vsync paces most displays; the cap holds on fast ones and where vsync is off.
        double elapsed = double(SDL_GetPerformanceCounter() - last) / freq;
        if (elapsed < kFramePeriod) {
            SDL_Delay(Uint32((kFramePeriod - elapsed) * 1000.0));
            while ((elapsed = double(SDL_GetPerformanceCounter() - last) / freq) < kFramePeriod) {
            }
        }
        last = SDL_GetPerformanceCounter();
        dt = std::min(elapsed, kLongestFrame);
    }
    return frames;
}

// Returns an empty string on success, otherwise the reason. The path is checked first, so a
// refused name costs no drawing.
std::string WindowFrontEnd::screenshot(const std::string& path) {
    std::string why;
    const std::string file = screenshotFile(options_.screenshotFolder, path, why);
    if (file.empty()) return why;
    if (!ok()) return "no window";
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // The state has not changed since the last frame was drawn: drawing it again gives that frame.
    drawer_->draw(ow, oh);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return SDL_GetError();
    std::string result;
    // The pixels are read before the next present, because SDL does not promise what the back
    // buffer holds after one.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) !=
        0)
        result = std::string("cannot read the window: ") + SDL_GetError();
    else if (!writePng(s, file, engine_))
        result = "cannot write " + file;
    // Reached after a failed read or write as well as on success, so the surface is freed each
    // time.
    SDL_FreeSurface(s);
    return result;
}

}  // namespace sh
