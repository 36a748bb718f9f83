#pragma once
// The loading screen: a loading picture and the banner for 3 s, then an interstitial and the
// next button, which opens the chosen room.

#include <cstdint>

#include "platform/engine/component_type.h"

namespace game {

class LoadingScreen : public sh::ComponentOf<LoadingScreen> {
  public:
    static constexpr const char* kTypeName = "LoadingS";
    template <class V>
    void fields(V& v) {
        v("nextButton", nextButton);
        v("loading", loading);
        v("loadingad", loadingad);
    }
    static void handlers(sh::HandlerTable<LoadingScreen>& h) {
        h.add("LoadScene", &LoadingScreen::waitOver);
        h.add("next", &LoadingScreen::next);
    }
    // The rooms' scenes are the room list's, checked against the scene list where it is read.
    static void lookups(sh::Lookups& l) { l.delayedCall("LoadScene"); }

    // The interstitial counter of the run: survives scene loads, 0 at program start.
    static int32_t adCount(sh::Engine& engine);

    sh::ObjectRef nextButton;
    sh::ObjectRef loading;
    sh::ObjectRef loadingad;

    void start() override;
    // The end of the wait, called by name 3 s after creation.
    void waitOver();
    // Next button: loads the room chosen in the selection; a number not in the room list does
    // nothing.
    void next();
};

}  // namespace game
