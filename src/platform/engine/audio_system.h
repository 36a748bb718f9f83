#pragma once
// The sounds that are playing, the global listener volume and the device they go to.
//
// Every sound is a voice with an end time in game time (never, for loops). Whether a voice plays
// is decided here, with or without a device, so a headless run knows exactly what a player would
// hear. A front end with a sound device attaches it and mirrors the voices there.

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/engine.h"

namespace sh {

// What the front end's sound device does; the engine never needs one.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a file; returns a handle for stop/volume, or -1 when it cannot play.
    virtual int start(const std::string& file, float volume, bool loop) = 0;
    virtual void stop(int handle) = 0;
    virtual void setMasterVolume(float volume) = 0;  // 0..1
    virtual void setPaused(bool paused) = 0;
};

struct Voice {
    uint32_t id = 0;
    std::string clip;
    std::string file;  // where the clip was found (a language's folder for a voice)
    float volume = 1;
    double endsAt = std::numeric_limits<double>::infinity();
    bool oneShot = false;
    int deviceHandle = -1;
};

// A sound as it began: heard unless the listener volume or its own volume was 0 at its start.
struct SoundStart {
    std::string clip;
    bool heard = true;
    std::string asset;  // the file under the sounds folder, without extension: "de/voice3"
};

class AudioSystem : public EngineService {
  public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}
    // The front end detaches its device before it goes.

    // Starts a clip by asset name; returns its voice id (0 when the clip cannot be found, which is
    // logged once per name).
    uint32_t start(const std::string& clip, float volume, bool loop, bool oneShot = false);
    void stop(uint32_t voice);
    bool playing(uint32_t voice) const;
    // Every voice still sounding, oldest first (tests and scripts ask what is playing).
    std::vector<Voice> voices() const;

    // The latest sound starts, oldest first, so a script can ask what began since it last
    // looked. Starts are numbered from 0 over the whole run; only the newest kStartsKept stay.
    static constexpr size_t kStartsKept = 4096;
    const std::deque<SoundStart>& starts() const { return starts_; }
    size_t firstStartNumber() const { return startsDropped_; }

    // The global listener volume, 0 (silent) to 1; it scales every sound, playing or to come.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);

    // Clip length in seconds (0 for a missing or unreadable file), read once per clip.
    double clipLength(const std::string& clip);

    // The language whose voices play: a clip is looked for in its folder (sounds/de/) first.
    // Sounds already playing go on; later starts use the new folder.
    const std::string& language() const { return language_; }
    void setLanguage(std::string language);

    // The front end's device (not owned); nullptr detaches it. Voices already sounding start on
    // the new device from their beginning.
    void attachDevice(AudioDevice* device);
    void setPaused(bool paused);

  private:
    void dropFinished() const;
    std::string assetOf(const std::string& file) const;

    Engine& engine_;
    AudioDevice* device_ = nullptr;
    float listenerVolume_ = 1;
    std::string language_ = "en";
    uint32_t nextId_ = 1;
    mutable std::vector<Voice> voices_;
    std::deque<SoundStart> starts_;
    size_t startsDropped_ = 0;
    std::unordered_map<std::string, double> lengths_;
    std::unordered_map<std::string, std::string> files_;
};

}  // namespace sh
