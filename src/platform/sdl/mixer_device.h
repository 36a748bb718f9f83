#pragma once
// The sound device over SDL2_mixer: each voice of the engine's AudioSystem on a mixer channel.
// Opening (which loads the mixer library, mixer_library.h) and closing may run on another thread
// (BackgroundMixer); everything else on the main thread, once open() has returned.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio_system.h"
#include "platform/sdl/sdl_libraries.h"

struct Mix_Chunk;

namespace sh {

class Log;
struct MixerLibrary;

class MixerDevice final : public AudioDevice {
  public:
    // `log` takes the faults of sound files, on the main thread.
    explicit MixerDevice(Log& log);
    // Opens the default output: "" or why not (then the game runs silent, as headless). Touches
    // nothing of the engine, so it may run on a thread of its own.
    std::string open();
    ~MixerDevice() override;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    bool ok() const { return open_; }

    int start(const std::string& file, float volume, bool loop) override;
    void stop(int handle) override;
    void setMasterVolume(float volume) override;
    void setPaused(bool paused) override;

  private:
    Mix_Chunk* chunk(const std::string& file);

    SdlLibraries libraries_;  // SDL is not shut down under a device still closing
    Log& log_;
    const MixerLibrary* mix_ = nullptr;  // set by open()
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> starts_;  // sounds started on each channel; part of the handle
};

}  // namespace sh
