#include "mechanics/hint_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/screen_overlays.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/tween/ease.h"

namespace game {

namespace {

constexpr float kGhostAlpha = 0.65f;
constexpr float kShadowAlpha = 0.5f;
// Where the fingertip holds a carried copy (low on it, so the copy shows above the hand).
constexpr sh::Vec3 kGrip{0.12f, -0.22f, 0};
// Where the fingertip rests beside a pointed-at object, and how far each tap lifts it.
constexpr sh::Vec3 kPointRest{0.12f, -0.2f, 0};
constexpr float kTapLift = 1.6f;
constexpr int kTaps = 3;

// 0 before `from`, 1 after `to`, straight in between.
float ramp(double t, double from, double to) {
    return float(std::clamp((t - from) / (to - from), 0.0, 1.0));
}

void tint(sh::ObjectRef o, sh::Color color) {
    for (const auto& c : o.components())
        if (auto* r = dynamic_cast<sh::SpriteRenderer*>(c.get())) r->color = color;
    for (int i = 0; i < o.childCount(); ++i) tint(o.child(i), color);
}

// Draws `copy` with the picture, size and scale of `original`, in `color`.
void copyPicture(sh::ObjectRef copy, sh::ObjectRef original, sh::Color color) {
    auto* to = copy.getComponent<sh::SpriteRenderer>();
    const auto* from = original.getComponent<sh::SpriteRenderer>();
    copy.setActive(to && from);
    if (!to || !from) return;
    to->sprite = from->sprite;
    to->size = from->size;
    to->color = color;
    copy.setLocalScale(original.lossyScale());
    copy.setPosition(original.position());
}

// Whether `o` is active and some of its picture lies inside the camera's view.
bool onScreen(const sh::Camera& camera, sh::ObjectRef o) {
    if (!o.activeInHierarchy()) return false;
    sh::Vec2 half{0, 0};
    if (const auto* r = o.getComponent<sh::SpriteRenderer>()) {
        const sh::Vec3 s = o.lossyScale();
        half = {std::abs(r->size.x * s.x) / 2, std::abs(r->size.y * s.y) / 2};
    }
    const sh::Vec3 p = o.position(), eye = camera.object().position();
    return std::abs(p.x - eye.x) < camera.halfWidth() + half.x &&
           std::abs(p.y - eye.y) < camera.orthographicSize + half.y;
}

}  // namespace

void HintHand::start() {
    hide();
}

bool HintHand::childIsBusy() const {
    const auto& input = engine().service<sh::Input>();
    return input.pointerWentDown() || input.pointerHeld() || input.pointerWentUp() ||
           !input.touches().empty() || input.backWentDown();
}

bool HintHand::blocked() const {
    // A scene without a flash or a dialog simply has none to wait for.
    if (const auto* white = flash ? flash.getComponent<sh::SpriteRenderer>() : nullptr;
        white && flash.activeInHierarchy() && white->color.a > 0)
        return true;
    if (const sh::Camera* camera = sh::Camera::main(engine()))
        for (const sh::ObjectRef& dialog : dialogs)
            if (dialog && onScreen(*camera, dialog)) return true;
    // Ads are drawn over the whole game.
    std::vector<sh::OverlayBox> ads;
    if (const auto* overlays = engine().findService<sh::ScreenOverlays>()) overlays->collect(ads);
    return !ads.empty();
}

void HintHand::update() {
    if (childIsBusy() || blocked()) {
        if (showing()) hide();
        quiet_ = 0;
        return;
    }
    const double dt = engine().clock().deltaTime;
    if (showing()) {
        shownFor_ += dt;
        const double length =
            target_.kind == HintTarget::Kind::Carry ? kCarrySeconds : kPointSeconds;
        if (shownFor_ < length && target_.object.activeInHierarchy()) {
            animate(shownFor_);
            return;
        }
        hide();
        quiet_ = 0;
        return;
    }
    quiet_ += dt;
    if (quiet_ + sh::kTimeEpsilon < idleSeconds) return;
    std::vector<sh::ObjectRef> skip = ignore;
    skip.push_back(object());
    if (const HintTarget next = findHintTarget(engine(), skip); next.object) show(next);
}

void HintHand::show(const HintTarget& target) {
    target_ = target;
    shownFor_ = 0;
    engine().log().print("hint: " + target.object.name());
    hand.setActive(true);
    if (target.kind == HintTarget::Kind::Carry) {
        copyPicture(ghost, target.object, {1, 1, 1, 0});
        // A dustbin shows itself; a silhouette is shown as the shadow the item casts when held.
        const auto* place = target.place.getComponent<sh::SpriteRenderer>();
        if (place && place->color.a == 0) copyPicture(shadow, target.place, {0, 0, 0, 0});
    }
    animate(0);
}

void HintHand::hide() {
    target_ = {};
    hand.setActive(false);
    ghost.setActive(false);
    shadow.setActive(false);
}

void HintHand::animate(double t) {
    const sh::Vec3 from = target_.object.position();
    if (target_.kind == HintTarget::Kind::Carry) {
        // Appear on the item, glide to its place, wait a moment there, fade.
        const float alpha = ramp(t, 0, 0.4) * (1 - ramp(t, 2.1, kCarrySeconds));
        const float along = sh::eased(sh::Ease::InOutQuad, ramp(t, 0.4, 1.9));
        const sh::Vec3 at = sh::lerp(from, target_.place.position(), along);
        ghost.setPosition({at.x, at.y, ghost.position().z});
        tint(ghost, {1, 1, 1, kGhostAlpha * alpha});
        tint(shadow, {0, 0, 0, kShadowAlpha * alpha});
        hand.setPosition({at.x + kGrip.x, at.y + kGrip.y, hand.position().z});
        tint(hand, {1, 1, 1, alpha});
        return;
    }
    // Appear beside the object and tap it a few times.
    const float alpha = ramp(t, 0, 0.3) * (1 - ramp(t, 2.0, kPointSeconds));
    const double u = ramp(t, 0.3, 2.0);
    const float lift = kTapLift * float(0.5 + 0.5 * std::cos(2 * std::numbers::pi * kTaps * u));
    const sh::Vec3 at = from + kPointRest * (1 + lift);
    hand.setPosition({at.x, at.y, hand.position().z});
    tint(hand, {1, 1, 1, alpha});
}

}  // namespace game
