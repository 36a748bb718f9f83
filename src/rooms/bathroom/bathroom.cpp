/*
 * Runs the room's cleaning tasks as coroutines. start() gives RoomTasks a table with one row per
 * task button, and each row's steps call scrubAndRinse(), basin() or wash(), which take the task
 * in order and wait at each point for the child. Presses on the tap, the cabinet door and the
 * machine fire signals that pressOf() waits on, placed items are noticed by counting a group's
 * children, and a tool reports through toolDone_. The signals are members of the room, so waits on
 * the same one have to follow each other.
 */
#include "rooms/bathroom/bathroom.h"

#include "ads/mob_ads_network.h"
#include "effects/pulse_effect.h"
#include "mechanics/dustbin_trigger.h"
#include "mechanics/sprite_button.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_wait.h"
#include "rooms/common/draggable.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/item_drag.h"
#include "rooms/common/machine_run.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/silhouette_drag.h"

namespace game {

namespace {

constexpr int kBathToys = 4;  // "allbathtoys"
constexpr int kClothes = 4;   // the machine's drum, then "allclothes"

// The sponge and the shower share these places; both lie at height 1.9, so a tool leaving from
// where it came in would move only sideways.
constexpr sh::Vec3 kToolIn{3.2f, 1.9f, 0};
constexpr sh::Vec3 kToolOut{10, 1.9f, 0};
constexpr sh::Vec3 kCleanBasketIn{3.2f, -2.55f, 0};
// The shower's water falls on the tub this far below the shower head.
constexpr sh::Vec3 kShowerReach{0, -1.7f, 0};
constexpr double kScrubSeconds = 0.6;  // of rubbing that clears a ring spot
constexpr double kRinseSeconds = 2.5;  // of water that rinses the foam off
constexpr double kWashSeconds = 3;
// The cabinet door swings on its hinge, the open door's edge toward the cabinet.
constexpr double kSwingSeconds = 0.2;
constexpr double kShutSeconds = 0.35;

// The button and its collider are switched together, so the two don't disagree about whether it is
// live; a part that isn't there is skipped.
void setButtonLive(sh::ObjectRef button, bool live) {
    if (auto* b = partOf<SpriteButton>(button, "a button")) b->setEnabled(live);
    if (auto* box = partOf<sh::BoxCollider>(button, "a button")) box->setEnabled(live);
}

}  // namespace

void Bathroom::handlers(sh::HandlerTable<Bathroom>& h) {
    h.add("BathroomButtons", &Bathroom::pressTask);
    h.add("next", &Bathroom::next);
    h.add("tapTurned", &Bathroom::tapTurned);
    h.add("doorShut", &Bathroom::doorShut);
    h.add("washStarted", &Bathroom::washStarted);
}

void Bathroom::lookups(sh::Lookups& l) {
    taskButtonLookups(l, {"tub-button", "basin-button", "laundry-button"});
    roomDoneLookups(l);
    // The sound objects named here are the ones the steps fetch through sceneObject(), so a name
    // changed in one place has to change in the other.
    l.object("dustbin", "DustbinCol");
    l.object("rubbing", "AudioSource");
    l.object("showersound", "AudioSource");
    l.object("watersound", "AudioSource");
    l.object("drumhum", "AudioSource");
    l.object("doorsound", "AudioSource");
    l.tag("Waste");
    praiseLookups(l);
    SilhouetteDrag::lookups(l);
    ToolDrag::lookups(l);
    ItemDrag::lookups(l);
    DustbinTrigger::lookups(l);
}

void Bathroom::start() {
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->hideBanner();
    // The begin step keeps this by value, since it runs after start() has returned.
    const sh::ObjectRef toys = childOf(tubPopup, 0, "the bath toy count");
    // The tub and laundry rows name a group and a total for the items placed first, and their
    // steps cover what follows. The basin row has neither, nor a begin, because basin() makes its
    // items draggable and counts them itself.
    tasks_.setUp({.owner = this,
                  .fadeScene = fadeScene,
                  .buttons = &Buttons,
                  .nextButton = nextButton,
                  .room = "bathroom",
                  .doneLog = "bathroom cleaning done"},
                 {
                     {.button = "tub-button",
                      .view = tubPopup,
                      .begin =
                          [this, toys] {
                              for (const sh::ObjectRef& toy : Toys)
                                  if (auto* drag = makeDraggable<SilhouetteDrag>(toy))
                                      drag->setGroup(toys);
                          },
                      .group = toys,
                      .total = kBathToys,
                      .placedLog = "bath toys placed",
                      .steps = [this] { return scrubAndRinse(); },
                      .hide = {tubPopup, tubDirtButton},
                      .show = {tubClean}},
                     {.button = "basin-button",
                      .view = basinPopup,
                      .steps = [this] { return basin(); },
                      .hide = {basinPopup, basinDirtButton},
                      .show = {basinClean}},
                     {.button = "laundry-button",
                      .view = laundryPopup,
                      .begin = [this] { makeDraggable<ItemDrag>(Clothes); },
                      .group = dustbin,
                      .total = kClothes,
                      .placedLog = "clothes in the machine",
                      .steps = [this] { return wash(); },
                      .hide = {laundryPopup, laundryDirtButton},
                      .show = {laundryClean}},
                 });
}

// The condition is checked after this call has returned, so it holds copies of the group and the
// count. A group that is gone counts as not full.
sh::WaitFor Bathroom::filled(sh::ObjectRef group, int count) {
    return tasks_.until([group, count] { return group && groupFull(group, count); });
}

// `pressed` is held by reference across the wait, so it has to be a signal that outlives the
// sequence, as the room's members do.
sh::Sequence Bathroom::pressOf(sh::ObjectRef button, sh::Signal& pressed) {
    // The pulse would leave the button where it stopped; it stands at its own size again.
    const sh::Vec3 scale = button.localScale();
    setButtonLive(button, true);
    button.addComponent<PulseEffect>();
    co_await pressed;
    PulseEffect::removeFrom(button);
    button.setLocalScale(scale);
    // Dead again after one press, so the button stays quiet until another pressOf() makes it live;
    // the tap is used this way twice.
    setButtonLive(button, false);
}

// Both tools report through the same toolDone_, so only one may be at work at a time. The tool
// becomes draggable only after it has slid in, so the child's drag and the tween don't both move
// it. It leaves after a 0.5 s delay and a 0.7 s move, about 1.2 s after its spots are clear.
sh::Sequence Bathroom::useTool(sh::ObjectRef tool, ToolDrag::Job job) {
    co_await sh::tween::finished(sh::tween::moveTo(tool, kToolIn, 0.7).ease(sh::Ease::OutBack));
    // The job keeps this callback outside the room, so it reaches the room through a CompRef
    // rather than a bare this. It replaces any `cleaned` the caller had set.
    job.cleaned = [room = sh::CompRef<Bathroom>(this)] {
        room.with([](Bathroom& b) { b.toolDone_.fire(); });
    };
    if (auto* drag = makeDraggable<ToolDrag>(tool)) drag->setJob(std::move(job));
    co_await toolDone_;
    PulseEffect::removeFrom(tool);
    praise(engine());
    co_await sh::tween::finished(
        sh::tween::moveTo(tool, kToolOut, 0.7).ease(sh::Ease::InOutBack).delay(0.5));
}

// After the toys: the sponge rubs the ring away, leaving foam that the shower rinses off.
sh::Sequence Bathroom::scrubAndRinse() {
    praise(engine());
    ToolDrag::Job scrub;
    scrub.spots = Rings;
    scrub.seconds = kScrubSeconds;
    scrub.sound = sceneObject(engine(), "rubbing", "the sponge");
    co_await useTool(sponge, std::move(scrub));
    engine().log().print("bath ring scrubbed");

    // The foam is brought to full opacity before the shower comes in, as it is the one spot the
    // rinse has to clear.
    co_await sh::tween::finished(sh::tween::colorTo(tubFoam, {1, 1, 1, 1}, 0.5));
    ToolDrag::Job rinse;
    rinse.works = ToolDrag::Works::WhileHeld;
    rinse.spots.push_back(tubFoam);
    // The offset moves the working point from the shower to its water: with the shower at (3.2,
    // 1.9) the water falls at (3.2, 0.2).
    rinse.reach = kShowerReach;
    rinse.seconds = kRinseSeconds;
    rinse.sound = sceneObject(engine(), "showersound", "the shower");
    rinse.particles = childOf(shower, 0, "the shower's water");
    co_await useTool(shower, std::move(rinse));
    engine().log().print("tub rinsed");
}

// The toothbrushes one by one, the towel, the tap on and off, the cabinet door.
sh::Sequence Bathroom::basin() {
    const sh::ObjectRef cup = childOf(basinPopup, 0, "the toothbrush count");
    // A brush becomes draggable only once the ones before it are in the cup, which keeps the order
    // of the list. With three brushes the waits are for 1, 2 and 3 children, so a placed brush has
    // to stay in the cup to be counted.
    for (size_t i = 0; i < Brushes.size(); ++i) {
        if (auto* drag = makeDraggable<SilhouetteDrag>(Brushes[i])) drag->setGroup(cup);
        co_await filled(cup, int(i) + 1);
    }
    engine().log().print("toothbrushes placed");
    praise(engine());

    const sh::ObjectRef rail = childOf(basinPopup, 1, "the towel rail");
    if (auto* drag = makeDraggable<SilhouetteDrag>(towel)) drag->setGroup(rail);
    co_await filled(rail, 1);
    praise(engine());

    const sh::ObjectRef water = sceneObject(engine(), "watersound", "the tap's water");
    co_await pressOf(tap, tapPressed_);
    playParticles(tapWater, "the tap's water");
    playAudio(water, "the tap's water");
    // The same signal serves both turns; the second wait begins only after the first press has
    // ended and the water has started.
    co_await pressOf(tap, tapPressed_);
    stopParticles(tapWater, "the tap's water");
    stopAudio(water, "the tap's water");
    engine().log().print("tap turned off");
    praise(engine());

    co_await pressOf(cabinetDoor, doorPressed_);
    // Both positions are read before anything moves: the shut door is put at the hinge further
    // down and needs its own place again as the end of its swing.
    const sh::Vec3 door = cabinetDoor.localPosition(), shut = cabinetShut.localPosition();
    const auto* doorSprite = partOf<sh::SpriteRenderer>(cabinetDoor, "the cabinet door");
    const float half = doorSprite ? doorSprite->size.x / 2 : 0;
    // The hinge is the open door's edge on the side of the shut one. A door at x 1 with width 2
    // and a shut door at x 3 give half 1 and hinge 2. Without a sprite, half is 0 and the door
    // folds at its centre.
    const float hingeX = door.x + (shut.x > door.x ? half : -half);
    // This runs alongside the move below, with the same length and ease, so the hinge edge stays
    // still: halfway, the door from the example has its centre at 1.5 and half its width, and its
    // edge is still at 2.
    sh::tween::scaleTo(cabinetDoor, {0, 1, 1}, kSwingSeconds);
    co_await sh::tween::finished(
        sh::tween::localMoveTo(cabinetDoor, {hingeX, door.y, door.z}, kSwingSeconds));
    cabinetDoor.setActive(false);
    // The shut door gets zero width at the hinge before it is switched on, so it doesn't appear at
    // full size for a moment.
    cabinetShut.setLocalScale({0, 1, 1});
    cabinetShut.setLocalPosition({hingeX, shut.y, shut.z});
    cabinetShut.setActive(true);
    playAudio(sceneObject(engine(), "doorsound", "the cabinet door"), "the cabinet door");
    // Both tweens need the same time and ease here too, or the hinge edge would drift while the
    // door widens.
    sh::tween::scaleTo(cabinetShut, {1, 1, 1}, kShutSeconds).ease(sh::Ease::OutBack);
    co_await sh::tween::finished(
        sh::tween::localMoveTo(cabinetShut, shut, kShutSeconds).ease(sh::Ease::OutBack));
    engine().log().print("cabinet shut");
    praise(engine());
}

// The clothes are in: the wash, then the clean clothes onto the line.
sh::Sequence Bathroom::wash() {
    co_await pressOf(washButton, washPressed_);
    engine().log().print("washing");
    co_await runMachine({.drum = dustbin,
                         .body = machine,
                         .hum = sceneObject(engine(), "drumhum", "the drum"),
                         .seconds = kWashSeconds});
    // The dirty clothes were dropped into the drum as its children; they are switched off only
    // after the machine has run, so they are there while it turns.
    for (int i = 0; i < dustbin.childCount(); ++i) dustbin.child(i).setActive(false);
    praise(engine());
    const sh::ObjectRef line = childOf(laundryPopup, 0, "the washing line");
    co_await sh::tween::finished(
        sh::tween::moveTo(cleanBasket, kCleanBasketIn, 0.7).ease(sh::Ease::OutBack));
    // Unlike the brushes, the clean clothes become draggable together and may be hung in any
    // order, but only once the basket has stopped.
    for (const sh::ObjectRef& clothes : CleanClothes)
        if (auto* drag = makeDraggable<SilhouetteDrag>(clothes))
            drag->setGroup(line, SilhouetteDrag::Shadow::Stays);
    // The count is the same constant as for the drum, not the size of the list, so CleanClothes
    // needs at least four entries for this wait to end.
    co_await filled(line, kClothes);
    engine().log().print("laundry hung");
    praise(engine());
}

void Bathroom::next() {
    engine().loadScene(1);
}

// The bathroom's classes, for the game's component list (app/room_components.h).
void bathroom::registerComponents(sh::ComponentRegistry& registry) {
    registry.add<Bathroom>();
}

}  // namespace game
