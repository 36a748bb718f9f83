/*
 * Turns a pointer press into sprite swaps, sounds, scaling, events and handler calls. start()
 * makes sure there is a camera, a collider and, if a sound is named, an audio source, since the
 * hit tests and playSound() rely on them. After that update() looks for a new press while
 * buttonDown_ is clear and hands it to the coHandleButtonPress() sequence, which follows that one
 * finger over many frames. buttonDown_ is the link between the two: the sequence sets it and
 * clears it, and onEnable() resets it.
 */
#include "mechanics/sprite_button.h"

#include <algorithm>

#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/box_collider_2d.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/physics.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

namespace {

constexpr float kRayLength = 100000000.0f;
// A collider must lie at least this far in front of the button to block it.
constexpr float kBlockMargin = 0.01f;
// The time fields are floats: 0.3f is a little above 0.3, which must not cost a whole frame.
constexpr double kRealTimeTolerance = 1e-6;

bool isOver(sh::TouchPhase p) {
    return p == sh::TouchPhase::Ended || p == sh::TouchPhase::Cancelled;
}

}  // namespace

// Up is returned after the switch, so every path yields a list.
sh::EventList<SpriteButton&>& SpriteButton::eventList(Event event) {
    switch (event) {
        case Event::Pressed:
            return ButtonPressedEvent_;
        case Event::AutoFire:
            return ButtonAutoFireEvent_;
        case Event::Down:
            return ButtonDownEvent_;
        case Event::Up:
            break;
    }
    return ButtonUpEvent_;
}

sh::EventList<SpriteButton&>::Id SpriteButton::subscribe(Event event,
                                                         ButtonHandlerDelegate handler) {
    return eventList(event).subscribe(std::move(handler));
}

void SpriteButton::unsubscribe(Event event, sh::EventList<SpriteButton&>::Id id) {
    eventList(event).unsubscribe(id);
}

void SpriteButton::start() {
    sh::ObjectRef self = object();
    if (!viewCamera) {
        // The search begins at the button's own object and climbs, so the nearest camera above it
        // wins.
        for (sh::ObjectRef o = self; o; o = o.parent()) {
            if (auto* c = o.getComponent<sh::Camera>()) {
                viewCamera = c;
                break;
            }
        }
    }
    // The toolkit's camera is the main camera.
    if (!viewCamera) viewCamera = sh::toolkitCamera(engine());
    // start() carries on after this, but without a camera ownColliderHit() finds nothing and no
    // press is ever taken.
    if (!viewCamera)
        engine().log().error("scene fault: SpriteButton on '" + name() + "' finds no camera");

    sprite_ = self.getComponent<sh::Sprite>();
    if (sprite_) updateSpriteIds();

    // Hit tests need a collider, so a button without one gets a box of its sprite renderer's size,
    // or 1 by 1 without a renderer.
    if (!self.getComponent<sh::Collider>() && !self.getComponent<sh::Collider2D>()) {
        const auto* r = self.getComponent<sh::SpriteRenderer>();
        const sh::Vec2 size = r ? r->size : sh::Vec2{1, 1};
        self.addComponent<sh::BoxCollider>()->size = {size.x, size.y, 0.2f};
    }

    const bool hasSound =
        !buttonDownSound.empty() || !buttonPressedSound.empty() || !buttonUpSound.empty();
    if (hasSound && !self.getComponent<sh::AudioSource>()) {
        // Play-on-awake is switched off before the source wakes, which it does as it is attached.
        auto source = std::make_unique<sh::AudioSource>();
        source->playOnAwake = false;
        self.attach(std::move(source));
    }
}

// Lets a re-enabled button take presses even if an earlier one never ran to its end.
void SpriteButton::onEnable() {
    buttonDown_ = false;
}

// Also reachable as a named handler, so it must be called again after a sprite name changes:
// showSprite() uses only the stored ids.
void SpriteButton::updateSpriteIds() {
    const sh::Sprite* s = sprite_.get();
    if (!s) return;
    const auto idOf = [s](const std::string& n) {
        return n.empty() ? -1 : s->getSpriteIdByName(n);
    };
    buttonDownSpriteId_ = idOf(buttonDownSprite);
    buttonUpSpriteId_ = idOf(buttonUpSprite);
    buttonPressedSpriteId_ = idOf(buttonPressedSprite);
}

void SpriteButton::playSound(const std::string& clip) {
    auto* source = object().getComponent<sh::AudioSource>();
    if (source && !clip.empty()) source->playOneShot(clip, 1);
}

void SpriteButton::update() {
    // One press at a time: a second finger is ignored while the first is being handled.
    if (buttonDown_) return;
    const sh::Input& input = engine().service<sh::Input>();
    if (input.multiTouch()) {
        for (const sh::Touch& t : input.touches()) {
            // Only a touch that begins on the button counts; a finger sliding in from elsewhere
            // starts nothing.
            if (t.phase != sh::TouchPhase::Began || !passesPositionTest(t.position)) continue;
            startSequence(coHandleButtonPress(t.fingerId));
            return;
        }
    }
    // Finger -1 stands for the pointer button, which heldPosition() reads differently from a
    // touch.
    if (input.pointerWentDown() && passesPositionTest(input.pointerPosition()))
        startSequence(coHandleButtonPress(-1));
}

// Gives the distance along the camera's ray to the button's own collider, ignoring all others; a
// 3D collider is preferred to a 2D one.
std::optional<float> SpriteButton::ownColliderHit(sh::Vec2 screen, float maxDistance) const {
    const sh::Camera* cam = viewCamera.get();
    if (!cam) return std::nullopt;
    const sh::Ray ray = cam->screenPointToRay({screen.x, screen.y, 0});
    if (const auto* c = object().getComponent<sh::Collider>()) return c->raycast(ray, maxDistance);
    if (const auto* c = object().getComponent<sh::Collider2D>())
        return c->raycast(ray, maxDistance);
    return std::nullopt;
}

bool SpriteButton::passesPositionTest(sh::Vec2 screen) const {
    const auto hit = ownColliderHit(screen, kRayLength);
    if (!hit) return false;
    // The ray stops just short of the button so that its own collider cannot block it: with a hit
    // at 10, only colliders nearer than about 9.99 count.
    const float inFront = *hit - kBlockMargin;
    if (inFront <= 0) return true;
    // The camera needs no check here, because ownColliderHit() returns a hit only when there is
    // one.
    const sh::Ray ray = viewCamera.get()->screenPointToRay({screen.x, screen.y, 0});
    return !engine().service<sh::Physics>().raycast(ray, inFront);
}

bool SpriteButton::isOnButton(sh::Vec2 screen) const {
    return ownColliderHit(screen, kRayLength).has_value();
}

std::optional<sh::Vec2> SpriteButton::heldPosition(int32_t fingerId) const {
    const sh::Input& input = engine().service<sh::Input>();
    if (fingerId == -1) {
        if (!input.pointerHeld()) return std::nullopt;
        return input.pointerPosition();
    }
    const sh::Touch* t = input.touch(fingerId);
    // A touch that is no longer listed counts as let go, just like one in its final phase.
    if (!t || isOver(t->phase)) return std::nullopt;
    return t->position;
}

void SpriteButton::showSprite(int32_t id) {
    if (id != -1) sprite_.with([id](sh::Sprite& s) { s.setSprite(id); }, "setSprite");
}

void SpriteButton::callTarget(const std::string& handler) {
    if (!targetObject || handler.empty()) return;
    engine().callHandler(targetObject, handler,
                         ObjectNumber == 0 ? std::nullopt : std::optional<int32_t>(ObjectNumber));
}

sh::Sequence SpriteButton::coHandleButtonPress(int32_t fingerId) {
    const bool scales = targetScale != 1;
    buttonDown_ = true;
    bool buttonPressed = true;
    // Read before any scaling, because coScale() multiplies this value and the button must return
    // to it.
    const sh::Vec3 defaultScale = object().localScale();
    // Handlers wait for the scale-up to finish. A tap released during it still counts as a click:
    // the loop below is skipped and buttonPressed is still true.
    if (scales) co_await coScale(defaultScale, 1, targetScale);

    // A button disabled while its press is under way (another button's handler disabled it)
    // calls nothing: the press only plays out its look.
    if (isActiveAndEnabled()) {
        playSound(buttonDownSound);
        showSprite(buttonDownSpriteId_);
        callTarget(TouchDown);
        ButtonDownEvent_.raise(*this);
    }

    // buttonPressed remembers whether the pointer was last on the button, so look, sound and
    // events change only when it crosses the edge. The named handlers are not called for these
    // crossings.
    while (const auto position = heldPosition(fingerId)) {
        const bool on = isOnButton(*position);
        if (buttonPressed && !on) {
            if (scales) {
                co_await coScale(defaultScale, targetScale, 1);
                // From here on a new press may start while this one still runs.
                buttonDown_ = false;
            }
            playSound(buttonUpSound);
            showSprite(buttonUpSpriteId_);
            ButtonUpEvent_.raise(*this);
            buttonPressed = false;
        } else if (!buttonPressed && on) {
            if (scales) co_await coScale(defaultScale, 1, targetScale);
            playSound(buttonDownSound);
            showSprite(buttonDownSpriteId_);
            ButtonDownEvent_.raise(*this);
            buttonPressed = true;
        }
        if (buttonPressed) ButtonAutoFireEvent_.raise(*this);
        co_await sh::NextFrame{};
    }

    // Letting go outside the button skips all of this: Up was already raised when the pointer
    // left, and there is no click.
    if (buttonPressed) {
        if (scales) co_await coScale(defaultScale, targetScale, 1);
        // Asked again because the button may have been disabled during the hold or the scaling.
        if (isActiveAndEnabled()) {
            playSound(buttonPressedSound);
            showSprite(buttonPressedSpriteId_);
            callTarget(TouchUp);
            ButtonUpEvent_.raise(*this);
            ButtonPressedEvent_.raise(*this);
            // The handler may have hidden the button or left the scene: then there is no wait.
            if (object().activeInHierarchy()) co_await localWaitForSeconds(pressedWaitTime);
        }
        // Outside the check above, so a button disabled during its press still gets its normal
        // sprite back.
        showSprite(buttonUpSpriteId_);
    }
    buttonDown_ = false;
}

// Blends the factor linearly over scaleTime: from 1 to 1.1 in 0.05 s, it is 1.05 after 0.025 s. A
// scaleTime of 0 leaves the loop before the division.
sh::Sequence SpriteButton::coScale(sh::Vec3 defaultScale, float startScale, float endScale) {
    const double begin = engine().clock().realTime;
    for (;;) {
        const double elapsed = engine().clock().realTime - begin;
        if (elapsed + kRealTimeTolerance >= scaleTime) break;
        const float t = std::clamp(float(elapsed / scaleTime), 0.0f, 1.0f);
        object().setLocalScale(defaultScale * (startScale + (endScale - startScale) * t));
        co_await sh::NextFrame{};
    }
    // Frames rarely land exactly on scaleTime, so the end value is set explicitly.
    object().setLocalScale(defaultScale * endScale);
}

// Counts real time, so a changed game speed does not stretch it; zero or negative seconds return
// without waiting a frame.
sh::Sequence SpriteButton::localWaitForSeconds(float seconds) {
    const double begin = engine().clock().realTime;
    while (engine().clock().realTime - begin + kRealTimeTolerance < seconds)
        co_await sh::NextFrame{};
}

}  // namespace game
