/*
 * Runs the bedroom from load to finish. start() makes the items draggable and gives tasks_ a table
 * of two tasks, and update() polls the tidy-up count until it wakes the task buttons, then goes on
 * driving tasks_. floor() and mirror() are coroutines: they start tweens, attach the next drag
 * component and suspend on a signal which that component fires when its work is done. Control thus
 * passes back and forth between the sequences here and the drag components, with the three signals
 * of Bedroom as their meeting point.
 */
#include "rooms/bedroom/bedroom.h"

#include <string>

#include "ads/mob_ads_network.h"
#include "effects/pulse_effect.h"
#include "platform/engine/box_collider.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_wait.h"
#include "rooms/bedroom/mirror_tools.h"
#include "rooms/bedroom/vacuum_cleaner_drag.h"
#include "rooms/common/draggable.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/item_drag.h"
#include "rooms/common/pick_sound.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette.h"

namespace game {

namespace {

constexpr sh::Vec3 kDustbinIn{3.46f, -1.65f, 0};
constexpr sh::Vec3 kDustbinOut{3.46f, -10, 0};
constexpr sh::Vec3 kCleanerIn{2.06f, -0.84f, 0};
constexpr float kCleanerOutY = -10;
constexpr sh::Vec3 kGridIn{-3.31f, -0.48f, 0};
constexpr sh::Vec3 kSprayingSpot{3.04f, -0.65f, 0};  // local to the tray
constexpr double kSpraySeconds = 1.5;

}  // namespace

void Bedroom::handlers(sh::HandlerTable<Bedroom>& h) {
    h.add("TapFloor", &Bedroom::pressTask);
    // cleanerOut fires floorVacuumed, the same signal VacuumCleanerDrag fires directly, so either
    // route lets floor() go on.
    h.add("cleanerOut", &Bedroom::cleanerOut);
    h.add("next", &Bedroom::next);
}

// Declares what is looked up by name while the room runs, including objects that only the drag
// code touches: "mirrordirt" and "rubbing" belong to the towel's step, and ItemDrag itself
// declares just its pick sound. A name changed here must change at its sceneObject call too.
void Bedroom::lookups(sh::Lookups& l) {
    l.object("allitems");
    l.object("dustbin", "DustbinCol");
    l.object("floor_button", "SpriteButton");
    l.object("mirror_button", "SpriteButton");
    l.object("mirror_button", "ScaleBtnEffect");
    roomDoneLookups(l);
    l.object("tool1");
    l.object("tool2");
    l.object("tool1_a");
    l.object("tool2_a");
    l.object("spray", "AudioSource");
    l.object("mirrordirt", "SpriteRenderer");
    l.object("rubbing", "AudioSource");
    l.tag("Items");
    l.tag("Waste");
    l.tag("Tools");
    praiseLookups(l);
    pickSoundLookups(l);
    VacuumCleanerDrag::lookups(l);
}

void Bedroom::start() {
    itemsPlaced_ = false;
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->hideBanner();
    // Kept for the whole run, because update() counts the children of this object in each frame
    // until the tidy-up is done.
    allItems_ = sceneObject(engine(), "allitems", "the tidy-up count");
    makeDraggable<ItemDrag>(AllItems);
    // The floor row has a group and a total, as its waste is counted in the dustbin; the mirror
    // row has neither, because its progress comes from the signals awaited in mirror(). The
    // lambdas capture this, so tasks_ relies on living inside the same Bedroom.
    tasks_.setUp({.owner = this,
                  .fadeScene = fadeScene,
                  .buttons = &Buttons,
                  .nextButton = nextButton,
                  .room = "bedroom",
                  .doneLog = "Bedroom cleaning done"},
                 {
                     {.button = "floor_button",
                      .view = floorView,
                      .tray = {dustbin, kDustbinIn},
                      .begin = [this] { makeDraggable<ItemDrag>(Waste); },
                      .group = dustbin,
                      .total = kBedroomWaste,
                      .placedLog = "show cleaner",
                      .steps = [this] { return floor(); },
                      // Back to the room: a close-up left open would cover the next one.
                      .hide = {floorSpot, floorPopup, floorView},
                      .keepsPulse = true},
                     {.button = "mirror_button",
                      .view = mirrorView,
                      .tray = {grid, kGridIn},
                      .begin = [this] { makeSprayBottleDraggable(tool(0)); },
                      .steps = [this] { return mirror(); },
                      .hide = {mirrorSmudge, mirrorPopup, mirrorView}},
                 });
}

void Bedroom::update() {
    // The tidy-up comes first: the task buttons wake when every item is in place.
    if (!itemsPlaced_ && groupFull(allItems_, kBedroomItems)) {
        engine().log().print("items placed");
        TaskButtons::enableAll(Buttons);
        // The buttons work without a pulse: one that lacks PulseEffect is skipped here but was
        // already enabled above.
        for (const auto& b : Buttons)
            b.with(
                [](SpriteButton& button) {
                    if (auto* pulse = partOf<PulseEffect>(button.object(), "a task button"))
                        pulse->setEnabled(true);
                },
                "pulse");
        praise(engine());
        // The group stays full after the last item, so without this flag the buttons would be
        // enabled and the praise given again in every later frame.
        itemsPlaced_ = true;
    }
    tasks_.update();
}

// After the waste: the dustbin leaves, the vacuum cleaner comes and cleans the floor.
sh::Sequence Bedroom::floor() {
    using sh::tween::finished;
    praise(engine());
    // With the one second of delay, the cleaner starts about two seconds after the praise, when
    // the dustbin has gone.
    co_await finished(sh::tween::moveTo(dustbin, kDustbinOut, 1).ease(sh::Ease::OutBack).delay(1));
    co_await finished(sh::tween::moveTo(vacuumCleaner, kCleanerIn, 1).ease(sh::Ease::OutBack));
    // Attached only after the arrival: the drag returns the cleaner on release to where it rested,
    // which has to be kCleanerIn and not a point on the way in.
    vacuumCleaner.addComponent<VacuumCleanerDrag>();
    co_await floorVacuumed;
    // The x is read only after the signal, because the drag has moved the cleaner since it
    // arrived.
    const sh::Vec3 out{vacuumCleaner.localPosition().x, kCleanerOutY, 0};
    co_await finished(sh::tween::moveTo(vacuumCleaner, out, 1).ease(sh::Ease::OutBack).delay(1));
    praise(engine());
}

// The spray bottle sprays the mirror and goes home; the towel rubs it clean and goes home.
sh::Sequence Bedroom::mirror() {
    using sh::tween::finished;
    // The tools are found by name here but made draggable through cleaningTools, so entry 0 must
    // be "tool1" and entry 1 "tool2"; otherwise one object would be dragged and another one moved.
    const sh::ObjectRef bottle = sceneObject(engine(), "tool1", "the spray");
    const sh::ObjectRef towel = sceneObject(engine(), "tool2", "the towel");
    // The bottle's drag has ended itself before it fires this, so the tween below does not compete
    // with the finger.
    co_await sprayOnMirror;
    co_await finished(
        sh::tween::localMoveTo(bottle, kSprayingSpot, 1).ease(sh::Ease::Linear).delay(0.5));
    // The mist is the second child, index 1, hence the test for more than one child. Without it
    // the fault is logged and the task still goes on.
    if (bottle.childCount() > 1)
        playParticles(bottle.child(1), "the spray");
    else
        engine().log().error("scene fault: the spray bottle has no mist child");
    playAudio(sceneObject(engine(), "spray", "the spray"), "the spray");
    co_await sh::Seconds{kSpraySeconds};
    if (bottle.childCount() > 1) stopParticles(bottle.child(1), "the spray");
    const sh::ObjectRef bottleHome = sceneObject(engine(), "tool1_a", "the end of the spray");
    co_await finished(
        sh::tween::moveTo(bottle, bottleHome.position(), 1).ease(sh::Ease::Linear).delay(0.7));
    // The towel becomes draggable only once the bottle is home, so rubbing cannot start during the
    // spraying. Nothing suspends between here and the wait for mirrorRubbed, so the signal cannot
    // come before the wait.
    makeTowelDraggable(tool(1));
    praise(engine());

    co_await mirrorRubbed;
    const sh::ObjectRef towelHome = sceneObject(engine(), "tool2_a", "the towel's place");
    co_await finished(
        sh::tween::moveTo(towel, towelHome.position(), 1).ease(sh::Ease::Linear).delay(0.7));
    praise(engine());
}

void Bedroom::next() {
    engine().loadScene(1);
}

// Gives an empty reference for an index past the end, for example index 1 in a list of one tool.
// makeDraggable then returns nullptr, and the room keeps running without that drag.
sh::ObjectRef Bedroom::tool(size_t index) const {
    if (index < cleaningTools.size()) return cleaningTools[index];
    engine().log().error("scene fault: cleaningTools has no entry " + std::to_string(index));
    return {};
}

// The bedroom's classes, for the game's component list (app/room_components.h).
void bedroom::registerComponents(sh::ComponentRegistry& registry) {
    registry.add<Bedroom>();
    registry.add<VacuumCleanerDrag>();
}

}  // namespace game
