#pragma once
// The sound device over SDL2_mixer: each voice of the engine's AudioSystem on a mixer channel.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio_system.h"

struct Mix_Chunk;

namespace sh {

class Log;

class MixerDevice final : public AudioDevice {
public:
    // Opens the default output; check ok() (no device: the game runs silent, as headless).
    explicit MixerDevice(Log& log);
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

    Log& log_;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> starts_;  // sounds started on each channel; part of the handle
};

}  // namespace sh
