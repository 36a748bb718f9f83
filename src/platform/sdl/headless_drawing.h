#pragma once
// Drawing for headless runs: nothing is drawn until a screenshot is asked for, then the engine's
// current state (the last frame) is drawn offscreen at the design size and written as PNG.

#include <memory>
#include <string>

namespace sh {

class Engine;
class OffscreenTarget;

class HeadlessDrawing {
  public:
    HeadlessDrawing(Engine& engine, std::string screenshotFolder);
    ~HeadlessDrawing();
    HeadlessDrawing(const HeadlessDrawing&) = delete;
    HeadlessDrawing& operator=(const HeadlessDrawing&) = delete;

    // Writes the last frame as PNG; "" or why it could not.
    std::string screenshot(const std::string& path);

  private:
    Engine& engine_;
    std::string folder_;
    std::unique_ptr<OffscreenTarget> target_;
};

}  // namespace sh
