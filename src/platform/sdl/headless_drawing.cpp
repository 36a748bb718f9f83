/*
 * Takes screenshots of a headless run by drawing the engine's current state offscreen and saving
 * it as PNG.
 */
#include "platform/sdl/headless_drawing.h"

#include "platform/engine/engine.h"
#include "platform/engine/screenshot_paths.h"
#include "platform/sdl/offscreen_target.h"

namespace sh {

HeadlessDrawing::HeadlessDrawing(Engine& engine, std::string screenshotFolder)
    : engine_(engine), folder_(std::move(screenshotFolder)) {}

HeadlessDrawing::~HeadlessDrawing() = default;

std::string HeadlessDrawing::screenshot(const std::string& path) {
    std::string why;
    const std::string file = screenshotFile(folder_, path, why);
    // An empty file name means the path was not accepted, and `why` carries the reason to the
    // caller.
    if (file.empty()) return why;
    // Made on the first screenshot and reused, so its size is fixed then.
    if (!target_)
        target_ = std::make_unique<OffscreenTarget>(engine_, engine_.screenWidth(),
                                                    engine_.screenHeight());
    target_->draw();
    return target_->savePng(file) ? "" : "cannot write " + file;
}

}  // namespace sh
