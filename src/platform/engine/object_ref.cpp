/*
 * Carries out every call on a scene object handle by first resolving the handle to the engine's
 * record. Most calls go through require(), which logs one error when the object is gone, and then
 * return a neutral value or do nothing. Plain reads come straight from the record, while changes
 * to the transform, the hierarchy or an object's lifetime go through the engine, which keeps the
 * values derived from them in step. The handle itself is not changed by these calls, which is why
 * even the setters are const.
 */
#include "platform/engine/object_ref.h"

#include "platform/engine/engine.h"

namespace sh {

// Liveness is compared before identity: two dead handles are equal whatever their indices, and a
// dead one never equals a live one.
bool operator==(const ObjectRef& a, const ObjectRef& b) {
    const bool la = a.alive(), lb = b.alive();
    if (!la || !lb) return la == lb;
    return a.engine_ == b.engine_ && a.index_ == b.index_ && a.generation_ == b.generation_;
}

ObjectData* ObjectRef::data() const {
    return engine_ ? engine_->dataOf(index_, generation_) : nullptr;
}

// The message depends on what is still known. A handle with an engine reports the last name held
// for its slot, as in "scene fault: setTag on missing object 'Lamp'". A handle without one can
// only use the log current on this thread, and with no such log nothing is written.
ObjectData* ObjectRef::require(const char* operation) const {
    if (ObjectData* d = data()) return d;
    if (engine_) {
        const std::string& last = engine_->lastNameOf(index_);
        engine_->log().error(
            std::string("scene fault: ") + operation + " on " +
            (last.empty() ? std::string("a missing object") : "missing object '" + last + "'"));
    } else if (Log* log = Log::current()) {
        log->error(std::string("scene fault: ") + operation + " on an object that was never set");
    }
    return nullptr;
}

namespace {
// name() and tag() return references, so a dead handle needs a string that outlives the call.
const std::string kEmpty;
}

const std::string& ObjectRef::name() const {
    const ObjectData* d = require("name");
    return d ? d->name : kEmpty;
}

void ObjectRef::setName(std::string n) const {
    if (require("setName")) engine_->rename(index_, std::move(n));
}

const std::string& ObjectRef::tag() const {
    const ObjectData* d = require("tag");
    return d ? d->tag : kEmpty;
}

void ObjectRef::setTag(std::string t) const {
    if (ObjectData* d = require("setTag")) d->tag = std::move(t);
}

bool ObjectRef::activeSelf() const {
    const ObjectData* d = require("activeSelf");
    return d && d->activeSelf;
}

bool ObjectRef::activeInHierarchy() const {
    const ObjectData* d = require("activeInHierarchy");
    return d && d->activeInHierarchy;
}

// activeSelf is the object's own switch; activeInHierarchy also depends on the objects above it.
// Switching on a child of an inactive parent sets activeSelf, but refreshActive() is told that the
// parent is inactive. An object queued for destruction keeps the state it has.
void ObjectRef::setActive(bool active) const {
    ObjectData* d = require("setActive");
    if (!d || d->activeSelf == active || d->destroyQueued) {
        if (d && !d->destroyQueued) d->activeSelf = active;
        return;
    }
    d->activeSelf = active;
    // During a silent build only the switch is stored; activeInHierarchy is not refreshed here.
    if (engine_->silentBuild_) return;
    // A root object has no parent to hold it back, so it counts as having an active one.
    const bool parentActive = d->parent == 0 || engine_->slots_[d->parent].data->activeInHierarchy;
    engine_->refreshActive(index_, parentActive);
}

Vec3 ObjectRef::position() const {
    return require("position") ? engine_->worldPosition(index_) : Vec3{};
}

// Only the local position is stored, so the world point is first converted into the parent's
// space.
void ObjectRef::setPosition(Vec3 world) const {
    if (ObjectData* d = require("setPosition"))
        engine_->setLocalPosition(*d, engine_->toParentSpace(d->parent, world));
}

Vec3 ObjectRef::localPosition() const {
    const ObjectData* d = require("localPosition");
    return d ? d->localPosition : Vec3{};
}

void ObjectRef::setLocalPosition(Vec3 local) const {
    if (ObjectData* d = require("setLocalPosition")) engine_->setLocalPosition(*d, local);
}

Vec3 ObjectRef::localScale() const {
    const ObjectData* d = require("localScale");
    return d ? d->localScale : Vec3{1, 1, 1};
}

void ObjectRef::setLocalScale(Vec3 s) const {
    if (ObjectData* d = require("setLocalScale")) engine_->setLocalScale(*d, s);
}

Vec3 ObjectRef::localEulerAngles() const {
    const ObjectData* d = require("localEulerAngles");
    return d ? d->localEuler : Vec3{};
}

void ObjectRef::setLocalEulerAngles(Vec3 degrees) const {
    if (ObjectData* d = require("setLocalEulerAngles")) engine_->setLocalEuler(*d, degrees);
}

Quat ObjectRef::rotation() const {
    return require("rotation") ? engine_->worldRotation(index_) : Quat{};
}

Vec3 ObjectRef::eulerAngles() const {
    return require("eulerAngles") ? engine_->worldEuler(index_) : Vec3{};
}

Vec3 ObjectRef::lossyScale() const {
    return require("lossyScale") ? engine_->worldScale(index_) : Vec3{1, 1, 1};
}

// Scales, then rotates, then moves. With world position (5, 0, 0), scale 2 and a 90 degree turn
// about z, local (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0). A dead handle
// returns the point unchanged.
Vec3 ObjectRef::transformPoint(Vec3 local) const {
    if (!require("transformPoint")) return local;
    return engine_->worldPosition(index_) +
           engine_->worldRotation(index_).rotate(scaled(engine_->worldScale(index_), local));
}

// Undoes transformPoint()'s steps in reverse order. An axis with zero world scale comes back as 0,
// because divided() has no inverse for it.
Vec3 ObjectRef::inverseTransformPoint(Vec3 world) const {
    if (!require("inverseTransformPoint")) return world;
    const Vec3 s = engine_->worldScale(index_);
    return divided(
        engine_->worldRotation(index_).inverse().rotate(world - engine_->worldPosition(index_)), s);
}

ObjectRef ObjectRef::parent() const {
    const ObjectData* d = require("parent");
    return d ? engine_->refOf(d->parent) : ObjectRef{};
}

// A handle with index 0 means "move to the root". A handle to a parent that has since been
// destroyed is a fault instead: it is logged and the object stays where it was.
void ObjectRef::setParent(ObjectRef p, bool keepWorld) const {
    if (!require("setParent")) return;
    if (p.index() != 0 && !p.require("setParent (new parent)")) return;
    engine_->setParent(index_, p.alive() ? p.index_ : 0, keepWorld);
}

int ObjectRef::childCount() const {
    const ObjectData* d = require("childCount");
    // Counted through the engine's children(), since the raw list may still hold children already
    // destroyed in this pass.
    return d ? int(engine_->children(*d).size()) : 0;
}

ObjectRef ObjectRef::child(int i) const {
    const ObjectData* d = require("child");
    if (!d) return {};
    const auto& children = engine_->children(*d);
    if (i < 0 || size_t(i) >= children.size()) {
        engine_->log().error("scene fault: '" + d->name + "' has no child " + std::to_string(i));
        return {};
    }
    return engine_->refOf(children[size_t(i)]);
}

// Looks at direct children only and returns the first exact match. Finding none is not a fault, so
// nothing is logged.
ObjectRef ObjectRef::findChild(std::string_view n) const {
    const ObjectData* d = require("findChild");
    if (!d) return {};
    for (uint32_t c : engine_->children(*d))
        if (engine_->slots_[c].data->name == n) return engine_->refOf(c);
    return {};
}

// Uses data() rather than require(), so a dead handle gives an empty span without an error, and
// getComponent() returns nullptr just as quietly. The span points into the object's vector, so
// adding a component can invalidate it.
std::span<const std::unique_ptr<Component>> ObjectRef::components() const {
    const ObjectData* d = data();
    if (!d) return {};
    return {d->components.data(), d->components.size()};
}

// Takes ownership in either case: on a dead handle the component is destroyed when the call
// returns.
Component* ObjectRef::attach(std::unique_ptr<Component> component) const {
    if (!require("addComponent")) return nullptr;
    return engine_->attachComponent(index_, std::move(component));
}

void ObjectRef::destroy() const {
    if (require("destroy")) engine_->queueDestroy(index_);
}

void ObjectRef::destroyImmediate() const {
    if (require("destroyImmediate")) engine_->destroyObjectNow(index_);
}

void ObjectRef::keepAcrossLoads() const {
    ObjectData* d = require("keepAcrossLoads");
    if (!d) return;
    // Detaching with keepWorld holds the object's place in the world while its local values
    // change.
    if (d->parent) engine_->setParent(index_, 0, /*keepWorld=*/true);
    d->survivesLoads = true;
}

}  // namespace sh
