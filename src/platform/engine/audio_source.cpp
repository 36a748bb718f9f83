/*
 * Keeps the voice ids of one object's sounds and passes the work to the AudioSystem, with voice_
 * for the clip and oneShots_ for the sounds laid over it.
 */
#include "platform/engine/audio_source.h"

#include <algorithm>

#include "platform/engine/audio_system.h"

namespace sh {

void AudioSource::play() {
    AudioSystem& audio = engine().service<AudioSystem>();
    // Needs no check for 0 or an ended voice: an id that has no voice is ignored.
    audio.stop(voice_);
    voice_ = clip.empty() ? 0 : audio.start(clip, volume, loop);
}

void AudioSource::stop() {
    AudioSystem& audio = engine().service<AudioSystem>();
    audio.stop(voice_);
    voice_ = 0;
    for (uint32_t v : oneShots_) audio.stop(v);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && engine().service<AudioSystem>().playing(voice_);
}

void AudioSource::playOneShot(const std::string& oneShotClip, float volumeScale) {
    if (oneShotClip.empty()) return;
    AudioSystem& audio = engine().service<AudioSystem>();
    // Finished ids are dropped here, or the list would grow with each one-shot until stop().
    std::erase_if(oneShots_, [&](uint32_t v) { return !audio.playing(v); });
    if (const uint32_t v = audio.start(oneShotClip, volume * volumeScale, false, true))
        oneShots_.push_back(v);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

}  // namespace sh
