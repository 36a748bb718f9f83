#pragma once
// Drawing for headless runs: nothing is drawn until a screenshot is asked for, then the engine's
// current state (the last frame) is drawn offscreen at the design size and written as PNG.

#include <memory>
#include <string>

#include "platform/sdl/front_ends.h"

namespace sh {

class Engine;
class OffscreenTarget;

class HeadlessDrawing final : public Screenshots {
  public:
    HeadlessDrawing(Engine& engine, std::string screenshotFolder);
    ~HeadlessDrawing() override;
    HeadlessDrawing(const HeadlessDrawing&) = delete;
    HeadlessDrawing& operator=(const HeadlessDrawing&) = delete;

    std::string screenshot(const std::string& path) override;

  private:
    Engine& engine_;
    std::string folder_;
    std::unique_ptr<OffscreenTarget> target_;
};

}  // namespace sh
