#pragma once
// The exit dialog: the only handler of the device back key. While exiting is allowed, the key
// slides the dialog to the middle of the screen, hides the scene's other buttons and switches on
// a collider in front of the whole scene, so that nothing beneath the dialog takes a new press.

#include <vector>

#include "platform/engine/component_type.h"

namespace game {

class ExitDialog : public sh::ComponentOf<ExitDialog> {
  public:
    static constexpr const char* kTypeName = "ExitDialog";
    template <class V>
    void fields(V& v) {
        v("buttons", buttons);
        v("blocker", blocker);
    }
    static void handlers(sh::HandlerTable<ExitDialog>& h) {
        h.add("BtnYes", &ExitDialog::answerYes);
        h.add("BtnNo", &ExitDialog::answerNo);
    }

    // Whether the back key may open the dialog; false at program start, set by the front menu.
    static bool& exitcheck(sh::Engine& engine);
    // Set for the whole run by the parents' "noquit": the dialog never opens, whatever exitcheck.
    static bool& noquit(sh::Engine& engine);

    std::vector<sh::ObjectRef> buttons;  // hidden while the dialog is shown
    // Its box collider lies between the scene and the dialog's own buttons and is on while the
    // dialog is shown; none blocks nothing.
    sh::ObjectRef blocker;

    void update() override;
    // Quits the app at once.
    void answerYes();
    // Slides the dialog away and shows every button again.
    void answerNo();
};

}  // namespace game
