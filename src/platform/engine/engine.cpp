/*
 * Runs one game world frame by frame and owns its objects and components. Both live in slot tables
 * and are reached through a slot index plus a generation, so a handle to something destroyed
 * resolves to nothing even after its slot is reused. step() drives a fixed order of hooks, starts,
 * updates, delayed calls and destruction, ending with the scene switch and drawing. Callbacks may
 * create, move or destroy anything at nearly any point, so loops here work on copies or handles
 * and look their data up again after each call. Destroyed items leave holes that are mended when
 * the outermost destroy pass ends, and world transforms are recomputed only when read after a
 * change.
 */
#include "platform/engine/engine.h"

#include <algorithm>

#include "platform/engine/short_text.h"

namespace sh {

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      prefs_(log_, config_.prefsPath),
      random_(config_.seed),
      services_(config_.services ? config_.services : std::make_shared<RecordedServices>()),
      registry_(config_.registry ? config_.registry : &emptyRegistry_),
      screenW_(config_.screenWidth),
      screenH_(config_.screenHeight),
      sequences_(clock_) {
    log_.setEcho(config_.echoLog);
    Log::setCurrent(&log_);
    if (!config_.logFile.empty() && !log_.openFile(config_.logFile))
        log_.error("cannot open log file " + config_.logFile);
    // Index 0 must never hold a real object: a parent of 0 means a root, and dataOf and refOf
    // treat 0 as nothing.
    slots_.emplace_back();      // slot 0 is "none"
    compSlots_.emplace_back();  // likewise
}

// Scope guard that counts nested destroy passes. Destroying a tree opens one pass per object, but
// only the outermost one, bringing the count back to 0, mends the lists, so a large tree costs one
// clean-up instead of one per object.
class Engine::DestroyPass {
  public:
    explicit DestroyPass(Engine& e) : e_(e) { ++e_.destroyPass_; }
    ~DestroyPass() {
        if (--e_.destroyPass_ == 0) e_.endDestroyPass();
    }
    DestroyPass(const DestroyPass&) = delete;
    DestroyPass& operator=(const DestroyPass&) = delete;

  private:
    Engine& e_;
};

Engine::~Engine() {
    // Every object gets its disable and destroy notifications while the services still exist.
    {
        DestroyPass pass(*this);
        // Iterates a copy because disable and destroy callbacks may create objects, which would
        // append to roots_ during the loop.
        for (uint32_t r : std::vector<uint32_t>(roots_)) destroyObjectNow(r);
    }
    flushDestroyed();
    // Services go in the reverse of serviceOrder_, so a later one can still use an earlier one
    // while it is torn down.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it)
        serviceStore_.erase(*it);
}

// ---------------------------------------------------------------------------------------------
// frame

void Engine::step(double seconds) {
    // Constructing another engine makes that engine's log current, so each step claims it back for
    // this one.
    Log::setCurrent(&log_);
    mergeHooks();
    clock_.advance(seconds);
    runHooks(Phase::Input);
    runStarts();
    runHooks(Phase::Contacts);
    runHooks(Phase::Pointer);
    runUpdates();
    sequences_.step();
    runInvokes();
    runHooks(Phase::Tweens);
    runHooks(Phase::Services);
    // Destruction comes after everything that can request it and before the scene switch, so Draw
    // hooks see neither objects queued this frame nor the scene that was left.
    flushDestroyed();
    switchScene();
    runHooks(Phase::Draw);
}

// A hook added from inside a running hook stays in pendingHooks_ until a later merge, at the
// latest the start of the next step. Otherwise it is merged at once and can run in the phases
// still to come.
Engine::HookId Engine::addHook(Phase phase, int order, std::function<void()> fn) {
    const HookId id = nextHook_++;
    pendingHooks_.push_back(std::make_unique<Hook>(Hook{id, phase, order, std::move(fn)}));
    if (runningHooks_ == 0) mergeHooks();
    return id;
}

// Only blanks the function, because runHooks may be walking the list; mergeHooks erases the empty
// entry later. Pending hooks are searched too, so a hook can be removed before it was ever merged.
void Engine::removeHook(HookId id) {
    for (auto* list : {&hooks_, &pendingHooks_})
        for (auto& h : *list)
            if (h && h->id == id) h->fn = nullptr;
}

void Engine::mergeHooks() {
    if (runningHooks_ != 0) return;
    std::erase_if(hooks_, [](const auto& h) { return !h->fn; });
    if (pendingHooks_.empty()) return;
    for (auto& h : pendingHooks_)
        if (h->fn) hooks_.push_back(std::move(h));
    pendingHooks_.clear();
    // The sort is stable, so hooks with the same phase and order run in the order they were added.
    std::stable_sort(hooks_.begin(), hooks_.end(), [](const auto& a, const auto& b) {
        return std::tie(a->phase, a->order) < std::tie(b->phase, b->order);
    });
}

void Engine::runHooks(Phase phase) {
    ++runningHooks_;
    // hooks_ does not change while hooks run: additions wait in pendingHooks_.
    for (auto& h : hooks_)
        if (h->phase == phase && h->fn) h->fn();
    --runningHooks_;
}

void Engine::runStarts() {
    std::vector<CompRefBase> queue;
    // The swap leaves an empty queue, so components woken by a start() call are queued for the
    // next frame and not started in this loop.
    queue.swap(startQueue_);
    for (auto& ref : queue) {
        Component* c = ref.getBase();
        if (!c || c->started_) continue;
        c->startQueued_ = false;
        // A component that is not active and enabled now is queued again when it becomes so.
        if (!c->enabledNotified_ || c->destroyQueued_) continue;
        // Set before the call, so a start() that disables and re-enables its own component does
        // not queue it a second time.
        c->started_ = true;
        c->start();
    }
}

void Engine::runUpdates() {
    // The count is fixed first and entries are read by index: components added during an update
    // are appended beyond n and wait, and the growing vector cannot invalidate the loop.
    // Components destroyed meanwhile leave a nullptr here.
    const size_t n = updatables_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updatables_[i];
        if (c && c->started_ && c->enabledNotified_ && !c->destroyQueued_) c->update();
    }
}

void Engine::runInvokes() {
    std::vector<Invoke> current;
    current.swap(invokes_);
    std::vector<Invoke> fire;
    for (auto& inv : current) {
        if (!inv.owner.alive()) continue;
        // Summed frame times can land a hair below the due time, and without the tolerance such a
        // call would slip by a whole frame.
        if (clock_.time + kTimeEpsilon >= inv.due)
            fire.push_back(std::move(inv));
        else
            invokes_.push_back(std::move(inv));
    }
    // The owner is looked up again because an earlier handler in this loop may have destroyed it.
    for (auto& inv : fire)
        if (Component* c = inv.owner.getBase()) callHandler(*c, inv.name);
}

// ---------------------------------------------------------------------------------------------
// objects

ObjectData* Engine::dataOf(uint32_t index, uint32_t generation) const {
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    // Destruction raises the slot's generation. A handle made at generation 3 finds 4 after that
    // and gets nullptr, even when a new object already sits in the slot.
    return s.generation == generation ? s.data.get() : nullptr;
}

Component* Engine::componentOf(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot >= compSlots_.size()) return nullptr;
    const CompSlot& s = compSlots_[slot];
    return s.generation == generation ? s.component : nullptr;
}

// For an empty slot this gives the name that destroyObjectNow saved there, so a message can still
// name an object that is gone.
const std::string& Engine::lastNameOf(uint32_t index) const {
    static const std::string unknown;
    if (index == 0 || index >= slots_.size()) return unknown;
    const Slot& s = slots_[index];
    return s.data ? s.data->name : s.lastName;
}

ObjectRef Engine::refOf(uint32_t slot) const {
    if (slot == 0 || slot >= slots_.size() || !slots_[slot].data) return {};
    return ObjectRef(const_cast<Engine*>(this), slot, slots_[slot].generation);
}

// The object is first made as a root and then moved by setParent, so there is one path for linking
// to a parent. A dead parent, or one from another engine, is logged and the object stays at the
// root; passing no parent at all is not an error.
ObjectRef Engine::createObject(std::string name, ObjectRef parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.data = objectPool_.make();
    slot.data->name = name;
    byName_[name].push_back(index);
    ++liveObjects_;
    ++structureVersion_;
    roots_.push_back(index);
    ObjectRef ref(this, index, slot.generation);
    if (parent.alive() && parent.engine() == this) {
        setParent(index, parent.index(), /*keepWorld=*/false);
    } else if (parent.index() != 0) {
        log_.error("createObject '" + name + "': parent is missing; made at the root");
    }
    // During a silent build activation waits until the outermost SilentBuild ends, so no callback
    // sees a half-built tree.
    if (silentBuild_) {
        silentCreated_.push_back(ref);
    } else {
        const ObjectData* d = slot.data.get();
        const bool parentActive = d->parent == 0 || slots_[d->parent].data->activeInHierarchy;
        refreshActive(index, parentActive);
    }
    return ref;
}

// Returns the first active object of that name, or else the first inactive one. If the list holds
// an inactive "door" and then an active "door", the second is returned. With no match fallback
// stays 0, which refOf turns into an empty reference.
ObjectRef Engine::find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return {};
    uint32_t fallback = 0;
    for (uint32_t idx : it->second) {
        const ObjectData* d = slots_[idx].data.get();
        if (!d) continue;
        if (d->activeInHierarchy) return refOf(idx);
        if (!fallback) fallback = idx;
    }
    return refOf(fallback);
}

// Results come in slot order, which differs from creation order once freed slots have been reused.
std::vector<ObjectRef> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<ObjectRef> out;
    for (uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].data && slots_[i].data->tag == tag) out.push_back(refOf(i));
    return out;
}

std::vector<ObjectRef> Engine::roots() const {
    std::vector<ObjectRef> out;
    out.reserve(roots_.size());
    for (uint32_t r : rootSlots()) out.push_back(refOf(r));
    return out;
}

// Drops the holes left by destroyed roots on first use after a destruction. Callers that run
// callbacks must copy the list, since it can change under them.
const std::vector<uint32_t>& Engine::rootSlots() const {
    if (rootsStale_) {
        std::erase_if(roots_, [&](uint32_t i) { return !slots_[i].data; });
        rootsStale_ = false;
    }
    return roots_;
}

// Prunes dead children on demand, as rootSlots does for roots. The cast is needed because a
// read-only query mends the list, without changing which live children it holds.
const std::vector<uint32_t>& Engine::children(const ObjectData& d) const {
    if (d.childrenStale) {
        auto& list = const_cast<ObjectData&>(d).children;
        std::erase_if(list, [&](uint32_t i) { return !slots_[i].data; });
        const_cast<ObjectData&>(d).childrenStale = false;
    }
    return d.children;
}

// The object goes to the end of the new name's list, so find() prefers active namesakes that were
// there before. The old entry is removed while d->name still holds the old key.
void Engine::rename(uint32_t index, std::string name) {
    ObjectData* d = slots_[index].data.get();
    auto& old = byName_[d->name];
    std::erase(old, index);
    if (old.empty()) byName_.erase(d->name);
    d->name = std::move(name);
    byName_[d->name].push_back(index);
}

Component* Engine::attachComponent(uint32_t object, std::unique_ptr<Component> c) {
    ObjectData* d = slots_[object].data.get();
    uint32_t slot;
    if (!freeCompSlots_.empty()) {
        slot = freeCompSlots_.back();
        freeCompSlots_.pop_back();
    } else {
        slot = uint32_t(compSlots_.size());
        compSlots_.emplace_back();
    }
    Component* raw = c.get();
    ++structureVersion_;
    compSlots_[slot].component = raw;
    raw->engine_ = this;
    raw->object_ = refOf(object);
    raw->slot_ = slot;
    // updateIndex_ remembers the place in updatables_, so destroyComponentNow can blank it without
    // a search. It stays negative for types without an update().
    if (raw->type().hasUpdate) {
        raw->updateIndex_ = int32_t(updatables_.size());
        updatables_.push_back(raw);
    }
    d->components.push_back(std::move(c));
    // On an inactive object, or during a silent build, nothing is called here; refreshActive wakes
    // the component when the object becomes active.
    if (!silentBuild_ && d->activeInHierarchy) {
        wakeComponent(*raw);
        notifyEnabled(*raw, true);
    }
    return raw;
}

void Engine::wakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set before awake(), so a callback that leads back here cannot wake the component twice.
    c.awoken_ = true;
    c.awake();
}

// Keeps onEnable() and onDisable() strictly paired through enabledNotified_, which records what
// the component was last told, while enabled_ is only what was asked for. The flag changes before
// the callback so that a nested call sees the new state.
void Engine::notifyEnabled(Component& c, bool enabled) {
    if (enabled) {
        const ObjectData* d = c.object_.data();
        if (c.enabledNotified_ || !c.enabled_ || c.destroyed_ || !d || !d->activeInHierarchy)
            return;
        c.enabledNotified_ = true;
        c.onEnable();
        queueStart(c);
    } else if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.onDisable();
    }
}

void Engine::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

// Brings an object's effective state in line with its own flag and its parent's, then goes down
// the tree. With an inactive parent, an object whose activeSelf is true still becomes inactive. If
// the result is unchanged the whole subtree is skipped, as its inputs have not changed either.
// Components are notified before children, in both directions.
void Engine::refreshActive(uint32_t index, bool parentActive) {
    ObjectData* d = slots_[index].data.get();
    if (!d) return;
    const bool now = parentActive && d->activeSelf;
    if (now == d->activeInHierarchy) return;
    d->activeInHierarchy = now;
    ++structureVersion_;
    const uint32_t generation = slots_[index].generation;
    // Handles are used instead of pointers because a callback may destroy a sibling component or
    // change the object's component list.
    std::vector<CompRefBase> comps;
    comps.reserve(d->components.size());
    for (auto& c : d->components) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.getBase();
        if (!c) continue;
        const ObjectData* cur = dataOf(index, generation);
        if (!cur || cur->activeInHierarchy != now) break;  // a callback changed the state again
        if (now) {
            wakeComponent(*c);
            notifyEnabled(*c, true);
        } else {
            notifyEnabled(*c, false);
            sequences_.stopOwnedBy(*c);
        }
    }
    d = dataOf(index, generation);
    if (!d) return;
    const std::vector<uint32_t> kids = children(*d);
    for (uint32_t ch : kids) {
        // Looked up for every child, since the previous child's callbacks may have destroyed this
        // object or switched it; the child gets the state as it is now.
        d = dataOf(index, generation);
        if (!d) return;
        refreshActive(ch, d->activeInHierarchy);
    }
}

// When the last nested guard ends, activates the new objects in creation order. Activating a
// parent already reaches its children, so those are skipped here. The list is swapped out first;
// objects created by the callbacks are activated directly because the count is already 0.
Engine::SilentBuild::~SilentBuild() {
    if (--e_.silentBuild_ != 0) return;
    std::vector<ObjectRef> made;
    made.swap(e_.silentCreated_);
    for (const ObjectRef& ref : made) {
        const ObjectData* d = ref.data();
        if (!d || d->activeInHierarchy) continue;
        const bool parentActive = d->parent == 0 || e_.slots_[d->parent].data->activeInHierarchy;
        e_.refreshActive(ref.index(), parentActive);
    }
}

void Engine::queueDestroy(uint32_t object) {
    ObjectData* d = slots_[object].data.get();
    if (!d || d->destroyQueued) return;
    d->destroyQueued = true;
    ++structureVersion_;
    destroyQueue_.push_back(object);
    // Its components take no more steps this frame.
    for (auto& c : d->components) c->destroyQueued_ = true;
}

void Engine::queueDestroy(Component& c) {
    if (c.destroyQueued_) return;
    c.destroyQueued_ = true;
    ++structureVersion_;
    // Queued as a handle, so a component that goes together with its object before the flush is
    // simply skipped.
    componentDestroyQueue_.emplace_back(&c);
}

// The order matters: onDisable() and onDestroy() run while handles to the component still resolve,
// and only then does the slot's generation rise. onDestroy() is left out for a component that was
// never awoken.
void Engine::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    notifyEnabled(c, false);
    c.destroyQueued_ = true;
    ++structureVersion_;
    if (c.awoken_) c.onDestroy();
    c.destroyed_ = true;
    sequences_.stopOwnedBy(c);
    // Taken after the callbacks, which may add components and so grow compSlots_.
    CompSlot& s = compSlots_[c.slot_];
    s.component = nullptr;
    ++s.generation;
    freeCompSlots_.push_back(c.slot_);
    if (c.updateIndex_ >= 0) {
        // A hole instead of an erase, so a running runUpdates keeps its indices; flushDestroyed
        // closes it.
        updatables_[size_t(c.updateIndex_)] = nullptr;
        updatablesHoles_ = true;
    }
    if (ObjectData* d = c.object_.data()) {
        auto it = std::find_if(d->components.begin(), d->components.end(),
                               [&](const auto& p) { return p.get() == &c; });
        if (it != d->components.end()) {
            // The component is kept until the flush, because one of its own methods may still be
            // on the call stack.
            componentGraveyard_.push_back(std::move(*it));
            d->components.erase(it);
        }
    }
}

// Takes down a whole subtree: first everything is deactivated, then children are destroyed depth
// first, then the object's components, and last its slot is emptied. Since callbacks may destroy
// this same object, its data is fetched again by generation after each stage.
void Engine::destroyObjectNow(uint32_t object) {
    ObjectData* d = slots_[object].data.get();
    if (!d) return;
    DestroyPass pass(*this);
    const uint32_t generation = slots_[object].generation;
    d->destroyQueued = true;
    if (d->activeInHierarchy) {
        // With activeSelf off, passing true for the parent still yields inactive, so the subtree
        // gets its disable calls whatever the parent's state.
        d->activeSelf = false;
        refreshActive(object, true);
    }
    d = dataOf(object, generation);
    if (!d) return;
    for (uint32_t ch : std::vector<uint32_t>(children(*d))) destroyObjectNow(ch);
    d = dataOf(object, generation);
    if (!d) return;
    // Plain pointers are enough here: destroyed components stay in componentGraveyard_, and
    // destroyComponentNow returns at once for one already destroyed.
    std::vector<Component*> comps;
    for (auto& c : d->components) comps.push_back(c.get());
    for (Component* c : comps) destroyComponentNow(*c);
    d = dataOf(object, generation);
    if (!d) return;
    // The lists that hold the object keep a hole until the pass ends.
    if (d->parent) {
        ObjectData* p = slots_[d->parent].data.get();
        // The flag ensures that a parent losing many children is listed only once per pass.
        if (p && !p->childrenStale) {
            p->childrenStale = true;
            staleParents_.push_back(refOf(d->parent));
        }
    } else {
        rootsStale_ = true;
    }
    // A name of its own goes at once; a list of namesakes is mended at the end of the pass.
    if (const auto named = byName_.find(d->name); named != byName_.end()) {
        if (named->second.size() == 1 && named->second.front() == object)
            byName_.erase(named);
        else
            staleNames_.push_back(d->name);
    }
    Slot& slot = slots_[object];
    slot.lastName = d->name;
    graveyard_.push_back(std::move(slot.data));
    ++slot.generation;
    // The slot is not reusable until the pass ends. The old parent's list still holds this index,
    // so a new object placed in it now would show up as that parent's child.
    freedInPass_.push_back(object);
    --liveObjects_;
    ++destroyedCount_;
    ++structureVersion_;
}

// Lists are purged before the slots are released, because a dead entry is recognised only by its
// empty slot. A parent that died in the same pass has no data behind its reference and is skipped.
void Engine::endDestroyPass() {
    const auto dead = [&](uint32_t i) { return !slots_[i].data; };
    rootSlots();
    for (const ObjectRef& p : staleParents_)
        if (const ObjectData* d = p.data()) children(*d);
    staleParents_.clear();
    for (const std::string& name : staleNames_) {
        const auto it = byName_.find(name);
        if (it == byName_.end()) continue;
        std::erase_if(it->second, dead);
        if (it->second.empty()) byName_.erase(it);
    }
    staleNames_.clear();
    freeSlots_.insert(freeSlots_.end(), freedInPass_.begin(), freedInPass_.end());
    freedInPass_.clear();
}

void Engine::flushDestroyed() {
    DestroyPass pass(*this);
    // Loops because destroy callbacks may queue further objects or components, which then go in
    // the same flush.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        std::vector<CompRefBase> comps;
        comps.swap(componentDestroyQueue_);
        for (auto& ref : comps)
            if (Component* c = ref.getBase()) destroyComponentNow(*c);
        std::vector<uint32_t> objects;
        objects.swap(destroyQueue_);
        for (uint32_t o : objects) destroyObjectNow(o);
    }
    // Freed only after both queues are empty, so pointers held by the destruction code above
    // remain valid throughout.
    graveyard_.clear();
    componentGraveyard_.clear();
    if (updatablesHoles_) {
        std::erase(updatables_, nullptr);
        // Closing holes shifts the later entries, so each one gets its new index: in [A, null, B],
        // B moves from 2 to 1.
        for (size_t i = 0; i < updatables_.size(); ++i) updatables_[i]->updateIndex_ = int32_t(i);
        updatablesHoles_ = false;
    }
}

// ---------------------------------------------------------------------------------------------
// transforms

void Engine::detachFromParent(uint32_t index) {
    ObjectData* d = slots_[index].data.get();
    if (!d || d->parent == 0) return;
    if (ObjectData* p = slots_[d->parent].data.get()) std::erase(p->children, index);
    d->parent = 0;
    roots_.push_back(index);
}

// Relies on the rule that everything below a dirty object is dirty too, which lets it stop early.
// refreshWorld keeps that rule by going through the parent's world values before it clears its own
// mark.
void Engine::markMoved(ObjectData& d) {
    if (d.worldDirty) return;  // and so is everything below it
    d.worldDirty = true;
    for (uint32_t ch : d.children)
        if (ObjectData* c = slots_[ch].data.get()) markMoved(*c);
}

void Engine::setLocalEuler(ObjectData& d, Vec3 degrees) {
    // The angles are stored as written, because a quaternion cannot tell 720 degrees from 0.
    d.localEuler = degrees;
    // An object that does not turn never pays for the trigonometry.
    d.locallyRotated = !(degrees == Vec3{});
    d.localRotation = d.locallyRotated ? Quat::fromEuler(degrees) : Quat{};
    markMoved(d);
}

// The same arithmetic as composing the chain from the root on every read; only the products with
// an identity rotation, which change nothing, are left out.
void Engine::refreshWorld(const ObjectData& d) const {
    if (!d.parent) {
        d.worldPosition = d.localPosition;
        d.worldRotation = d.localRotation;
        d.worldScale = d.localScale;
        d.worldRotated = d.locallyRotated;
    } else {
        const ObjectData& p = world(*slots_[d.parent].data);
        // The parent's scale applies before its rotation. With an unrotated parent at x = 10 and
        // scale 2, a child at local x = 3 ends up at 10 + 2 * 3 = 16.
        const Vec3 offset = scaled(p.worldScale, d.localPosition);
        d.worldPosition =
            p.worldPosition + (p.worldRotated ? p.worldRotation.rotate(offset) : offset);
        d.worldRotation = p.worldRotated ? p.worldRotation * d.localRotation : d.localRotation;
        d.worldScale = scaled(p.worldScale, d.localScale);
        d.worldRotated = p.worldRotated || d.locallyRotated;
    }
    // Euler angles are only marked stale; turnedEuler converts them when somebody asks.
    d.worldEulerFresh = false;
    d.worldDirty = false;
}

Quat Engine::worldRotation(uint32_t index) const {
    return world(*slots_[index].data).worldRotation;
}

Vec3 Engine::worldScale(uint32_t index) const {
    return world(*slots_[index].data).worldScale;
}

Vec3 Engine::worldPosition(uint32_t index) const {
    return world(*slots_[index].data).worldPosition;
}

Vec3 Engine::worldEuler(uint32_t index) const {
    return worldEuler(*slots_[index].data);
}

// Converts worldRotation as it stands and caches the result, so the object's world values must be
// up to date before the call.
Vec3 Engine::turnedEuler(const ObjectData& d) const {
    if (!d.worldEulerFresh) {
        d.worldEuler = d.worldRotation.toEuler();
        d.worldEulerFresh = true;
    }
    return d.worldEuler;
}

// Undoes refreshWorld in reverse: subtract the position, turn back, divide by the scale. For an
// unrotated parent at x = 10 with scale 2, world x = 16 gives (16 - 10) / 2 = 3.
Vec3 Engine::toParentSpace(uint32_t parent, Vec3 world) const {
    if (!parent) return world;
    const Vec3 s = worldScale(parent);
    return divided(worldRotation(parent).inverse().rotate(world - worldPosition(parent)), s);
}

void Engine::setParent(uint32_t child, uint32_t parent, bool keepWorld) {
    ObjectData* d = slots_[child].data.get();
    if (d->parent == parent) return;
    // Walks up from the new parent. If B is a child of A, putting A under B meets A on the second
    // step and is refused, since a cycle would make every walk to the root endless.
    for (uint32_t p = parent; p; p = slots_[p].data->parent) {
        if (p == child) {
            log_.error("setParent: '" + d->name + "' cannot be its own ancestor");
            return;
        }
    }
    // Read before the link changes, because afterwards the same calls would give the pose under
    // the new parent.
    const Vec3 pos = worldPosition(child);
    const Quat rot = worldRotation(child);
    const Vec3 scale = worldScale(child);
    const uint32_t oldParent = d->parent;
    const bool oldPlain = !oldParent || worldRotation(oldParent).w == 1.0f;
    ++structureVersion_;
    detachFromParent(child);
    if (parent) {
        std::erase(roots_, child);
        d->parent = parent;
        slots_[parent].data->children.push_back(child);
        // unloadScene looks at this flag on roots only, so an object that gets a parent gives it
        // up and shares its root's fate.
        d->survivesLoads = false;
    }
    // Marked before the local values are rewritten. Only the parent's world values are read in
    // between, so the mark is still set when they change.
    markMoved(*d);
    if (keepWorld) {
        d->localPosition = toParentSpace(parent, pos);
        const Quat parentRot = parent ? worldRotation(parent) : Quat{};
        // With no rotation above either place the Euler angles are kept as written (-720 stays).
        if (!(oldPlain && parentRot.w == 1.0f))
            setLocalEuler(*d, (parentRot.inverse() * rot).toEuler());
        const Vec3 ps = parent ? worldScale(parent) : Vec3{1, 1, 1};
        d->localScale = divided(scale, ps);
    }
    if (!silentBuild_) {
        const bool parentActive = !parent || slots_[parent].data->activeInHierarchy;
        refreshActive(child, parentActive);
    }
}

// ---------------------------------------------------------------------------------------------
// handlers by name and delayed calls

bool Engine::callHandler(Component& target, std::string_view name, std::optional<int32_t> arg) {
    const Handler* h = target.type().handler(name);
    // A number goes to the handler that takes one if it exists; otherwise the plain handler runs
    // and the number is dropped. A handler that only takes a number is not called without one, and
    // that is logged as a fault.
    if (h && arg && h->intArg) {
        h->intArg(target, *arg);
        return true;
    }
    if (h && h->noArg) {
        h->noArg(target);
        return true;
    }
    log_.error("scene fault: " + std::string(target.type().name) + " on '" + target.name() +
               "' has no handler '" + shortText(name) + "'" + (arg ? " taking a number" : ""));
    return false;
}

// Calls the handler on each component of the object that has it, not just the first. A component
// without it is passed over quietly, and a fault is logged only when none answered.
bool Engine::callHandler(ObjectRef target, std::string_view name, std::optional<int32_t> arg) {
    ObjectData* d = target.require("callHandler");
    if (!d) return false;
    std::vector<CompRefBase> comps;
    for (auto& c : d->components) comps.emplace_back(c.get());
    bool answered = false;
    for (auto& ref : comps) {
        Component* c = ref.getBase();
        if (!c) continue;
        const Handler* h = c->type().handler(name);
        if (!h) continue;
        if (arg && h->intArg) {
            h->intArg(*c, *arg);
            answered = true;
        } else if (h->noArg) {
            h->noArg(*c);
            answered = true;
        }
    }
    if (!answered)
        log_.error("scene fault: no component on '" + target.name() + "' has a handler '" +
                   shortText(name) + "'" + (arg ? " taking a number" : ""));
    return answered;
}

void Engine::invoke(Component& owner, std::string name, double seconds) {
    // The due time is in game time, so a timeScale of 0 holds the call back and a larger one
    // brings it closer.
    invokes_.push_back({CompRefBase(&owner), std::move(name), clock_.time + seconds});
}

// An empty name cancels all of the owner's waiting calls.
void Engine::cancelInvoke(const Component& owner, std::string_view name) {
    std::erase_if(invokes_, [&](const Invoke& inv) {
        return inv.owner.getBase() == &owner && (name.empty() || inv.name == name);
    });
}

// ---------------------------------------------------------------------------------------------
// the scene switch (the scene list and reading scenes are in engine_scenes.cpp)

void Engine::unloadScene() {
    DestroyPass pass(*this);
    // A root marked to survive keeps its whole subtree, since children are never examined. The
    // outer pass makes the clean-up happen once for the entire scene.
    for (uint32_t r : std::vector<uint32_t>(roots_)) {
        const ObjectData* d = slots_[r].data.get();
        if (d && !d->survivesLoads) destroyObjectNow(r);
    }
    std::erase_if(invokes_, [](const Invoke& inv) { return !inv.owner.alive(); });
}

// ---------------------------------------------------------------------------------------------
// misc

void Engine::quit() {
    // Only records the request and tells the services; step() itself does not look at the flag.
    quit_ = true;
    services_->quit();
}

void Engine::setScreenSize(int w, int h) {
    // Keeps both sides at 1 or more: a size of 0 by 720 is stored as 1 by 720.
    screenW_ = std::max(1, w);
    screenH_ = std::max(1, h);
}

}  // namespace sh
