/*
 * Fills typed fields from one JSON object. Fields arrive one at a time at visit(), which looks up
 * the name, picks a branch by the type held in the FieldRef and writes through the pointer it
 * carries. Numbers, vectors and colours go through the small helpers, which return false for a
 * value of the wrong shape, while object and component paths go to the resolver. A bad value adds
 * a line to the error list instead of stopping the reader, so one pass over a component gathers
 * the faults of all its fields.
 */
#include "platform/engine/field_reader.h"

#include <cstdint>
#include <limits>

namespace sh {

namespace {

using nlohmann::json;

// Integers count as numbers here, so 3 reads as 3.0. On any other value `out` is left alone.
bool readFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

// Slots past the end of a short array keep what the caller put there, which is how defaults work:
// [1, 2] read into {0, 0, 0} gives {1, 2, 0}. `dst` needs room for maxN floats. A bad element
// leaves the earlier ones already written, so callers pass a scratch array and copy it only on
// success.
bool readVec(const json& v, float* dst, size_t minN, size_t maxN) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) return false;
    for (size_t i = 0; i < v.size(); ++i)
        if (!readFloat(v[i], dst[i])) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool readColor(const json& v, Color& c) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // '#' plus three or four pairs of digits. The size is tested first, so s[0] exists when it
        // is read.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float ch[4] = {1, 1, 1, 1};
        // Pair i sits at s[1 + 2i] and s[2 + 2i]. Seven characters give i = 0 to 2 and leave alpha
        // at 1; nine also fill alpha. "80" becomes 8 * 16 + 0 = 128, then 128 / 255, about 0.502.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return false;
            ch[i] = float(hi * 16 + lo) / 255.0f;
        }
        c = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    // The list form is taken as written, with no division by 255 and no clamping; three numbers
    // leave alpha at 1.
    float ch[4] = {1, 1, 1, 1};
    if (!readVec(v, ch, 3, 4)) return false;
    c = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// A number written with a fraction, even 3.0, is held as floating point and refused. `out` changes
// only on success.
bool readInt(const json& v, int32_t& out) {
    if (!v.is_number_integer()) return false;
    // Above the int64 range a number is held unsigned and would wrap as int64_t.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
        return false;
    // An unsigned value is at most 2147483647 by now, so it fits. The lower bound below catches
    // signed input such as -3000000000.
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
        return false;
    out = int32_t(i);
    return true;
}

}  // namespace

void FieldReader::visit(const char* name, FieldRef field) {
    // Noted before the lookup, so declared fields that the JSON leaves out are listed too.
    seen.emplace_back(name);
    // A missing field is no error and its target keeps its value. The test also protects the []
    // below, which on a const object must not be given an unknown key.
    if (!values_.contains(name)) return;
    const json& v = values_[name];
    const std::string n = name;
    // Returns void, so `return fail(...)` in a branch records the error and leaves that field
    // only.
    auto fail = [&](const std::string& what) { errors.push_back(n + ": " + what); };

    std::visit(
        [&](auto&& f) {
            using F = std::decay_t<decltype(f)>;
            // The choice is made at compile time because the assignments in one branch would not
            // compile for the other field types.
            if constexpr (std::is_same_v<F, bool*>) {
                if (v.is_boolean())
                    *f = v.get<bool>();
                else
                    fail("expected true or false");
            } else if constexpr (std::is_same_v<F, int32_t*>) {
                if (!readInt(v, *f)) fail("expected a 32-bit integer");
            } else if constexpr (std::is_same_v<F, float*>) {
                if (!readFloat(v, *f)) fail("expected a number");
            } else if constexpr (std::is_same_v<F, double*>) {
                if (v.is_number())
                    *f = v.get<double>();
                else
                    fail("expected a number");
            } else if constexpr (std::is_same_v<F, std::string*>) {
                if (v.is_string())
                    *f = v.get<std::string>();
                else
                    fail("expected a string");
            } else if constexpr (std::is_same_v<F, Vec2*>) {
                float d[2] = {0, 0};
                if (readVec(v, d, 2, 2))
                    *f = {d[0], d[1]};
                else
                    fail("expected [x, y]");
            } else if constexpr (std::is_same_v<F, Vec3*>) {
                float d[3] = {0, 0, 0};
                // Two numbers are enough: [4, 5] gives z = 0.
                if (readVec(v, d, 2, 3))
                    *f = {d[0], d[1], d[2]};
                else
                    fail("expected [x, y, z]");
            } else if constexpr (std::is_same_v<F, Color*>) {
                if (!readColor(v, *f)) fail("expected [r, g, b, a] or \"#rrggbb\"");
            } else if constexpr (std::is_same_v<F, ObjectRef*>) {
                // null is a valid value that clears the reference, not a fault.
                if (v.is_null())
                    *f = ObjectRef{};
                else if (!v.is_string())
                    fail("expected an object path");
                else if (!resolver_.object(v.get<std::string>(), f))
                    fail("no object at '" + v.get<std::string>() + "'");
            } else if constexpr (std::is_same_v<F, std::vector<ObjectRef>*>) {
                if (!v.is_array()) return fail("expected a list of object paths");
                // Sized once before the loop, so entries keep their JSON positions, null ones stay
                // empty, and the element addresses given to the resolver are not moved by growth.
                f->assign(v.size(), ObjectRef{});
                for (size_t i = 0; i < v.size(); ++i) {
                    if (v[i].is_null()) continue;
                    if (!v[i].is_string())
                        fail("entry " + std::to_string(i) + ": expected an object path");
                    else if (!resolver_.object(v[i].get<std::string>(), &(*f)[i]))
                        fail("entry " + std::to_string(i) + ": no object at '" +
                             v[i].get<std::string>() + "'");
                }
            } else if constexpr (std::is_same_v<F, std::vector<std::string>*>) {
                if (!v.is_array()) return fail("expected a list of strings");
                // The list is replaced in place. A bad element ends the reading with what came
                // before it kept: ["a", 5, "b"] leaves {"a"} and one error.
                f->clear();
                for (const auto& e : v) {
                    if (!e.is_string()) return fail("expected a list of strings");
                    f->push_back(e.get<std::string>());
                }
            } else if constexpr (std::is_same_v<F, std::vector<int32_t>*>) {
                if (!v.is_array()) return fail("expected a list of integers");
                f->clear();
                for (const auto& e : v) {
                    int32_t i = 0;
                    // Each element obeys the same 32-bit range as a single integer field.
                    if (!readInt(e, i)) return fail("expected a list of integers");
                    f->push_back(i);
                }
            } else if constexpr (std::is_same_v<F, std::vector<float>*>) {
                if (!v.is_array()) return fail("expected a list of numbers");
                f->clear();
                for (const auto& e : v) {
                    float x = 0;
                    if (!readFloat(e, x)) return fail("expected a list of numbers");
                    f->push_back(x);
                }
            } else if constexpr (std::is_same_v<F, CompRefField>) {
                if (v.is_null())
                    *f.ref = CompRefBase{};
                else if (!v.is_string())
                    fail("expected an object path");
                else if (!resolver_.component(v.get<std::string>(), *f.type, f.ref))
                    fail("no " + f.type->name + " at '" + v.get<std::string>() + "'");
            } else if constexpr (std::is_same_v<F, CompListField>) {
                if (!v.is_array()) return fail("expected a list of object paths");
                // The element type is not known here, so the field brings its own resize and
                // element access. The resize must come first, since the loop asks for entries up
                // to v.size() - 1.
                f.resize(f.list, v.size());
                for (size_t i = 0; i < v.size(); ++i) {
                    if (v[i].is_null()) continue;
                    if (!v[i].is_string())
                        fail("entry " + std::to_string(i) + ": expected an object path");
                    else if (!resolver_.component(v[i].get<std::string>(), *f.type,
                                                  &f.at(f.list, i)))
                        fail("entry " + std::to_string(i) + ": no " + f.type->name + " at '" +
                             v[i].get<std::string>() + "'");
                }
            }
        },
        field);
}

}  // namespace sh
