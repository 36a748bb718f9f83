/*
 * Runs the shared life of a room's task buttons: all go dead on a press, the pressed one leaves
 * the list, and the room later revives the rest. `press` checks its entry first and changes
 * nothing on a refusal, then disables, blocks, removes and renumbers in that order. Enabling and
 * disabling share one helper, so component, collider and colour change together.
 */
#include "mechanics/task_buttons.h"

#include <string>

#include "platform/engine/box_collider.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

namespace {

// A null object is passed over in silence; an object without the collider is logged as a fault of
// the scene.
void setBoxCollider(sh::ObjectRef object, bool enabled) {
    if (!object) return;
    if (auto* c = object.getComponent<sh::BoxCollider>())
        c->setEnabled(enabled);
    else
        object.engine()->log().error("scene fault: '" + object.name() + "' has no BoxCollider");
}

void showAlive(const SpriteButton& button, bool alive) {
    if (auto* r = button.object().getComponent<sh::SpriteRenderer>())
        r->color = alive ? sh::Color{} : kDeadButtonColor;
}

// The collider goes with the component because a button's ray test is blocked by any collider in
// front: a dead button that kept its own could still stop presses on one behind it.
void setAll(const ButtonList& buttons, bool enabled) {
    for (const auto& b : buttons) {
        b.with(
            [enabled](SpriteButton& button) {
                button.setEnabled(enabled);
                setBoxCollider(button.object(), enabled);
                showAlive(button, enabled);
            },
            enabled ? "enable" : "disable");
    }
}

}  // namespace

sh::ObjectRef TaskButtons::press(sh::Engine& engine, ButtonList& buttons, sh::ObjectRef fadeScene,
                                 int32_t num) {
    // The sign is tested before the cast, since a negative `num` would turn into a huge size_t.
    // With 4 entries, 1 to 3 pass; 0 and 4 are refused.
    if (num < 1 || size_t(num) >= buttons.size()) {
        engine.log().error("scene fault: no task button " + std::to_string(num) + " among " +
                           std::to_string(buttons.size()) + " buttons");
        return {};
    }
    // Taken before the erase, after which this index belongs to the next button.
    const sh::ObjectRef pressed = buttons[size_t(num)].object();
    if (!pressed) {
        engine.log().error("scene fault: task button " + std::to_string(num) + " is gone");
        return {};
    }
    // Its button is dead while the buttons wait to come alive or a task is opening or open:
    // only one task is open at a time.
    const SpriteButton* button = buttons[size_t(num)].get();
    if (!button || !button->enabled()) return {};
    // A valid entry means at least two entries, so every button is disabled.
    disableAll(buttons);
    if (fadeScene)
        setBoxCollider(fadeScene, true);
    else
        engine.log().error("scene fault: no fadeScene to block the buttons");

    engine.log().print(pressed.name());
    // Must follow disableAll, which reaches only listed buttons: erased earlier, the pressed
    // button would stay alive.
    buttons.erase(buttons.begin() + num);
    // Keeps each number equal to its entry: after 2 leaves entries 0 to 3, the old 3 sits at entry
    // 2 and gets number 2.
    for (size_t j = 1; j < buttons.size(); ++j)
        buttons[j].with([j](SpriteButton& b) { b.ObjectNumber = int32_t(j); }, "renumber");
    return pressed;
}

void TaskButtons::enableAll(const ButtonList& buttons) {
    setAll(buttons, true);
}

void TaskButtons::disableAll(const ButtonList& buttons) {
    setAll(buttons, false);
}

void TaskButtons::showState(const ButtonList& buttons) {
    for (const auto& b : buttons)
        b.with([](SpriteButton& button) { showAlive(button, button.enabled()); }, "show its state");
}

}  // namespace game
