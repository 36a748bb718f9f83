/*
 * Answers ray queries over the registered 3D and 2D colliders and, in the Contacts phase, turns
 * new overlaps with triggers into calls on the components of the trigger's object. One template
 * does the contact work for both dimensions, with small overloads supplying shape, trigger flag
 * and callback. The pairs that touch are carried from one run to the next, and a pair already in
 * that list is kept without a second report.
 */
#include "platform/engine/physics.h"

#include <algorithm>
#include <limits>

namespace sh {

namespace {

OrientedBox shapeOf(const Collider& c) {
    return c.worldBox();
}
OrientedRect shapeOf(const Collider2D& c) {
    return c.worldRect();
}
bool isTrigger(const Collider& c) {
    return c.isTrigger;
}
bool isTrigger(const Collider2D& c) {
    return c.isTrigger;
}
void tell(Component& receiver, Collider& other) {
    receiver.onTriggerContact(other);
}
void tell(Component& receiver, Collider2D& other) {
    receiver.onTriggerContact2D(other);
}

template <class C>
bool touched(const std::vector<Physics::Pair<C>>& pairs, const C* trigger, const C* other) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const Physics::Pair<C>& p) {
        return p.first.get() == trigger && p.second.get() == other;
    });
}

// Overlaps are found first, from the positions at the start of the phase; the reports follow,
// and each is checked again because an earlier report may have disabled or destroyed anything.
template <class C>
void updateContacts(const std::vector<C*>& colliders, std::vector<Physics::Pair<C>>& touching) {
    // shapes[i] belongs to live[i]. decltype does not evaluate front(), so an empty collider list
    // is fine here.
    std::vector<decltype(shapeOf(*colliders.front()))> shapes;
    std::vector<C*> live;
    for (C* c : colliders) {
        if (!c->takesPart()) continue;
        live.push_back(c);
        shapes.push_back(shapeOf(*c));
    }
    std::vector<Physics::Pair<C>> now;
    for (size_t t = 0; t < live.size(); ++t) {
        if (!isTrigger(*live[t])) continue;
        // Runs over every index, not just those after t: if 0 and 1 are both triggers and overlap,
        // both (0, 1) and (1, 0) are recorded.
        for (size_t o = 0; o < live.size(); ++o) {
            if (o == t || live[o]->object() == live[t]->object()) continue;
            if (overlaps(shapes[t], shapes[o])) now.emplace_back(live[t], live[o]);
        }
    }
    std::vector<Physics::Pair<C>> kept;
    for (auto& pair : now) {
        C* trigger = pair.first.get();
        C* other = pair.second.get();
        // touching still holds the previous run's pairs; it is replaced only after the loop.
        if (touched(touching, trigger, other)) {
            kept.push_back(std::move(pair));
            continue;
        }
        if (!trigger || !other || !trigger->takesPart() || !other->takesPart()) continue;
        // The receivers are gathered before the first call, since a callback may change the
        // component list being walked.
        std::vector<CompRefBase> receivers;
        for (const auto& c : trigger->object().components()) receivers.emplace_back(c.get());
        for (const auto& ref : receivers) {
            Component* r = ref.getBase();
            // Fetched anew for each receiver, as the one before may have destroyed the entering
            // collider.
            C* entering = pair.second.get();
            if (!entering) break;
            if (r && r->isActiveAndEnabled() && !r->destroyQueued()) tell(*r, *entering);
        }
        kept.push_back(std::move(pair));
    }
    touching = std::move(kept);
}

}  // namespace

Physics::Physics(Engine& engine) {
    engine.addHook(Phase::Contacts, 0, [this] { runContacts(); });
}

void Physics::runContacts() {
    // With no colliders left, the update must still run once to clear the old pairs.
    if (!colliders_.empty() || !touching_.empty()) updateContacts(colliders_, touching_);
    if (!colliders2D_.empty() || !touching2D_.empty()) updateContacts(colliders2D_, touching2D_);
}

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance) const {
    std::optional<RayHit> best;
    for (Collider* c : colliders_) {
        const auto d = c->raycast(ray, maxDistance);
        // The strict comparison keeps the collider added first when two are equally far.
        if (d && (!best || *d < best->distance)) best = RayHit{c, *d, ray.at(*d)};
    }
    return best;
}

ObjectRef Physics::pick(const Ray& ray) const {
    constexpr float kFar = std::numeric_limits<float>::max();
    ObjectRef best;
    float bestDistance = kFar;
    const auto consider = [&](const Component& c, std::optional<float> d) {
        if (d && *d < bestDistance) {
            bestDistance = *d;
            best = c.object();
        }
    };
    for (const Collider* c : colliders_) consider(*c, c->raycast(ray, kFar));
    for (const Collider2D* c : colliders2D_) consider(*c, c->raycast(ray, kFar));
    return best;
}

}  // namespace sh
