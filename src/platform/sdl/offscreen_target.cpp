/*
 * Draws frames into memory, either with SDL's software renderer straight into a surface or with an
 * accelerated one into a texture. In the second case draw() marks the surface stale, and
 * readBack() copies the texture over only when a pixel or a PNG is wanted. If setting up the
 * accelerated renderer fails, error_ says why and no drawer is made, so draw() does nothing.
 */
#include "platform/sdl/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/sdl/frame_drawer.h"

namespace sh {

bool writePng(SDL_Surface* surface, const std::string& path, Engine& engine) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A failure to make the folder is not reported here; the save then fails and is logged.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        engine.log().error("screenshot " + path + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

OffscreenTarget::OffscreenTarget(Engine& engine, int width, int height, OffscreenKind kind)
    : engine_(engine), width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (kind == OffscreenKind::Software) {
        // texture_ stays null for this kind, which is how the other methods know that the surface
        // already holds the frame.
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return;
    } else {
        // SDL ties this renderer to a window, so a hidden one is made; its size does not matter,
        // as drawing goes to the texture.
        window_ = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        renderer_ = window_
                        ? SDL_CreateRenderer(window_, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                        : nullptr;
        texture_ = renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_TARGET, width, height)
                             : nullptr;
        if (!texture_ || SDL_SetRenderTarget(renderer_, texture_) != 0) {
            error_ = std::string("no accelerated renderer: ") + SDL_GetError();
            return;
        }
    }
    drawer_ = std::make_unique<FrameDrawer>(renderer_, engine);
}

OffscreenTarget::~OffscreenTarget() {
    // The drawer works through the renderer, and a software renderer draws into the surface, so
    // each goes before what it uses.
    drawer_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_FreeSurface(surface_);
}

std::string OffscreenTarget::rendererName() const {
    SDL_RendererInfo info{};
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

void OffscreenTarget::draw() {
    if (!drawer_) return;
    drawer_->draw(width_, height_);
    // SDL may queue draw calls; without the flush the surface could still lack some of them.
    SDL_RenderFlush(renderer_);
    if (texture_) {
        // Reading one pixel waits for the GPU, so a drawn frame is a finished frame.
        uint32_t one = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &one, 4);
        stale_ = true;
    }
}

void OffscreenTarget::readBack() const {
    if (!stale_) return;
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface_->pixels,
                         surface_->pitch);
    stale_ = false;
}

Rgba OffscreenTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    readBack();
    // Rows are pitch bytes apart, which may be more than the width needs, so the row is found in
    // bytes and only then indexed by pixel.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    Rgba c;
    SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Uses the letterbox of the last draw(), so a frame has to be drawn first. Without a camera, a
// unit is 100 pixels from the view's middle: in a 1280×720 view, (1, 0.5) is (740, 410) with y up,
// and at scale 1 without bars that is pixel (740, 310).
Rgba OffscreenTarget::pixelAtWorld(Vec2 world) const {
    const Camera* cam = Camera::main(engine_);
    const Vec3 v = cam ? cam->worldToScreen({world.x, world.y, 0})
                       : Vec3{world.x * 100 + float(engine_.screenWidth()) / 2,
                              world.y * 100 + float(engine_.screenHeight()) / 2, 0};
    const Letterbox& b = drawer_->letterbox();
    const float x = b.x + v.x * b.scale;
    const float y = b.y + (float(engine_.screenHeight()) - v.y) * b.scale;
    return pixel(int(std::floor(x)), int(std::floor(y)));
}

bool OffscreenTarget::savePng(const std::string& path) const {
    readBack();
    return writePng(surface_, path, engine_);
}

}  // namespace sh
