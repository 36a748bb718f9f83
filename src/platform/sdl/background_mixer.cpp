#include "platform/sdl/background_mixer.h"

#include "platform/engine/log.h"
#include "platform/sdl/mixer_device.h"

namespace sh {

BackgroundMixer::BackgroundMixer(Log& log) : log_(log), opening_(std::make_shared<Opening>()) {
    opening_->device = std::make_unique<MixerDevice>(log);
    opener_ = std::thread([o = opening_] {
        o->failure = o->device->open();
        o->done.store(true, std::memory_order_release);
    });
}

BackgroundMixer::~BackgroundMixer() {
    // The closing thread owns the device from here; the process may end before it is done, which
    // the system tidies up for it.
    std::thread([opener = std::move(opener_), o = std::move(opening_)]() mutable {
        if (opener.joinable()) opener.join();
        o->device.reset();
    }).detach();
}

MixerDevice* BackgroundMixer::poll() {
    if (!settled_) {
        if (!opening_->done.load(std::memory_order_acquire)) return nullptr;
        opener_.join();
        settled_ = true;
        if (!opening_->failure.empty()) log_.print(opening_->failure);
    }
    return opening_->device->ok() ? opening_->device.get() : nullptr;
}

}  // namespace sh
