#pragma once
// A small keyframe clip on its object: local position, local scale, z rotation and the sprite of
// the object's sprite renderer. Each key is one line of text in the scene:
//   "0.0 position=0,0.1 scale=1,1 rotation=0 sprite=fx/spray1"
// the time in seconds first, then any of the properties. A property is animated between the keys
// that name it (linearly; the sprite switches at its keys) and held before the first and after the
// last of them.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component_type.h"

namespace sh {

class Animator : public ComponentOf<Animator> {
public:
    static constexpr const char* kTypeName = "Animator";
    template <class V>
    void fields(V& v) {
        v("keys", keys);
        v("loop", loop);
        v("speed", speed);
    }

    std::vector<std::string> keys;
    bool loop = true;
    float speed = 1;  // clip seconds per game second

    // Back to the clip's start: time 0 and the first pose applied at once.
    void rebind();
    double time() const { return time_; }
    double length() const { return length_; }

    // Keys are read on first use, after the scene or the code has set them.
    void update() override;

private:
    struct Track {
        std::vector<float> times;
        std::vector<Vec3> values;  // rotation uses x only
    };
    struct SpriteKey {
        float time;
        std::string sprite;
    };
    void parse();
    void apply();

    double time_ = 0;
    double length_ = 0;
    bool parsed_ = false;
    std::optional<Track> position_, scale_, rotation_;
    std::vector<SpriteKey> sprites_;
};

}  // namespace sh
