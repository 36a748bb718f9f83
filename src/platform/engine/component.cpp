/*
 * Passes a component's requests on to its engine and resolves weak handles to components. Without
 * an engine the requests do nothing, and setEnabled only stores the flag. A handle keeps a slot
 * with its generation and looks the component up on each use, so it holds no pointer to the
 * component itself.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace sh {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    if (!engine_) return;
    // Caches compare this version to learn that they must collect again, as the draw list does.
    ++engine_->structureVersion_;
    engine_->notifyEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    // The enabled_ flag alone would not do, since it can be true on an inactive object.
    return enabledNotified_ && !destroyed_;
}

void Component::destroy() {
    if (engine_) engine_->queueDestroy(*this);
}

void Component::startSequence(Sequence sequence) {
    if (!engine_ || destroyQueued_) return;
    // A sequence cannot run on an inactive object; it is dropped as the owner would stop it.
    if (!object_.activeInHierarchy()) {
        engine_->log().error("scene fault: a sequence was started on inactive '" + name() + "'");
        return;
    }
    engine_->sequences_.start(*this, std::move(sequence));
}

void Component::stopAllSequences() {
    if (engine_) engine_->sequences_.stopOwnedBy(*this);
}

void Component::invoke(std::string n, double seconds) {
    if (engine_) engine_->invoke(*this, std::move(n), seconds);
}

void Component::cancelInvoke(std::string_view n) {
    if (engine_) engine_->cancelInvoke(*this, n);
}

CompRefBase::CompRefBase(const Component* c) {
    if (!c || !c->engine_) return;
    engine_ = c->engine_;
    slot_ = c->slot_;
    generation_ = engine_->compSlots_[slot_].generation;
    // Kept apart from the component so that reportMissing can still ask for the object's last name
    // once the component is gone.
    object_ = c->object_;
}

Component* CompRefBase::getBase() const {
    return engine_ ? engine_->componentOf(slot_, generation_) : nullptr;
}

ObjectRef CompRefBase::object() const {
    const Component* c = getBase();
    return c ? c->object() : ObjectRef{};
}

void CompRefBase::reportMissing(const char* typeName, const char* operation) const {
    if (!engine_) {
        if (Log* log = Log::current())
            log->error(std::string("scene fault: ") + operation + " on a " + typeName +
                       " that was never set");
        return;
    }
    const std::string& last = engine_->lastNameOf(object_.index());
    engine_->log().error(std::string("scene fault: ") + operation + " on missing " + typeName +
                         (last.empty() ? std::string() : " of '" + last + "'"));
}

}  // namespace sh
