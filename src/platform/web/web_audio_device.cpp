/*
 * Carries the audio device's calls over to Module.sparkle.audio in the page, which does the
 * playing. No voice is tracked on this side: a handle is whatever the page's start returned, and
 * it goes back unchanged to stop that voice.
 */
#include "platform/web/web_audio_device.h"

#include <emscripten.h>

EM_JS(void, web_audio_open, (const char* folder),
      { Module.sparkle.audio.open(UTF8ToString(folder)); });
EM_JS(void, web_audio_close, (), { Module.sparkle.audio.stopAll(); });
EM_JS(int, web_audio_start, (const char* file, float volume, int loop),
      { return Module.sparkle.audio.start(UTF8ToString(file), volume, loop != 0); });
EM_JS(void, web_audio_stop, (int handle), { Module.sparkle.audio.stop(handle); });
EM_JS(void, web_audio_master, (float volume), { Module.sparkle.audio.setMasterVolume(volume); });
EM_JS(void, web_audio_pause, (int paused), { Module.sparkle.audio.setPaused(paused != 0); });

namespace sh {

WebAudioDevice::WebAudioDevice(const std::string& soundsFolder) {
    web_audio_open(soundsFolder.c_str());
}

WebAudioDevice::~WebAudioDevice() {
    web_audio_close();
}

int WebAudioDevice::start(const std::string& file, float volume, bool loop) {
    return web_audio_start(file.c_str(), volume, loop ? 1 : 0);
}

void WebAudioDevice::stop(int handle) {
    // A negative handle stands for no voice, so it is dropped here and never reaches the page.
    if (handle >= 0) web_audio_stop(handle);
}

void WebAudioDevice::setMasterVolume(float volume) {
    web_audio_master(volume);
}

void WebAudioDevice::setPaused(bool paused) {
    web_audio_pause(paused ? 1 : 0);
}

}  // namespace sh
