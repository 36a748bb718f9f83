/*
 * Keeps the list of sounding voices and mirrors it to an audio device when one is attached. A
 * voice ends when the game clock passes its end time, not when the device reports it, so playing()
 * gives the same answers without a device. Finished voices are dropped lazily, whenever a sound is
 * started or the list is queried.
 */
#include "platform/engine/audio_system.h"

#include <algorithm>

#include "platform/engine/assets.h"
#include "platform/engine/clip_length.h"

namespace sh {

double AudioSystem::clipLength(const std::string& clip) {
    if (const auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
    const std::string file = engine_.service<Assets>().soundFile(clip, language_);
    double length = file.empty() ? -1 : clipLengthSeconds(file);
    if (length < 0) {
        engine_.log().error(file.empty() ? "sound '" + clip + "' not found under " +
                                               engine_.service<Assets>().soundsDir()
                                         : "sound file '" + file + "' cannot be read");
        // A failure is cached as length 0, so it is logged once per clip until the language
        // changes, and start refuses the clip.
        length = 0;
    }
    lengths_[clip] = length;
    files_[clip] = length > 0 ? file : "";
    return length;
}

// Under the sounds folder, "de/voice/great.ogg" becomes "de/voice/great"; a file outside it gives
// "".
std::string AudioSystem::assetOf(const std::string& file) const {
    const std::string folder = engine_.service<Assets>().soundsDir() + "/";
    if (!file.starts_with(folder)) return "";
    const std::string name = file.substr(folder.size());
    return name.substr(0, name.rfind('.'));
}

void AudioSystem::setLanguage(std::string language) {
    if (language == language_) return;
    language_ = std::move(language);
    // The same clip name may lead to another file in the new language. Voices already sounding
    // keep their own file.
    lengths_.clear();
    files_.clear();
}

// Returns 0 when the clip cannot be played, an id that playing() treats as silent.
uint32_t AudioSystem::start(const std::string& clip, float volume, bool loop, bool oneShot) {
    dropFinished();
    const double length = clipLength(clip);
    if (length <= 0) return 0;
    Voice v;
    v.id = nextId_++;
    v.clip = clip;
    v.file = files_[clip];
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.oneShot = oneShot;
    // A 2.5 s clip started at 10 ends at 12.5. attachDevice recognises a loop by its infinite end.
    if (!loop) v.endsAt = engine_.clock().time + length;
    if (device_) v.deviceHandle = device_->start(v.file, v.volume, loop);
    starts_.push_back({clip, listenerVolume_ > 0 && v.volume > 0, assetOf(v.file)});
    if (starts_.size() > kStartsKept) {
        starts_.pop_front();
        ++startsDropped_;
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::stop(uint32_t voice) {
    const auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    // A voice past its end is only removed from the list, without a call to the device.
    if (device_ && it->deviceHandle >= 0 && it->endsAt > engine_.clock().time)
        device_->stop(it->deviceHandle);
    voices_.erase(it);
}

void AudioSystem::dropFinished() const {
    const double now = engine_.clock().time;
    std::erase_if(voices_, [&](const Voice& v) { return v.endsAt <= now + kTimeEpsilon; });
}

bool AudioSystem::playing(uint32_t voice) const {
    dropFinished();
    return voice != 0 && std::any_of(voices_.begin(), voices_.end(),
                                     [&](const Voice& v) { return v.id == voice; });
}

std::vector<Voice> AudioSystem::voices() const {
    dropFinished();
    return voices_;
}

void AudioSystem::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->setMasterVolume(listenerVolume_);
}

void AudioSystem::attachDevice(AudioDevice* device) {
    // Handles belong to the device that issued them, so they are stopped on the old one before
    // being reset to -1.
    if (device_)
        for (Voice& v : voices_)
            if (v.deviceHandle >= 0) device_->stop(v.deviceHandle);
    device_ = device;
    dropFinished();
    for (Voice& v : voices_) v.deviceHandle = -1;
    if (!device_) return;
    device_->setMasterVolume(listenerVolume_);
    // A device opened after the first frames picks up what is already sounding (the music).
    for (Voice& v : voices_)
        v.deviceHandle =
            device_->start(v.file, v.volume, v.endsAt == std::numeric_limits<double>::infinity());
}

// Voices here still expire by the game clock; only the device is told.
void AudioSystem::setPaused(bool paused) {
    if (device_) device_->setPaused(paused);
}

}  // namespace sh
