#pragma once
// What the engine knows of a component class: its name, how to make one, its fields (declared
// once, read by the scene loader, the checker and debugging), its handlers callable by name, and
// the names, tags and scenes it will look up at run time (for the checker).
//
// A component class declares, all optional except kTypeName:
//   static constexpr const char* kTypeName = "Foo";
//   template <class V> void fields(V& v) { v("speed", speed); v("target", target); }
//   static void handlers(HandlerTable<Foo>& h) { h.add("play", &Foo::play); }
//   static void lookups(Lookups& l) { l.object("rate-button", "SpriteButton"); }
// and derives from ComponentOf<Foo> (or ComponentOf<Foo, SomeBase>).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/component.h"

namespace sh {

struct ComponentType;

// A reference field to a component of a given type.
struct CompRefField {
    CompRefBase* ref;
    const ComponentType* type;
};

// A list of component references, type-erased so that one visitor serves every element type.
struct CompListField {
    void* list;
    const ComponentType* type;
    size_t (*size)(void*);
    void (*resize)(void*, size_t);
    CompRefBase& (*at)(void*, size_t);
};

using FieldRef =
    std::variant<bool*, int32_t*, float*, double*, std::string*, Vec2*, Vec3*, Color*, ObjectRef*,
                 std::vector<ObjectRef>*, std::vector<std::string>*, std::vector<int32_t>*,
                 std::vector<float>*, CompRefField, CompListField>;

template <class T>
const ComponentType& typeOf();

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void visit(const char* name, FieldRef field) = 0;

    template <class T>
    void operator()(const char* name, T& member) {
        visit(name, FieldRef(&member));
    }
    template <class T>
    void operator()(const char* name, CompRef<T>& member) {
        visit(name, CompRefField{&member, &typeOf<T>()});
    }
    template <class T>
    void operator()(const char* name, std::vector<CompRef<T>>& member) {
        using L = std::vector<CompRef<T>>;
        visit(name,
              CompListField{
                  &member, &typeOf<T>(), [](void* l) { return static_cast<L*>(l)->size(); },
                  [](void* l, size_t n) { static_cast<L*>(l)->resize(n); },
                  [](void* l, size_t i) -> CompRefBase& { return (*static_cast<L*>(l))[i]; }});
    }
};

// What a component's code will need of its scene at run time, beyond its fields' types; the
// scene checker verifies every need before the game runs.
class Lookups {
  public:
    struct ObjectNeed {
        std::string name;
        std::string component;  // "" when only the object is needed
        bool child = false;     // found among some object's children, where names may repeat
    };
    // A field naming a handler the component calls on the object of another field, with the
    // value of a number field as the argument when that is not 0 ("" for calls without one).
    struct HandlerField {
        std::string field;
        std::string targetField;
        std::string numberField;
    };
    struct SceneIndex {
        int index;
        std::string name;  // the scene the index must hold; "" for any
    };

    // An object found by name (the first of that name, active ones first).
    void object(std::string name, std::string component = "") {
        objects.push_back({std::move(name), std::move(component)});
    }
    // A child found by name under objects the component is given (a tile's "tens").
    void child(std::string name, std::string component = "") {
        objects.push_back({std::move(name), std::move(component), true});
    }
    // Objects named prefix + n for n in [from, to], e.g. the praise voices "v1" … "v7".
    void numbered(const std::string& prefix, int from, int to, const std::string& component = "") {
        for (int n = from; n <= to; ++n) object(prefix + std::to_string(n), component);
    }
    void tag(std::string t) { tags.push_back(std::move(t)); }
    void scene(std::string s) { scenes.push_back(std::move(s)); }
    void sceneIndex(int index, std::string name = "") {
        sceneIndices.push_back({index, std::move(name)});
    }
    // A string field holding a sprite name (sprites/NAME.svg) or a sound name (sounds/NAME.wav or
    // .ogg); "" shows or plays nothing.
    void spriteField(std::string field) { spriteFields.push_back(std::move(field)); }
    void soundField(std::string field) { soundFields.push_back(std::move(field)); }
    void handlerField(std::string field, std::string targetField, std::string numberField = "") {
        handlerFields.push_back({std::move(field), std::move(targetField), std::move(numberField)});
    }
    // A handler of its own that the component calls later by name (a delayed call, a tween's end).
    void delayedCall(std::string handler) { delayedCalls.push_back(std::move(handler)); }
    // The scene's main camera: an active object tagged "MainCamera" with an enabled Camera.
    void mainCamera() { needsMainCamera = true; }

    std::vector<ObjectNeed> objects;
    std::vector<std::string> tags;
    std::vector<std::string> scenes;
    std::vector<SceneIndex> sceneIndices;
    std::vector<std::string> spriteFields;
    std::vector<std::string> soundFields;
    std::vector<HandlerField> handlerFields;
    std::vector<std::string> delayedCalls;
    bool needsMainCamera = false;
};

// What a component's own check found in the values a scene gave it: faults, and sprite names
// for the checker to look for. A class declares `static void check(const T&, ComponentCheck&)`.
struct ComponentCheck {
    std::vector<std::string> faults;
    std::vector<std::string> sprites;
};

struct Handler {
    std::function<void(Component&)> noArg;
    std::function<void(Component&, int32_t)> intArg;
};

template <class T>
class HandlerTable {
  public:
    explicit HandlerTable(std::unordered_map<std::string, Handler>& table) : table_(table) {}
    void add(const std::string& name, void (T::*fn)()) {
        table_[name].noArg = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
    }
    void add(const std::string& name, void (T::*fn)(int32_t)) {
        table_[name].intArg = [fn](Component& c, int32_t v) { (static_cast<T&>(c).*fn)(v); };
    }

  private:
    std::unordered_map<std::string, Handler>& table_;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    void (*visitFields)(Component&, FieldVisitor&) = nullptr;
    bool (*matches)(const Component&) = nullptr;  // is the component this type or derived from it
    std::unordered_map<std::string, Handler> handlers;
    Lookups lookups;
    bool hasUpdate = false;
    void (*check)(const Component&, ComponentCheck&) = nullptr;

    const Handler* handler(std::string_view n) const {
        const auto it = handlers.find(std::string(n));
        return it == handlers.end() ? nullptr : &it->second;
    }
};

template <class T>
ComponentType makeComponentType() {
    ComponentType t;
    t.name = T::kTypeName;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        t.create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (requires(T & c, FieldVisitor & v) { c.fields(v); })
        t.visitFields = [](Component& c, FieldVisitor& v) { static_cast<T&>(c).fields(v); };
    t.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (requires(HandlerTable<T> & h) { T::handlers(h); }) {
        HandlerTable<T> table(t.handlers);
        T::handlers(table);
    }
    if constexpr (requires(Lookups & l) { T::lookups(l); }) T::lookups(t.lookups);
    if constexpr (requires(const T& c, ComponentCheck& k) { T::check(c, k); })
        t.check = [](const Component& c, ComponentCheck& k) {
            T::check(static_cast<const T&>(c), k);
        };
    // A class that declares its own update() (or inherits one) is stepped every frame.
    t.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    return t;
}

template <class T>
const ComponentType& typeOf() {
    static const ComponentType type = makeComponentType<T>();
    return type;
}

// CRTP base that ties a class to its ComponentType.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    const ComponentType& type() const override { return typeOf<Derived>(); }
};

// Component classes by name, for the scene loader and the checker.
class ComponentRegistry {
  public:
    template <class T>
    void add() {
        types_[T::kTypeName] = &typeOf<T>();
    }
    const ComponentType* find(std::string_view name) const {
        const auto it = types_.find(std::string(name));
        return it == types_.end() ? nullptr : it->second;
    }
    const std::map<std::string, const ComponentType*>& all() const { return types_; }

  private:
    std::map<std::string, const ComponentType*> types_;
};

}  // namespace sh
