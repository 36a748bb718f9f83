#pragma once
// Component: the base of every behaviour attached to a scene object.
//
// Lifecycle, as the engine calls it (see docs/architecture.md for the frame order):
//   awake()     once, when the component is added to an active object, or when its object first
//               becomes active in the hierarchy;
//   onEnable()  each time it becomes enabled on an active object;
//   start()     once, before its first update(), in the first frame in which it is active and
//               enabled (a component added during a frame starts in the next);
//   update()    every frame while active and enabled;
//   onDisable() each time it stops being enabled on an active object;
//   onDestroy() once, when it is destroyed (only if awake() ran).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/object_ref.h"

namespace sh {

struct ComponentType;
class Sequence;
class Collider;
class Collider2D;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const ComponentType& type() const = 0;

    ObjectRef object() const { return object_; }
    Engine& engine() const { return *engine_; }
    const std::string& name() const { return object_.name(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    // destroy() was called; the component goes at the end of the frame and takes no more steps.
    bool destroyQueued() const { return destroyQueued_; }

    // Removes this component at the end of the frame; the rest of the frame's steps still run.
    void destroy();

    // Step sequences owned by this component; they stop when its object is deactivated or the
    // component is destroyed.
    void startSequence(Sequence sequence);
    void stopAllSequences();

    // Calls the handler `name` on this component after `seconds` of game time.
    void invoke(std::string name, double seconds);
    void cancelInvoke(std::string_view name);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer calls for a component whose object has a collider under the pointer.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    // Trigger contacts reported to the components of the trigger's object.
    virtual void onTriggerContact(Collider& /*other*/) {}
    virtual void onTriggerContact2D(Collider2D& /*other*/) {}

  private:
    friend class Engine;
    friend class CompRefBase;
    Engine* engine_ = nullptr;
    ObjectRef object_;
    uint32_t slot_ = 0;
    int32_t updateIndex_ = -1;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledNotified_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
};

// Handle to a component, with the same rules as ObjectRef: a dead handle is none.
class CompRefBase {
  public:
    CompRefBase() = default;
    explicit CompRefBase(const Component* c);
    Component* getBase() const;
    bool alive() const { return getBase() != nullptr; }
    explicit operator bool() const { return alive(); }
    ObjectRef object() const;
    void reset() { *this = CompRefBase(); }

  protected:
    // Logs one error naming the object (or "none") when the component is gone.
    void reportMissing(const char* typeName, const char* operation) const;

  private:
    Engine* engine_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    ObjectRef object_;
};

template <class T>
class CompRef : public CompRefBase {
  public:
    CompRef() = default;
    CompRef(const T* c) : CompRefBase(c) {}  // NOLINT: implicit, like a pointer
    T* get() const { return static_cast<T*>(getBase()); }

    // Runs f(component) when it is alive; otherwise logs the scene's fault. Returns whether f ran.
    template <class F>
    bool with(F&& f, const char* operation = "call") const {
        if (T* t = get()) {
            f(*t);
            return true;
        }
        reportMissing(T::kTypeName, operation);
        return false;
    }
};

}  // namespace sh
