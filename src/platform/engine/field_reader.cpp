/*
 * Turns JSON values into a component's fields. For each field a component declares, visit looks
 * the name up in the JSON object and hands the value to a ValueReader, whose overload is picked by
 * the kind of pointer or reference held in the FieldRef. The overloads rest on the small read
 * functions, which report a bad value by returning false, and the reader turns that into a line in
 * the shared error list. Reading goes on after a fault, so one pass gathers the faults of all the
 * fields visited. Object and component paths go through the ReferenceResolver given by the caller.
 */
#include "platform/engine/field_reader.h"

#include <cstdint>
#include <limits>

namespace sh {

namespace {

using nlohmann::json;

bool readFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

// Reads between minN and maxN numbers into dst, which must have room for maxN. Elements beyond the
// array's length keep what the caller put there, so callers fill in defaults first. A bad element
// fails after earlier ones were written, which is why callers pass a local buffer and not the
// field itself.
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

// Accepts "#rrggbb", "#rrggbbaa" or an array of three or four numbers; without an alpha it is 1.
// Array numbers are taken as they are, with no scaling or clamping. The colour is assigned after
// the whole value has been read, so a failure leaves it unchanged.
bool readColor(const json& v, Color& c) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float ch[4] = {1, 1, 1, 1};
        // Channel i takes the digits at 1 + 2i and 2 + 2i. Seven characters give three rounds and
        // nine give four, so ch is never overrun. "#ff8000" becomes 1, 128/255 (about 0.502), 0,
        // with alpha still 1.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return false;
            ch[i] = float(hi * 16 + lo) / 255.0f;
        }
        c = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    float ch[4] = {1, 1, 1, 1};
    if (!readVec(v, ch, 3, 4)) return false;
    c = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Refuses out-of-range values where a plain conversion would wrap: 2147483647 is read, 2147483648
// is not. A number written as 2.0 is refused too, because the JSON library holds it as floating
// point.
bool readInt(const json& v, int32_t& out) {
    if (!v.is_number_integer()) return false;
    // Above the int64 range a number is held unsigned and would wrap as int64_t.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
        return false;
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
        return false;
    out = int32_t(i);
    return true;
}

bool readString(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// One field's value read into its member: an overload for each kind of field. A value of the
// wrong kind leaves the member as it was and adds "name: what was expected" to the errors.
class ValueReader {
  public:
    // Keeps references to the value, the resolver and the error list, so it must not outlive them;
    // visit uses it as a temporary within one statement.
    ValueReader(const json& v, ReferenceResolver& resolver, std::vector<std::string>& errors,
                const char* name)
        : v_(v), resolver_(resolver), errors_(errors), name_(name) {}

    void operator()(bool* f) const {
        if (v_.is_boolean())
            *f = v_.get<bool>();
        else
            fail("expected true or false");
    }
    void operator()(int32_t* f) const {
        if (!readInt(v_, *f)) fail("expected a 32-bit integer");
    }
    void operator()(float* f) const {
        if (!readFloat(v_, *f)) fail("expected a number");
    }
    void operator()(double* f) const {
        if (v_.is_number())
            *f = v_.get<double>();
        else
            fail("expected a number");
    }
    void operator()(std::string* f) const {
        if (!readString(v_, *f)) fail("expected a string");
    }
    void operator()(Vec2* f) const {
        float d[2] = {0, 0};
        if (readVec(v_, d, 2, 2))
            *f = {d[0], d[1]};
        else
            fail("expected [x, y]");
    }
    // Two numbers are enough: [3, 4] gives z = 0 from the zeroed buffer.
    void operator()(Vec3* f) const {
        float d[3] = {0, 0, 0};
        if (readVec(v_, d, 2, 3))
            *f = {d[0], d[1], d[2]};
        else
            fail("expected [x, y, z]");
    }
    void operator()(Color* f) const {
        if (!readColor(v_, *f)) fail("expected [r, g, b, a] or \"#rrggbb\"");
    }
    void operator()(std::vector<std::string>* f) const {
        list(f, "expected a list of strings", readString);
    }
    void operator()(std::vector<int32_t>* f) const {
        list(f, "expected a list of integers", readInt);
    }
    void operator()(std::vector<float>* f) const {
        list(f, "expected a list of numbers", readFloat);
    }

    // An explicit null clears the reference. That differs from leaving the field out, which keeps
    // whatever the member already held.
    void operator()(ObjectRef* f) const {
        if (v_.is_null())
            *f = ObjectRef{};
        else if (!v_.is_string())
            fail("expected an object path");
        else if (!resolver_.object(v_.get<std::string>(), f))
            fail("no object at '" + v_.get<std::string>() + "'");
    }
    void operator()(std::vector<ObjectRef>* f) const {
        if (!v_.is_array()) return fail("expected a list of object paths");
        // Sized before any path is resolved, so entry i of the JSON stays entry i of the list.
        // Null entries and entries of the wrong kind stay as empty references, and the loop
        // carries on so that every faulty entry is reported by its index.
        f->assign(v_.size(), ObjectRef{});
        for (size_t i = 0; i < v_.size(); ++i) {
            const json& e = v_[i];
            if (e.is_null()) continue;
            if (!e.is_string())
                fail("entry " + std::to_string(i) + ": expected an object path");
            else if (!resolver_.object(e.get<std::string>(), &(*f)[i]))
                fail("entry " + std::to_string(i) + ": no object at '" + e.get<std::string>() +
                     "'");
        }
    }
    // The type travels with the field, so one overload serves references to any component type and
    // the message can name the type that was looked for.
    void operator()(CompRefField f) const {
        if (v_.is_null())
            *f.ref = CompRefBase{};
        else if (!v_.is_string())
            fail("expected an object path");
        else if (!resolver_.component(v_.get<std::string>(), *f.type, f.ref))
            fail("no " + f.type->name + " at '" + v_.get<std::string>() + "'");
    }
    void operator()(CompListField f) const {
        if (!v_.is_array()) return fail("expected a list of object paths");
        // The list's element type is hidden here, so it is resized and indexed through the
        // functions the field carries. As with object lists, null entries keep their place.
        f.resize(f.list, v_.size());
        for (size_t i = 0; i < v_.size(); ++i) {
            const json& e = v_[i];
            if (e.is_null()) continue;
            if (!e.is_string())
                fail("entry " + std::to_string(i) + ": expected an object path");
            else if (!resolver_.component(e.get<std::string>(), *f.type, &f.at(f.list, i)))
                fail("entry " + std::to_string(i) + ": no " + f.type->name + " at '" +
                     e.get<std::string>() + "'");
        }
    }

  private:
    void fail(const std::string& what) const { errors_.push_back(name_ + ": " + what); }

    // A list read whole or, at its first faulty entry, no further.
    template <class T>
    void list(std::vector<T>* f, const char* what, bool (*readOne)(const json&, T&)) const {
        if (!v_.is_array()) return fail(what);
        // From here the old contents are gone: [1, 2, "x", 4] read as integers leaves 1 and 2 in
        // the list and adds one error. A value that is not an array returns before this and leaves
        // the list alone.
        f->clear();
        for (const auto& e : v_) {
            T x{};
            if (!readOne(e, x)) return fail(what);
            f->push_back(std::move(x));
        }
    }

    const json& v_;
    ReferenceResolver& resolver_;
    std::vector<std::string>& errors_;
    std::string name_;
};

}  // namespace

void FieldReader::visit(const char* name, FieldRef field) {
    // Noted before the lookup, so seen holds declared names even when the JSON lacks them.
    seen.emplace_back(name);
    // A missing field is no error and keeps its current value. The check is also needed because
    // values_ is const, and indexing a const JSON object requires the key to exist.
    if (!values_.contains(name)) return;
    std::visit(ValueReader(values_[name], resolver_, errors, name), field);
}

}  // namespace sh
