#pragma once
// Particles: sparkles, stars, water, spray and dust. The system emits from its object's world
// position, in the direction of its object's z rotation, and simulates in world space in game
// time, so a moving emitter leaves a trail. It draws from its own generator, never the game's, so
// particles do not change the game's random numbers.

#include <string>
#include <vector>

#include "platform/engine/component_type.h"
#include "platform/engine/random.h"

namespace sh {

struct Particle {
    Vec2 position;  // world units
    Vec2 velocity;  // world units per second
    float age = 0;  // seconds
    float lifetime = 1;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees per second
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
  public:
    static constexpr const char* kTypeName = "ParticleSystem";
    template <class V>
    void fields(V& v) {
        v("playOnAwake", playOnAwake);
        v("loop", loop);
        v("duration", duration);
        v("burstCount", burstCount);
        v("rate", rate);
        v("lifetime", lifetime);
        v("speed", speed);
        v("speedVariation", speedVariation);
        v("direction", direction);
        v("spread", spread);
        v("radius", radius);
        v("gravity", gravity);
        v("spin", spin);
        v("startColor", startColor);
        v("endColor", endColor);
        v("startSize", startSize);
        v("endSize", endSize);
        v("shape", shape);
        v("sprite", sprite);
        v("sortingLayer", sortingLayer);
        v("sortingOrder", sortingOrder);
        v("maxParticles", maxParticles);
    }
    static void lookups(Lookups& l) { l.spriteField("sprite"); }

    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;           // seconds of emission per play, when not looping
    int32_t burstCount = 0;       // particles emitted at once when play() starts
    float rate = 0;               // particles per second while emitting
    float lifetime = 1;           // seconds
    float speed = 2;              // world units per second
    float speedVariation = 0.3f;  // each particle's speed is speed × [1 - variation, 1]
    float direction = 90;         // degrees from +x, added to the object's z rotation
    float spread = 360;           // full cone width in degrees
    float radius = 0;             // emission disc around the object, world units
    Vec2 gravity{0, 0};           // world units per second squared
    float spin = 0;               // largest rotation speed, degrees per second, either way
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float startSize = 0.2f;  // world units
    float endSize = 0.05f;
    std::string shape = "sparkle";  // "sparkle", "star", "dot" or "drop"
    std::string sprite;             // a sprite asset instead of the shape, when set
    std::string sortingLayer = "Default";
    int32_t sortingOrder = 0;
    int32_t maxParticles = 300;

    // Starts emitting from the beginning; particles already alive stay.
    void play();
    // Stops emitting; particles alive fade out by themselves.
    void stop();
    // From play() until stop(), or until emission has ended and the last particle has died.
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Colour and size of a particle at its age.
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    void awake() override;
    void onEnable() override;
    void update() override;
    // Advances the simulation by `seconds`; update() calls it with the frame's game time.
    void simulate(float seconds);

  private:
    void emit(int count);

    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float emitTime_ = 0;
    float emitCarry_ = 0;
};

}  // namespace sh
