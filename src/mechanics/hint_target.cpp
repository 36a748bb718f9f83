/*
 * Picks the next hint by walking the scene once and then ranking what was found. Walk goes depth
 * first from the roots and collects touchable draggable objects, live buttons and the first
 * dustbin on screen. findHintTarget() then tries the kinds from most to least useful and returns
 * the first match, so scene order breaks ties within a kind. Nothing is kept between calls; each
 * one reads the scene afresh.
 */
#include "mechanics/hint_target.h"

#include <algorithm>
#include <cmath>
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

// One enabled collider, 2D or 3D, is enough. The casts go to the base classes, so the collider's
// shape does not matter.
bool touchable(sh::ObjectRef o) {
    for (const auto& c : o.components()) {
        const auto* collider = dynamic_cast<const sh::Collider*>(c.get());
        const auto* collider2d = dynamic_cast<const sh::Collider2D*>(c.get());
        if ((collider || collider2d) && c->enabled()) return true;
    }
    return false;
}

// Looks for the notification base rather than one drag class, so any drag component that derives
// from it counts. One queued for destruction no longer does.
bool draggable(sh::ObjectRef o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const DragNotifications*>(c.get()) && c->enabled() && !c->destroyQueued())
            return true;
    return false;
}

bool liveButton(sh::ObjectRef o) {
    const auto* button = o.getComponent<SpriteButton>();
    return button && button->enabled() && !button->destroyQueued();
}

struct Walk {
    const sh::Camera* camera;
    const std::vector<sh::ObjectRef>& ignore;
    std::vector<sh::ObjectRef> dragged, buttons;
    sh::ObjectRef dustbin;

    // Tests the object's centre only: a large object whose centre is outside the view is left out
    // even if its edge shows.
    bool onScreen(sh::ObjectRef o) const {
        const sh::Vec3 p = o.position(), eye = camera->object().position();
        return std::abs(p.x - eye.x) < camera->halfWidth() &&
               std::abs(p.y - eye.y) < camera->orthographicSize;
    }

    void visit(sh::ObjectRef o) {
        // Returning here cuts off the whole subtree, so children of an inactive or ignored object
        // are not visited. An object that is merely off screen still has its children visited
        // below.
        if (!o.activeInHierarchy() || std::find(ignore.begin(), ignore.end(), o) != ignore.end())
            return;
        if (onScreen(o)) {
            if (!dustbin && o.getComponent<DustbinTrigger>()) dustbin = o;
            if (touchable(o)) {
                // Dragging is tested first, so an object with both a drag and a button is listed
                // once, as a draggable.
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
    const sh::Vec3 d = place.position() - item.position();
    // Both axes must be close to count as home: a silhouette 0.2 away in x and 0.1 in y gives
    // none, while 0.2 and 0.5 gives the place. Depth is ignored.
    return std::abs(d.x) < kAtHome && std::abs(d.y) < kAtHome ? sh::ObjectRef{} : place;
}

}  // namespace

HintTarget findHintTarget(sh::Engine& engine, const std::vector<sh::ObjectRef>& ignore) {
    const sh::Camera* camera = sh::Camera::main(engine);
    if (!camera) return {};
    Walk walk{camera, ignore, {}, {}, {}};
    for (const sh::ObjectRef& root : engine.roots()) walk.visit(root);

    for (const sh::ObjectRef& o : walk.dragged)
        if (const sh::ObjectRef place = placeOf(engine, o))
            return {HintTarget::Kind::Carry, o, place};
    // A second pass, so an item with a silhouette elsewhere wins over waste even when the waste
    // comes earlier in the scene.
    if (walk.dustbin)
        for (const sh::ObjectRef& o : walk.dragged)
            if (o.compareTag("Waste")) return {HintTarget::Kind::Carry, o, walk.dustbin};
    if (!walk.dragged.empty()) return {HintTarget::Kind::Point, walk.dragged.front(), {}};
    if (!walk.buttons.empty()) return {HintTarget::Kind::Point, walk.buttons.front(), {}};
    return {};
}

}  // namespace game
