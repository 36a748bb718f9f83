#pragma once
// A bare engine with one object and a clock stepped by hand.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"

namespace game {

constexpr double kFrame = 1.0 / 60;

// Names table rows by their `name` member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

class EffectsTest : public ::testing::Test {
  protected:
    // Whole frames of `frame` seconds, then the rest.
    void run(double seconds, double frame = kFrame) {
        const int frames = int(seconds / frame + 1e-9);
        for (int i = 0; i < frames; ++i) engine.step(frame);
        const double rest = seconds - frames * frame;
        if (rest > 1e-9) engine.step(rest);
    }

    sh::Engine engine{{.echoLog = false}};
    sh::ObjectRef obj = engine.createObject("effect");
};

}  // namespace game
