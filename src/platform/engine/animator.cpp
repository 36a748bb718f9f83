/*
 * Turns text key lines into one track per property and poses the object from them. update() and
 * rebind() parse the keys on whichever call comes first, set the clip time and hand over to
 * apply(), which samples the tracks at that time. parsed_ is never cleared again, so keys edited
 * later have no effect. The scene check runs the same reader but collects the faults instead of
 * logging them.
 */
#include "platform/engine/animator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"

namespace sh {

namespace {

// "x,y" or "x,y,z"; z stays nan when absent so the object's own z is kept.
bool parseVec(const std::string& text, Vec3& out, int minParts) {
    std::stringstream in(text);
    std::string part;
    float v[3] = {0, 0, NAN};
    int n = 0;
    while (std::getline(in, part, ',')) {
        // A fourth part is refused here, before it could be written past the end of v.
        if (n == 3) return false;
        try {
            size_t used = 0;
            v[n++] = std::stof(part, &used);
            // stof stops at the first character it cannot use, so "1x" would otherwise pass as 1.
            if (used != part.size()) return false;
        } catch (...) {
            return false;
        }
    }
    if (n < minParts) return false;
    out = {v[0], n > 1 ? v[1] : 0, v[2]};
    return true;
}

// Needs at least one key and times that never go down; readKeys() sees to both. With keys at 0 and
// 2, t = 0.5 gives u = 0.25. Two keys at the same time make a jump and cannot divide by zero,
// because the chosen pair has times[i - 1] <= t < times[i].
Vec3 sample(const std::vector<float>& times, const std::vector<Vec3>& values, float t) {
    if (t <= times.front()) return values.front();
    for (size_t i = 1; i < times.size(); ++i) {
        if (t < times[i]) {
            const float u = (t - times[i - 1]) / (times[i] - times[i - 1]);
            return lerp(values[i - 1], values[i], u);
        }
    }
    return values.back();
}

}  // namespace

Animator::Clip Animator::readKeys(
    const std::vector<std::string>& keys,
    const std::function<void(const std::string& key, const std::string& what)>& fault) {
    Clip clip;
    for (const std::string& key : keys) {
        std::stringstream in(key);
        std::string word;
        float t = 0;
        if (!(in >> word)) continue;
        try {
            t = std::stof(word);
        } catch (...) {
            fault(key, "starts with no time");
            continue;
        }
        // Counted before the properties are read, so a line with only a time still lengthens the
        // clip and holds the last pose until then.
        clip.length = std::max(clip.length, double(t));
        while (in >> word) {
            const size_t eq = word.find('=');
            const std::string prop = word.substr(0, eq);
            const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
            Vec3 v;
            std::optional<Track>* track = prop == "position"   ? &clip.position
                                          : prop == "scale"    ? &clip.scale
                                          : prop == "rotation" ? &clip.rotation
                                                               : nullptr;
            if (prop == "sprite" && !value.empty()) {
                clip.sprites.push_back({t, value});
            } else if (!track) {
                fault(key, "unknown property '" + prop + "'");
            } else if (!parseVec(value, v, prop == "rotation" ? 1 : 2)) {
                fault(key, "'" + prop + "' needs numbers");
            } else {
                if (!*track) track->emplace();
                // Order is checked per track, and equal times pass.
                if (!(*track)->times.empty() && t < (*track)->times.back()) {
                    fault(key, "keys must be in time order");
                    continue;
                }
                (*track)->times.push_back(t);
                (*track)->values.push_back(v);
            }
        }
    }
    return clip;
}

void Animator::check(const Animator& animator, ComponentCheck& out) {
    const Clip clip = readKeys(animator.keys, [&](const std::string& key, const std::string& what) {
        out.faults.push_back("key \"" + key + "\": " + what);
    });
    for (const SpriteKey& k : clip.sprites) out.sprites.push_back(k.sprite);
}

void Animator::parse() {
    parsed_ = true;
    clip_ = readKeys(keys, [&](const std::string& key, const std::string& what) {
        engine().log().error("Animator on '" + name() + "': key \"" + key + "\": " + what);
    });
}

void Animator::apply() {
    const ObjectRef o = object();
    const float t = float(time_);
    const auto keepZ = [](Vec3 v, float z) { return Vec3{v.x, v.y, std::isnan(v.z) ? z : v.z}; };
    // Binds by position, so the names must follow the order of the members in Clip.
    const auto& [position, scale, rotation, sprites, length] = clip_;
    if (position)
        o.setLocalPosition(
            keepZ(sample(position->times, position->values, t), o.localPosition().z));
    if (scale) o.setLocalScale(keepZ(sample(scale->times, scale->values, t), o.localScale().z));
    if (rotation) {
        Vec3 e = o.localEulerAngles();
        // parseVec() puts a lone number in x, so the angle is read from there.
        e.z = sample(rotation->times, rotation->values, t).x;
        o.setLocalEulerAngles(e);
    }
    if (!sprites.empty()) {
        const SpriteKey* current = &sprites.front();
        for (const SpriteKey& k : sprites)
            if (k.time <= t) current = &k;
        if (auto* r = o.getComponent<SpriteRenderer>()) r->sprite = current->sprite;
    }
}

void Animator::rebind() {
    if (!parsed_) parse();
    time_ = 0;
    apply();
}

void Animator::update() {
    if (!parsed_) parse();
    time_ += engine().clock().deltaTime * speed;
    // A length of 0 would make fmod return nan. With length 2, a time of 2.5 wraps to 0.5; without
    // loop, time runs on and sample() holds the last values.
    if (loop && clip_.length > 0) time_ = std::fmod(time_, clip_.length);
    apply();
}

}  // namespace sh
