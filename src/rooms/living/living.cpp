/*
 * Sets up the living room's three tasks and runs the window's own sequence. start hands RoomTasks
 * a table: the sofa and TV rows go by a count of objects under a group, the window row by the
 * steps in window(). That sequence and the tools meet only in the LivingWindows flags, which
 * LivingRoomDrag sets and window() waits on. The spray bottle has to finish both patches before
 * the wiper arrives, since a wipe takes a patch without foam as done.
 */
#include "rooms/living/living.h"

#include <string>

#include "ads/mob_ads_network.h"
#include "effects/pulse_effect.h"
#include "mechanics/dustbin_trigger.h"
#include "platform/engine/animator.h"
#include "platform/engine/box_collider.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_wait.h"
#include "rooms/common/draggable.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/item_drag.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"
#include "rooms/living/living_room_drag.h"

namespace game {

namespace {

constexpr sh::Vec3 kToyBoxIn{3.06f, -1.78f, 0};
constexpr sh::Vec3 kToolIn{3.29f, -0.6f, 0};
constexpr sh::Vec3 kToolOut{10, -0.6f, 0};

}  // namespace

void Living::handlers(sh::HandlerTable<Living>& h) {
    h.add("LivingroomButtons", &Living::pressTask);
    h.add("next", &Living::next);
}

void Living::lookups(sh::Lookups& l) {
    taskButtonLookups(l, {"sofa-button", "tv-table-button", "window-button"});
    roomDoneLookups(l);
    l.object("dustbin", "DustbinCol");
    l.tag("Waste");
    l.tag("Discs");
    praiseLookups(l);
    // LivingRoomDrag and ItemDrag are attached by makeDraggable while the room runs, so their
    // lookups are declared along with the controller's.
    LivingRoomDrag::lookups(l);
    ItemDrag::lookups(l);
    DustbinTrigger::lookups(l);
}

void Living::start() {
    // Flags left true by an earlier visit would let both waits in window() through at once.
    windows(engine()) = LivingWindows{};
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->hideBanner();
    // The lambdas capture this and read Toys, Discs and sprayBottle only when they are run,
    // whereas the object references in the other fields are taken now.
    tasks_.setUp({.owner = this,
                  .fadeScene = fadeScene,
                  .buttons = &Buttons,
                  .nextButton = nextButton,
                  .room = "living room",
                  .doneLog = "scene completed"},
                 {
                     {.button = "sofa-button",
                      .view = sofaPopup,
                      .tray = {toysBox, kToyBoxIn, sh::Ease::OutBounce},
                      .begin = [this] { makeDraggable<ItemDrag>(Toys); },
                      .group = toysBox,
                      .total = kLivingToys,
                      .placedLog = "toys placedd",
                      .hide = {sofaPopup, sofaDirtButton},
                      .show = {sofaClean}},
                     {.button = "tv-table-button",
                      .view = tvPopup,
                      .begin = [this] { makeDraggable<LivingRoomDrag>(Discs); },
                      .group = childOf(tvPopup, 0, "the disc count"),
                      .total = kLivingDiscs,
                      .placedLog = "discs placedd",
                      .hide = {tvPopup, tvDirtButton},
                      .show = {tvClean}},
                     {.button = "window-button",
                      .view = windowPopup,
                      .tray = {sprayBottle, kToolIn},
                      .begin = [this] { makeDraggable<LivingRoomDrag>(sprayBottle); },
                      .steps = [this] { return window(); },
                      .hide = {windowPopup, windowDirtButton},
                      .show = {windowClean}},
                 });
}

// The spray bottle over both patches, then the wiper over both.
sh::Sequence Living::window() {
    LivingWindows& w = windows(engine());
    co_await tasks_.until([&w] { return w.windowSide1 && w.windowSide2; });
    praise(engine());
    // The second patch can fill up while the bottle is still held, and its drag, which stops the
    // spray on release, is about to be destroyed. So mist and animation are stopped here.
    stopParticles(childOf(sprayBottle, 1, "the spray mist"), "the spray mist");
    if (auto* spraying = partOf<sh::Animator>(childOf(sprayBottle, 0, "the spray animation"),
                                              "the spray animation"))
        spraying->setEnabled(false);
    co_await sendToolAway(sprayBottle);
    co_await sh::tween::finished(sh::tween::moveTo(wiper, kToolIn, 0.7).ease(sh::Ease::OutBack));
    // Only now may the finger take the wiper: earlier, drag and tween would both move it.
    makeDraggable<LivingRoomDrag>(wiper);

    co_await tasks_.until([&w] { return w.windowCleanSide1 && w.windowCleanSide2; });
    praise(engine());
    co_await sendToolAway(wiper);
}

sh::WaitFor Living::sendToolAway(sh::ObjectRef tool) {
    if (auto* drag = tool.getComponent<LivingRoomDrag>()) drag->destroy();
    destroyBoxCollider(tool);
    PulseEffect::removeFrom(tool);
    // 0.5 of delay and 0.7 of travel: the wait ends about 1.2 after the call.
    return sh::tween::finished(
        sh::tween::moveTo(tool, kToolOut, 0.7).ease(sh::Ease::InOutBack).delay(0.5));
}

void Living::next() {
    engine().loadScene(1);
}

// The living room's classes, for the game's component list (app/room_components.h).
void living::registerComponents(sh::ComponentRegistry& registry) {
    registry.add<Living>();
    registry.add<LivingRoomDrag>();
}

}  // namespace game
