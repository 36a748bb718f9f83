#pragma once
// A sound on a scene object: one clip that plays, loops and stops, plus one-shots over it.
// Disabling the component or its object (a scene unload does both) stops its sounds, so music on
// an object kept across loads plays on while everything else goes quiet.

#include <string>
#include <vector>

#include "platform/engine/component_type.h"

namespace sh {

class AudioSource : public ComponentOf<AudioSource> {
  public:
    static constexpr const char* kTypeName = "AudioSource";
    template <class V>
    void fields(V& v) {
        v("clip", clip);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("volume", volume);
    }
    static void lookups(Lookups& l) { l.soundField("clip"); }

    std::string clip;  // sound asset name, e.g. "voice/great"
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1;  // 0..1

    // Plays `clip` from its start, ending an earlier play of it.
    void play();
    // Ends the clip and every one-shot of this source.
    void stop();
    // Whether `clip` (not a one-shot) is sounding: until its length has passed in game time.
    bool isPlaying() const;
    // Plays `oneShotClip` once at volume × volumeScale, overlapping whatever else plays.
    void playOneShot(const std::string& oneShotClip, float volumeScale = 1);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    uint32_t voice_ = 0;
    std::vector<uint32_t> oneShots_;
};

}  // namespace sh
