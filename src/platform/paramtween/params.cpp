/*
 * Turns a table of named parameters into the Settings of one tween, in two passes: the kind's
 * vector first, then everything else. An entry that cannot be used is logged through Reader and
 * leaves its setting as it was, so the rest of the table still counts. When a name is given twice,
 * the last usable value wins.
 */
#include "platform/paramtween/params.h"

#include "platform/tween/no_case.h"

namespace sh::ptween {

namespace {

// The vector parameter of each kind: all three target axes at once.
const char* vectorName(Kind kind) {
    switch (kind) {
        case Kind::Move:
            return "position";
        case Kind::Scale:
            return "scale";
        case Kind::Rotate:
            return "rotation";
    }
    return "";
}

std::optional<Loop> loopNamed(std::string_view name) {
    if (equalNoCase(name, "none")) return Loop::None;
    if (equalNoCase(name, "loop")) return Loop::Loop;
    if (equalNoCase(name, "pingPong")) return Loop::PingPong;
    return std::nullopt;
}

class Reader {
  public:
    Reader(Log& log, const std::string& objectName) : log_(log), objectName_(objectName) {}

    void fault(const Param& p, const std::string& what) {
        log_.error("scene fault: parameter tween on '" + objectName_ + "': \"" + p.name + "\" " +
                   what);
    }
    // Matches the stored type exactly. ParamValue keeps int and float as double, so asking for
    // double accepts each of the three. A mismatch is logged here, so callers only have to skip a
    // nullptr.
    template <class T>
    const T* want(const Param& p, const char* typeName) {
        const T* v = p.value.get<T>();
        if (!v) fault(p, std::string("needs ") + typeName);
        return v;
    }

  private:
    // Both are references, so a Reader must not outlive the arguments of readParams.
    Log& log_;
    const std::string& objectName_;
};

}  // namespace

Settings readParams(Kind kind, const Params& params, Log& log, const std::string& objectName) {
    Settings s;
    Reader in(log, objectName);
    // Pointers into s.target, so that one index i picks the name, the value and the bit in axes.
    float* axis[3] = {&s.target.x, &s.target.y, &s.target.z};
    const char* axisNames[3] = {"x", "y", "z"};
    // The vector first, so that a single axis named beside it wins whatever the order.
    for (const Param& p : params) {
        // Another kind's vector, such as "scale" in a move, passes by here and is reported as
        // unknown in the second pass.
        if (!equalNoCase(p.name, vectorName(kind))) continue;
        if (const Vec3* v = in.want<Vec3>(p, "a vector")) {
            s.target = *v;
            s.axes = 0b111;
        }
    }
    for (const Param& p : params) {
        const std::string& n = p.name;
        // Already read above; without this skip it would end up in the last branch and be logged
        // as unknown.
        if (equalNoCase(n, vectorName(kind))) continue;
        bool isAxis = false;
        for (int i = 0; i < 3; ++i) {
            if (!equalNoCase(n, axisNames[i])) continue;
            isAxis = true;
            if (const double* v = in.want<double>(p, "a number")) {
                *axis[i] = float(*v);
                // Bits add up: "x" and "z" give 0b001 | 0b100 = 0b101, and y is left alone. After
                // a vector they are all set already, and only the value changes.
                s.axes |= uint8_t(1u << i);
            }
        }
        // The continue inside the loop over i only moves to the next axis; this one ends the
        // parameter, even when its value had the wrong type.
        if (isAxis) continue;
        if (equalNoCase(n, "time")) {
            const double* v = in.want<double>(p, "a number");
            if (v && *v >= 0)
                s.time = *v;
            else if (v)
                in.fault(p, "is negative");
        } else if (equalNoCase(n, "speed")) {
            const double* v = in.want<double>(p, "a number");
            // Unlike time and delay, 0 is refused: Settings uses it for "no speed given", and the
            // duration is a distance divided by the speed.
            if (v && *v > 0)
                s.speed = *v;
            else if (v)
                in.fault(p, "must be above 0");
        } else if (equalNoCase(n, "delay")) {
            const double* v = in.want<double>(p, "a number");
            if (v && *v >= 0)
                s.delay = *v;
            else if (v)
                in.fault(p, "is negative");
        } else if (equalNoCase(n, "easeType")) {
            const std::string* v = in.want<std::string>(p, "an ease name");
            if (!v) continue;
            if (auto e = easeNamed(*v))
                s.ease = *e;
            else
                in.fault(p, "names no ease: '" + *v + "'");
        } else if (equalNoCase(n, "loopType")) {
            const std::string* v = in.want<std::string>(p, "a loop name");
            if (!v) continue;
            if (auto l = loopNamed(*v))
                s.loop = *l;
            else
                in.fault(p, "names no loop type: '" + *v + "'");
        } else if (equalNoCase(n, "onComplete")) {
            if (const std::string* v = in.want<std::string>(p, "a handler name")) s.onComplete = *v;
        } else if (equalNoCase(n, "onCompleteTarget")) {
            // Left unset, the handler is called on the tween's own object.
            if (const ObjectRef* v = in.want<ObjectRef>(p, "an object")) s.onCompleteTarget = *v;
        } else {
            in.fault(p, "is not a parameter of this tween");
        }
    }
    return s;
}

}  // namespace sh::ptween
