#pragma once
// A small keyframe clip on its object: local position, local scale, z rotation and the sprite of
// the object's sprite renderer. Each key is one line of text in the scene:
//   "0.0 position=0,0.1 scale=1,1 rotation=0 sprite=fx/spray1"
// the time in seconds first, then any of the properties. A property is animated between the keys
// that name it (linearly; the sprite switches at its keys) and held before the first and after the
// last of them.

#include <functional>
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
    double length() const { return clip_.length; }

    // Keys are read on first use, after the scene or the code has set them.
    void update() override;

    struct Track {
        std::vector<float> times;
        std::vector<Vec3> values;  // rotation uses x only
    };
    struct SpriteKey {
        float time;
        std::string sprite;
    };
    struct Clip {
        std::optional<Track> position, scale, rotation;
        std::vector<SpriteKey> sprites;
        double length = 0;
    };
    // Reads key lines; each faulty key is told to `fault` with what is wrong, and left out.
    static Clip readKeys(
        const std::vector<std::string>& keys,
        const std::function<void(const std::string& key, const std::string& what)>& fault);
    // For the scene checker: the faults of the keys and the sprites they name.
    static void check(const Animator& animator, ComponentCheck& out);

  private:
    void parse();
    void apply();

    double time_ = 0;
    bool parsed_ = false;
    Clip clip_;
};

}  // namespace sh
