#pragma once
// The sound device over Web Audio: each voice of the engine's AudioSystem a buffer source of the
// page's audio context (web/page.js decodes the sound files once; the context is unlocked by the
// first tap, as browsers ask).

#include <string>

#include "platform/engine/audio_system.h"

namespace sh {

class WebAudioDevice final : public AudioDevice {
  public:
    // Hands the page the sounds folder to decode.
    explicit WebAudioDevice(const std::string& soundsFolder);
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    int start(const std::string& file, float volume, bool loop) override;
    void stop(int handle) override;
    void setMasterVolume(float volume) override;
    void setPaused(bool paused) override;
};

}  // namespace sh
