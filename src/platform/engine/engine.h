#pragma once
// The engine: scene objects and their components, the frame, scenes, time, the log, the settings
// store, random numbers and app services. One Engine is one run of the game.
//
// Frame order (docs/architecture.md has the reasons):
//   clocks, Input hooks, start steps, Contacts hooks, Pointer hooks, per-frame steps,
//   step sequences, delayed calls, Tweens hooks, Services hooks, deferred destruction,
//   scene switch, Draw hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/app_services.h"
#include "platform/engine/clock.h"
#include "platform/engine/component.h"
#include "platform/engine/component_type.h"
#include "platform/engine/log.h"
#include "platform/engine/object_data.h"
#include "platform/engine/object_pool.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/prefs.h"
#include "platform/engine/random.h"
#include "platform/engine/sequence_scheduler.h"

namespace sh {

enum class Phase { Input, Contacts, Pointer, Tweens, Services, Draw };

// Engine-wide state of a subsystem or of a game class, made on first use and kept for the run.
class EngineService {
  public:
    virtual ~EngineService() = default;
};

struct EngineConfig {
    std::string prefsPath;  // "" keeps settings in memory
    uint64_t seed = 1;
    std::string logFile;  // "" logs to standard error only
    bool echoLog = true;
    std::shared_ptr<AppServices> services;        // defaults to RecordedServices
    const ComponentRegistry* registry = nullptr;  // defaults to an empty registry
    int screenWidth = 1280;
    int screenHeight = 720;
};

struct SceneInfo {
    std::string name;
    std::string file;                    // a scene file, or
    std::function<void(Engine&)> build;  // a scene made in code (tests)
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- frame -------------------------------------------------------------------------------
    // Runs one frame of `seconds` (game time scales with clock().timeScale, real time does not).
    void step(double seconds);
    const Clock& clock() const { return clock_; }
    Clock& clock() { return clock_; }
    using HookId = uint32_t;
    // Hooks in one phase run by ascending order, then by registration.
    HookId addHook(Phase phase, int order, std::function<void()> fn);
    void removeHook(HookId id);

    // --- objects -----------------------------------------------------------------------------
    ObjectRef createObject(std::string name, ObjectRef parent = {});
    // First live object with this name, preferring active ones; none when there is none.
    ObjectRef find(std::string_view name) const;
    std::vector<ObjectRef> findAllWithTag(std::string_view tag) const;
    std::vector<ObjectRef> roots() const;
    size_t objectCount() const { return liveObjects_; }
    ObjectRef refOf(uint32_t slot) const;

    // --- for the engine layer (drawing, tweens) -----------------------------------------------
    // Changes whenever an object or component comes, goes, moves in the hierarchy, or is
    // activated, enabled, disabled or queued for destruction: what is drawn, and in which scene
    // order, can only change with it.
    uint64_t structureVersion() const { return structureVersion_; }
    // Counts every object destroyed so far: a cached ObjectData pointer is still good while it
    // has not moved.
    uint64_t destroyedCount() const { return destroyedCount_; }
    // The record of a live object's slot, or nullptr.
    ObjectData* objectAt(uint32_t slot) const {
        return slot < slots_.size() ? slots_[slot].data.get() : nullptr;
    }
    // Root objects in scene order, and an object's children, without any destroyed ones.
    const std::vector<uint32_t>& rootSlots() const;
    const std::vector<uint32_t>& children(const ObjectData& d) const;
    // The object's world values, brought up to date (O(1) when nothing above it moved).
    const ObjectData& world(const ObjectData& d) const {
        if (d.worldDirty) refreshWorld(d);
        return d;
    }
    // Its world rotation as Euler angles, each in [0, 360); computed once per move.
    Vec3 worldEuler(const ObjectData& d) const {
        const ObjectData& w = world(d);
        return w.worldRotated ? turnedEuler(w) : Vec3{};
    }
    // Local transform setters that keep the world values below in step.
    void setLocalPosition(ObjectData& d, Vec3 local) {
        d.localPosition = local;
        if (!d.worldDirty) markMoved(d);
    }
    void setLocalScale(ObjectData& d, Vec3 scale) {
        d.localScale = scale;
        if (!d.worldDirty) markMoved(d);
    }
    void setLocalEuler(ObjectData& d, Vec3 degrees);

    // --- handlers by name --------------------------------------------------------------------
    // Calls `name` on every component of `target` that has it. With an argument, a handler
    // taking an integer is preferred and one taking none is accepted. Returns false, logging
    // the scene's fault, when no component answers.
    bool callHandler(ObjectRef target, std::string_view name, std::optional<int32_t> arg = {});
    bool callHandler(Component& target, std::string_view name, std::optional<int32_t> arg = {});
    // Delayed call of `name` on `owner` after `seconds` of game time; cancelled with its owner.
    void invoke(Component& owner, std::string name, double seconds);
    void cancelInvoke(const Component& owner, std::string_view name);
    size_t pendingInvokes() const { return invokes_.size(); }

    // --- scenes ------------------------------------------------------------------------------
    void registerScene(SceneInfo scene);
    // Reads the scene list of a manifest: {"scenes": ["MainMenu", ...]}, files beside it.
    bool registerScenesFromManifest(const std::string& manifestPath);
    const std::vector<SceneInfo>& scenes() const { return scenes_; }
    // Requests a switch; it happens in the scene-switch phase of this frame.
    void loadScene(int index);
    void loadScene(std::string_view name);
    // Switches now (start-up and tests). Returns false when the scene could not be built.
    bool loadSceneNow(std::string_view name);
    // Holds a requested switch while `ready` says no for that scene (a browser still downloading
    // its files): the current scene runs on, and the switch happens at the end of the first frame
    // in which it is ready. Without a gate every scene is ready.
    void setSceneGate(std::function<bool(const std::string&)> ready) {
        sceneGate_ = std::move(ready);
    }
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const;

    // --- services ----------------------------------------------------------------------------
    Log& log() { return log_; }
    Prefs& prefs() { return prefs_; }
    Random& random() { return random_; }
    AppServices& app() { return *services_; }
    const ComponentRegistry& registry() const { return *registry_; }
    void quit();
    // Takes back a quit: a random player starts the game again after the child quit it.
    void cancelQuit() { quit_ = false; }
    bool quitRequested() const { return quit_; }
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h);

    template <class T>
    T& service();
    template <class T>
    T* findService() const;

    // Scene loading builds objects without lifecycle calls, then wakes them all at once.
    class SilentBuild;

  private:
    friend class ObjectRef;
    friend class Component;
    friend class CompRefBase;

    struct Slot {
        uint32_t generation = 1;
        ObjectPool::Handle data;
        std::string lastName;  // kept after destruction, for error messages
    };
    struct CompSlot {
        uint32_t generation = 1;
        Component* component = nullptr;
    };
    struct Hook {
        HookId id;
        Phase phase;
        int order;
        std::function<void()> fn;
    };
    struct Invoke {
        CompRefBase owner;
        std::string name;
        double due;
    };

    ObjectData* dataOf(uint32_t index, uint32_t generation) const;
    Component* componentOf(uint32_t slot, uint32_t generation) const;
    const std::string& lastNameOf(uint32_t index) const;

    Component* attachComponent(uint32_t object, std::unique_ptr<Component> c);
    void refreshActive(uint32_t index, bool parentActive);
    void wakeComponent(Component& c);
    void notifyEnabled(Component& c, bool enabled);
    void queueStart(Component& c);
    void queueDestroy(uint32_t object);
    void queueDestroy(Component& c);
    void destroyObjectNow(uint32_t object);
    void destroyComponentNow(Component& c);
    void detachFromParent(uint32_t index);
    void setParent(uint32_t child, uint32_t parent, bool keepWorld);
    void rename(uint32_t index, std::string name);
    void markMoved(ObjectData& d);
    void refreshWorld(const ObjectData& d) const;
    Vec3 turnedEuler(const ObjectData& d) const;
    Vec3 worldPosition(uint32_t index) const;
    Quat worldRotation(uint32_t index) const;
    Vec3 worldScale(uint32_t index) const;
    Vec3 worldEuler(uint32_t index) const;
    Vec3 toParentSpace(uint32_t parent, Vec3 world) const;
    // Destruction in a pass leaves holes in the lists it touches and fills them once at its end,
    // so that destroying n objects costs O(n), not O(n²).
    class DestroyPass;
    void endDestroyPass();

    void runHooks(Phase phase);
    void mergeHooks();
    void runStarts();
    void runUpdates();
    void runInvokes();
    void flushDestroyed();
    void switchScene();
    bool buildScene(const SceneInfo& scene);
    void unloadScene();

    EngineConfig config_;
    Log log_;
    Prefs prefs_;
    Random random_;
    std::shared_ptr<AppServices> services_;
    const ComponentRegistry* registry_;
    ComponentRegistry emptyRegistry_;
    Clock clock_;
    int screenW_, screenH_;
    bool quit_ = false;

    ObjectPool objectPool_;  // before every handle into it
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<CompSlot> compSlots_;
    std::vector<uint32_t> freeCompSlots_;
    size_t liveObjects_ = 0;
    // The slots of each name, oldest first. A string of indices keeps up to three in place: nearly
    // every name has one object, and a vector would cost a heap block to make and free with each.
    std::unordered_map<std::string, std::u32string> byName_;
    mutable std::vector<uint32_t> roots_;
    uint64_t structureVersion_ = 0;
    uint64_t destroyedCount_ = 0;
    int destroyPass_ = 0;
    mutable bool rootsStale_ = false;
    std::vector<ObjectRef> staleParents_;
    std::vector<std::string> staleNames_;
    std::vector<uint32_t> freedInPass_;  // slots reused only once no list holds them

    std::vector<Component*> updatables_;
    bool updatablesHoles_ = false;
    std::vector<CompRefBase> startQueue_;
    std::vector<uint32_t> destroyQueue_;
    std::vector<CompRefBase> componentDestroyQueue_;
    std::vector<ObjectPool::Handle> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    int silentBuild_ = 0;
    std::vector<ObjectRef> silentCreated_;

    std::vector<std::unique_ptr<Hook>> hooks_;
    std::vector<std::unique_ptr<Hook>> pendingHooks_;
    int runningHooks_ = 0;
    HookId nextHook_ = 1;
    std::vector<Invoke> invokes_;
    SequenceScheduler sequences_;

    std::vector<SceneInfo> scenes_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    std::function<bool(const std::string&)> sceneGate_;

    std::vector<std::type_index> serviceOrder_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> serviceStore_;
};

class Engine::SilentBuild {
  public:
    explicit SilentBuild(Engine& e) : e_(e) { ++e_.silentBuild_; }
    ~SilentBuild();
    SilentBuild(const SilentBuild&) = delete;
    SilentBuild& operator=(const SilentBuild&) = delete;

  private:
    Engine& e_;
};

template <class T>
T& Engine::service() {
    const std::type_index key(typeid(T));
    auto it = serviceStore_.find(key);
    if (it == serviceStore_.end()) {
        std::unique_ptr<EngineService> made;
        if constexpr (std::is_constructible_v<T, Engine&>)
            made = std::make_unique<T>(*this);
        else
            made = std::make_unique<T>();
        it = serviceStore_.emplace(key, std::move(made)).first;
        serviceOrder_.push_back(key);
    }
    return static_cast<T&>(*it->second);
}

template <class T>
T* Engine::findService() const {
    const auto it = serviceStore_.find(std::type_index(typeid(T)));
    return it == serviceStore_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace sh
