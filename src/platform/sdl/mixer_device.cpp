/*
 * Plays sound files on a fixed set of SDL_mixer channels. open() must succeed first; until then
 * start returns -1 and the other controls do nothing. Sound files are loaded on first use and kept
 * until the device is destroyed, and start returns a handle that lets stop recognise a sound whose
 * channel has since been reused.
 */
#include "platform/sdl/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/sdl/mixer_library.h"

namespace sh {

namespace {
constexpr int kChannels = 32;
int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerDevice::MixerDevice(Log& log) : log_(log) {}

std::string MixerDevice::open() {
    std::string why;
    mix_ = MixerLibrary::get(why);
    if (!mix_) return "no sound library (" + why + "); playing silent";
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::string("no sound device (") + SDL_GetError() + "); playing silent";
    if (mix_->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        why = std::string("no sound device (") + Mix_GetError() + "); playing silent";
        // Undone here because the destructor does nothing when open_ is still false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    mix_->init(MIX_INIT_OGG);
    mix_->allocateChannels(kChannels);
    starts_.assign(kChannels, 0);
    open_ = true;
    return "";
}

MixerDevice::~MixerDevice() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, so that nothing is still playing from
    // that memory.
    mix_->haltChannel(-1);
    for (auto& [_, c] : chunks_)
        if (c) mix_->freeChunk(c);
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::chunk(const std::string& file) {
    if (const auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = mix_->loadWav(file.c_str());
    if (!c) log_.error("sound file " + file + " cannot be played: " + Mix_GetError());
    // A failed load is stored as null too, so the file is neither tried nor logged again.
    chunks_[file] = c;
    return c;
}

int MixerDevice::start(const std::string& file, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* c = chunk(file);
    if (!c) return -1;
    const int ch = mix_->playChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;  // every channel busy: this one sound is dropped
    mix_->volume(ch, mixVolume(volume));
    // The handle joins the channel with its start count: the third sound on channel 5 gets 3 * 32
    // + 5 = 101, which stop splits back into 5 and 3. Keeping 16 bits of the count holds the
    // handle positive and within int.
    const int generation = ++starts_[size_t(ch)] & 0xffff;
    return generation * kChannels + ch;
}

void MixerDevice::stop(int handle) {
    // A channel may have finished and been given to a newer sound; stop only our own.
    if (!open_ || handle < 0) return;
    const int ch = handle % kChannels;
    if ((starts_[size_t(ch)] & 0xffff) == handle / kChannels && mix_->playing(ch))
        mix_->haltChannel(ch);
}

void MixerDevice::setMasterVolume(float volume) {
    if (open_) mix_->masterVolume(mixVolume(volume));
}

void MixerDevice::setPaused(bool paused) {
    if (!open_) return;
    if (paused)
        mix_->pause(-1);
    else
        mix_->resume(-1);
}

}  // namespace sh
