#pragma once
// ObjectRef: a handle to a scene object that knows when the object is gone.
//
// A handle is an index (from 1; 0 means none) plus a generation. A handle to a destroyed or
// missing object compares equal to none, and every call through it logs one error naming the
// object and does nothing, returning a neutral value. Game code never needs to test a handle
// before using it; the scene's fault is logged and the frame goes on.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/engine/math.h"

namespace sh {

class Engine;
class Component;
struct ObjectData;

class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(Engine* engine, uint32_t index, uint32_t generation)
        : engine_(engine), index_(index), generation_(generation) {}

    bool alive() const { return data() != nullptr; }
    explicit operator bool() const { return alive(); }
    // A dead handle equals none and every other dead handle.
    friend bool operator==(const ObjectRef& a, const ObjectRef& b);

    uint32_t index() const { return index_; }
    Engine* engine() const { return engine_; }

    // Name and tag; "" on a dead handle.
    const std::string& name() const;
    void setName(std::string name) const;
    const std::string& tag() const;
    void setTag(std::string tag) const;
    bool compareTag(std::string_view tag) const { return alive() && this->tag() == tag; }

    bool activeSelf() const;
    bool activeInHierarchy() const;
    void setActive(bool active) const;

    // Transform. Positions in world units, angles in degrees (Euler, z then x then y).
    Vec3 position() const;
    void setPosition(Vec3 world) const;
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 local) const;
    Vec3 localScale() const;
    void setLocalScale(Vec3 scale) const;
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees) const;
    Vec3 eulerAngles() const;  // world rotation, each angle in [0, 360)
    Quat rotation() const;
    Vec3 lossyScale() const;
    // World point of a local point and back, through the whole parent chain.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    ObjectRef parent() const;
    // keepWorld: the object stays where it is on screen, its local values change.
    void setParent(ObjectRef parent, bool keepWorld = true) const;
    int childCount() const;
    ObjectRef child(int index) const;  // none (and a logged fault) when out of range
    ObjectRef findChild(std::string_view name) const;

    // Components, in the order they were added.
    std::span<const std::unique_ptr<Component>> components() const;
    template <class T>
    T* getComponent() const;
    template <class T, class... Args>
    T* addComponent(Args&&... args) const;
    Component* attach(std::unique_ptr<Component> component) const;

    // Destruction happens at the end of the frame; destroyImmediate at once.
    void destroy() const;
    void destroyImmediate() const;
    // Survive scene loads (the object is moved to the root first).
    void keepAcrossLoads() const;

    // The data, or nullptr with one logged error naming the object and the operation.
    ObjectData* require(const char* operation) const;
    ObjectData* data() const;

  private:
    Engine* engine_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

inline const ObjectRef none{};

template <class T>
T* ObjectRef::getComponent() const {
    for (const auto& c : components())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T, class... Args>
T* ObjectRef::addComponent(Args&&... args) const {
    if (!require("addComponent")) return nullptr;
    return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace sh
