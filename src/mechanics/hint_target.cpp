/*
 * Finds what can usefully be done now by walking the active scene once and sorting what it meets
 * into dragged things, live buttons and the dustbin. targetsOf() then ranks them: items with a
 * silhouette elsewhere, waste for the dustbin, other dragged things, buttons. The hint wants just
 * the first of these, while the list form returns them all in the same order. carryPlace() answers
 * for a single item with the same rules for places.
 */
#include "mechanics/hint_target.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "mechanics/drag_notifications.h"
#include "mechanics/dustbin_trigger.h"
#include "mechanics/sprite_button.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"

namespace game {

namespace {

// Closer than this to its "_a" object, a dragged thing is at its home (a tool on its tray), not
// an item still to be placed. The rooms place an item within 0.3.
constexpr float kAtHome = 0.3f;

// One enabled collider, 3D or 2D, is enough.
bool touchable(sh::ObjectRef o) {
    for (const auto& c : o.components()) {
        const auto* collider = dynamic_cast<const sh::Collider*>(c.get());
        const auto* collider2d = dynamic_cast<const sh::Collider2D*>(c.get());
        if ((collider || collider2d) && c->enabled()) return true;
    }
    return false;
}

bool liveButton(sh::ObjectRef o) {
    const auto* button = o.getComponent<SpriteButton>();
    return button && button->enabled() && !button->destroyQueued();
}

// Holds the ignore list by reference, so visit() may run only while the caller's list lives; the
// collected vectors do not depend on it.
struct Walk {
    const sh::Camera* camera;
    const std::vector<sh::ObjectRef>& ignore;
    std::vector<sh::ObjectRef> dragged, buttons;
    sh::ObjectRef dustbin;

    bool onScreen(sh::ObjectRef o) const {
        // Tests the object's position only, not its picture, so a thing whose centre is past the
        // edge does not count.
        const sh::Vec3 p = o.position(), eye = camera->object().position();
        return std::abs(p.x - eye.x) < camera->halfWidth() &&
               std::abs(p.y - eye.y) < camera->orthographicSize;
    }

    void visit(sh::ObjectRef o) {
        // An inactive or ignored object drops its children too, whereas one merely off screen
        // still has its children visited.
        if (!o.activeInHierarchy() || std::find(ignore.begin(), ignore.end(), o) != ignore.end())
            return;
        if (onScreen(o)) {
            if (!dustbin && o.getComponent<DustbinTrigger>()) dustbin = o;
            if (touchable(o)) {
                // Dragging wins over the button, so an object with both is listed once, as
                // dragged.
                if (draggable(o))
                    dragged.push_back(o);
                else if (liveButton(o))
                    buttons.push_back(o);
            }
        }
        for (int i = 0; i < o.childCount(); ++i) visit(o.child(i));
    }
};

// The silhouette of `item` when it lies away from the item; none otherwise.
sh::ObjectRef placeOf(sh::Engine& engine, sh::ObjectRef item) {
    const sh::ObjectRef place = engine.find(item.name() + "_a");
    if (!place || place == item) return {};
    // Each axis is compared by itself: offsets of 0.2 and 0.1 mean at home, while 0.2 and 0.5 give
    // the place, since one axis is beyond kAtHome.
    const sh::Vec3 d = place.position() - item.position();
    return std::abs(d.x) < kAtHome && std::abs(d.y) < kAtHome ? sh::ObjectRef{} : place;
}

std::optional<Walk> walkScene(sh::Engine& engine, const std::vector<sh::ObjectRef>& ignore) {
    const sh::Camera* camera = sh::Camera::main(engine);
    if (!camera) return std::nullopt;
    Walk walk{camera, ignore, {}, {}, {}};
    for (const sh::ObjectRef& root : engine.roots()) walk.visit(root);
    return walk;
}

std::vector<HintTarget> targetsOf(sh::Engine& engine, const Walk& walk, bool all) {
    std::vector<HintTarget> targets;
    // Returns true when the search may stop, which is after the first target unless all are
    // wanted. An object already listed is not added again, so waste with a silhouette keeps its
    // first, higher-ranked entry.
    const auto add = [&](HintTarget t) {
        if (std::find_if(targets.begin(), targets.end(), [&](const HintTarget& o) {
                return o.object == t.object;
            }) == targets.end())
            targets.push_back(t);
        return !all;
    };
    for (const sh::ObjectRef& o : walk.dragged)
        if (const sh::ObjectRef place = placeOf(engine, o))
            if (add({HintTarget::Kind::Carry, o, place})) return targets;
    if (walk.dustbin)
        for (const sh::ObjectRef& o : walk.dragged)
            if (o.compareTag("Waste"))
                if (add({HintTarget::Kind::Carry, o, walk.dustbin})) return targets;
    for (const sh::ObjectRef& o : walk.dragged)
        if (add({HintTarget::Kind::Point, o, {}})) return targets;
    for (const sh::ObjectRef& o : walk.buttons)
        if (add({HintTarget::Kind::Point, o, {}})) return targets;
    return targets;
}

}  // namespace

// Recognises any component built on DragNotifications, whatever its class. One queued for
// destruction no longer counts, so an item stops being draggable as soon as its drag is destroyed.
bool draggable(sh::ObjectRef o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const DragNotifications*>(c.get()) && c->enabled() && !c->destroyQueued())
            return true;
    return false;
}

HintTarget findHintTarget(sh::Engine& engine, const std::vector<sh::ObjectRef>& ignore) {
    const auto walk = walkScene(engine, ignore);
    // Without a main camera nothing can be judged on screen, so there is no target.
    if (!walk) return {};
    const auto targets = targetsOf(engine, *walk, false);
    return targets.empty() ? HintTarget{} : targets.front();
}

std::vector<HintTarget> findHintTargets(sh::Engine& engine) {
    const auto walk = walkScene(engine, {});
    return walk ? targetsOf(engine, *walk, true) : std::vector<HintTarget>{};
}

sh::ObjectRef carryPlace(sh::Engine& engine, sh::ObjectRef item) {
    // The item's own silhouette comes before the dustbin, even for waste. The dustbin is found by
    // a fresh walk, so it must be active and on screen.
    if (const sh::ObjectRef place = placeOf(engine, item)) return place;
    if (!item.compareTag("Waste")) return {};
    const auto walk = walkScene(engine, {});
    return walk ? walk->dustbin : sh::ObjectRef{};
}

}  // namespace game
