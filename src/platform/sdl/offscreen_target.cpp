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
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        engine.log().error("screenshot " + path + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

OffscreenTarget::OffscreenTarget(Engine& engine, int width, int height)
    : engine_(engine), width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    drawer_ = std::make_unique<FrameDrawer>(renderer_, engine);
}

OffscreenTarget::~OffscreenTarget() {
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenTarget::draw() {
    drawer_->draw(width_, height_);
    SDL_RenderFlush(renderer_);
}

Rgba OffscreenTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    Rgba c;
    SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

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

bool OffscreenTarget::savePng(const std::string& path) const { return writePng(surface_, path, engine_); }

}  // namespace sh
