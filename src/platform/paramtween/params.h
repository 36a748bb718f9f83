#pragma once
// The table of named parameters that configures a parameter tween:
//   {{"x", 0.9}, {"y", 0.9}, {"time", 0.7}, {"easetype", "OutSine"}, {"loopType", "pingPong"}}
// Names are matched without regard to case.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/tween/ease.h"

namespace sh::ptween {

// A number, a vector, a name or an object.
class ParamValue {
  public:
    ParamValue(double v) : v_(v) {}  // NOLINT: implicit, so that tables read as literals
    ParamValue(float v) : v_(double(v)) {}
    ParamValue(int v) : v_(double(v)) {}
    ParamValue(Vec3 v) : v_(v) {}
    ParamValue(const char* s) : v_(std::string(s)) {}
    ParamValue(std::string s) : v_(std::move(s)) {}
    ParamValue(ObjectRef o) : v_(o) {}

    template <class T>
    const T* get() const {
        return std::get_if<T>(&v_);
    }

  private:
    std::variant<double, Vec3, std::string, ObjectRef> v_;
};

struct Param {
    std::string name;
    ParamValue value;
};
using Params = std::vector<Param>;

enum class Kind : uint8_t { Move, Scale, Rotate };
enum class Loop : uint8_t { None, Loop, PingPong };

// What a table asks for, read once when the tween is made.
struct Settings {
    Vec3 target;
    uint8_t axes = 0;  // bit i set: axis i (x, y, z) is named and goes to target
    double time = 1;   // seconds, when no speed is given
    double speed = 0;  // > 0: distance per second, and the duration follows from it
    double delay = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::None;
    std::string onComplete;                     // handler name; "" calls nothing
    std::optional<ObjectRef> onCompleteTarget;  // not given: the tween's own object
};

// Reads a table for a tween of this kind. Unknown names, values of the wrong type and unknown
// ease or loop names are faults of the caller: each is logged (naming `objectName`) and skipped.
Settings readParams(Kind kind, const Params& params, Log& log, const std::string& objectName);

}  // namespace sh::ptween
