/*
 * Opens the dialog on the back key and closes it on "no", by sliding it between the middle and x =
 * 20. Opening and closing are mirror images: slide, blocker, buttons, so a step added to one needs
 * its opposite in the other.
 */
#include "flow/exit_dialog.h"

#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/paramtween/param_tween.h"

namespace game {

namespace {

// Kept by the engine, not by a dialog, so each dialog of the run reads the same two flags.
struct ExitState : sh::EngineService {
    bool exitcheck = false;
    bool noquit = false;
};

void slideTo(sh::ObjectRef dialog, sh::Vec3 position) {
    sh::ptween::moveTo(dialog, {{"position", position},
                                {"easeType", "OutQuad"},
                                {"time", 0.3},
                                {"oncomplete", ""},
                                {"oncompletetarget", dialog}});
}

void setBlocking(sh::ObjectRef blocker, bool on) {
    // A scene may leave the blocker out without a log line; one that lacks its collider is
    // reported.
    if (!blocker) return;
    if (auto* box = blocker.getComponent<sh::BoxCollider>())
        box->setEnabled(on);
    else
        blocker.engine()->log().error("scene fault: the exit dialog's blocker '" + blocker.name() +
                                      "' has no BoxCollider");
}

}  // namespace

bool& ExitDialog::exitcheck(sh::Engine& engine) {
    return engine.service<ExitState>().exitcheck;
}

bool& ExitDialog::noquit(sh::Engine& engine) {
    return engine.service<ExitState>().noquit;
}

void ExitDialog::update() {
    if (!engine().service<sh::Input>().backWentDown()) return;
    // The flags matter only at the key press: changing them does not close a dialog already shown.
    // A second press while it is shown repeats the opening steps.
    if (!exitcheck(engine()) || noquit(engine())) return;
    slideTo(object(), {0, 0, 0});
    setBlocking(blocker, true);
    for (const sh::ObjectRef& b : buttons) b.setActive(false);
}

void ExitDialog::answerYes() {
    engine().quit();
}

void ExitDialog::answerNo() {
    slideTo(object(), {20, 0, 0});
    setBlocking(blocker, false);
    for (const sh::ObjectRef& b : buttons) b.setActive(true);
}

}  // namespace game
