#pragma once
// The sound device, opened and closed on threads of their own: opening it takes tens of
// milliseconds and closing it waits for SDL's audio thread, and neither may hold up a frame or
// the exit. Only the opening and the closing run there; the engine and the game stay on the main
// thread and see the device only once it is open.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace sh {

class Log;
class MixerDevice;

class BackgroundMixer {
  public:
    // Starts opening the default output; `log` hears, on the main thread, why it could not.
    explicit BackgroundMixer(Log& log);
    // Returns at once: a thread of its own finishes the opening, if still under way, and closes.
    ~BackgroundMixer();
    BackgroundMixer(const BackgroundMixer&) = delete;
    BackgroundMixer& operator=(const BackgroundMixer&) = delete;

    // The device once it is open; nullptr while it opens and when it could not (then logged
    // once). Main thread only.
    MixerDevice* poll();

  private:
    struct Opening {
        std::unique_ptr<MixerDevice> device;
        std::string failure;
        std::atomic<bool> done{false};
    };

    Log& log_;
    std::shared_ptr<Opening> opening_;
    std::thread opener_;
    bool settled_ = false;  // the opener has been joined and its outcome taken
};

}  // namespace sh
