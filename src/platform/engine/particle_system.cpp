/*
 * Emits particles at the object's world position and moves, ages and removes them each frame.
 * play() resets the emission clock and fires the burst; after that simulate() emits at the steady
 * rate, until the duration ends unless the system loops. Particles keep their own world position
 * and velocity, so moving the object affects only those emitted later.
 */
#include "platform/engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace sh {

void ParticleSystem::awake() {
    // Mixing in the object's index gives different objects different sequences, while the same
    // index repeats its own.
    random_.reseed(0x9e3779b97f4a7c15ull ^ object().index());
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    playing_ = true;
    emitting_ = true;
    emitTime_ = 0;
    emitCarry_ = 0;
    emit(burstCount);
}

void ParticleSystem::stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::emit(int count) {
    const ObjectRef o = object();
    const Vec3 origin = o.position();
    const float baseAngle = direction + o.eulerAngles().z;
    // At the limit the rest of the request is dropped, not postponed.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // Centred on the base angle: direction 90 with spread 60 gives angles from 60 to 120 on an
        // unturned object.
        const float a = (baseAngle + (random_.value() - 0.5f) * spread) * kDegToRad;
        const float s = speed * (1 - speedVariation * random_.value());
        p.velocity = {std::cos(a) * s, std::sin(a) * s};
        // The square root spreads particles evenly over the disc's area; without it they would
        // crowd at the centre.
        const float r = radius * std::sqrt(random_.value());
        const float ra = random_.value() * 360 * kDegToRad;
        p.position = {origin.x + std::cos(ra) * r, origin.y + std::sin(ra) * r};
        // The lower bound keeps the divisions by lifetime in colorOf() and sizeOf() away from
        // zero.
        p.lifetime = std::max(lifetime * (0.75f + 0.25f * random_.value()), 0.001f);
        p.rotation = random_.value() * 360;
        p.spin = (random_.value() * 2 - 1) * spin;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.x += gravity.x * seconds;
        p.velocity.y += gravity.y * seconds;
        p.position.x += p.velocity.x * seconds;
        p.position.y += p.velocity.y * seconds;
        p.rotation += p.spin * seconds;
    }
    // Done before emitting, so the dead make room under maxParticles and new particles start at
    // age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        // Only time within the duration counts: with duration 1, emitTime_ 0.75 and a step of 0.5,
        // particles are emitted for 0.25 seconds.
        const float span = loop ? seconds : std::max(0.0f, std::min(seconds, duration - emitTime_));
        emitTime_ += seconds;
        // The fraction is carried over so that low rates still emit: rate 8 with steps of 0.0625
        // seconds adds 0.5 each time, giving one particle every second step.
        emitCarry_ += rate * span;
        const int n = int(emitCarry_);
        emitCarry_ -= float(n);
        emit(n);
        if (!loop && emitTime_ >= duration) emitting_ = false;
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::update() {
    simulate(float(engine().clock().deltaTime));
}

Color ParticleSystem::colorOf(const Particle& p) const {
    return lerp(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::sizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

}  // namespace sh
