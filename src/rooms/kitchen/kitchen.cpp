/*
 * Runs the kitchen's cleaning as three tasks, handed to RoomTasks as a table. The fridge and the
 * shelf are over when their group holds its total; the sink is over when washUp() returns. That
 * sequence takes one bowl at a time and alternates between tweens and waits on members such as
 * bowlInSink, so it goes no further until the awaited thing has happened. Progress over the bowls
 * is kept in bowlCleanCount and sinkAwaitsBowl, which are reached through the engine and which
 * start() sets before the tasks are set up.
 */
#include "rooms/kitchen/kitchen.h"

#include <string>
#include <vector>

#include "ads/mob_ads_network.h"
#include "effects/pulse_effect.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_wait.h"
#include "rooms/common/draggable.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"
#include "rooms/kitchen/kitchen_drag.h"

namespace game {

namespace {

constexpr sh::Vec3 kFoodTrayIn{3.4f, 0, 0};
constexpr sh::Vec3 kBowlTrayIn{0, -2.5f, 0};
// Local targets of the washing-up steps, relative to their parents in the sink view.
constexpr sh::Vec3 kBowlInSink{1.68f, 2.48f, 0};
constexpr sh::Vec3 kBowlInSinkScale{1, 1, 0};
constexpr sh::Vec3 kBottleIn{3.88f, 1.11f, 0};
constexpr sh::Vec3 kBottlePouring{2.69f, 1.51f, 0};
// Degrees added to the bottle's rotation by localRotateBy; the way back is a turn to an absolute
// zero.
constexpr sh::Vec3 kBottleTip{0, 0, 121};
constexpr sh::Vec3 kBottleOut{10, 1.51f, 0};
constexpr sh::Vec3 kSpongeIn{3.85f, 0.23f, 0};
// Tools leave towards positive x and bowls towards negative x.
constexpr float kToolOutX = 10;
constexpr float kBowlOutX = -15;
constexpr sh::Vec3 kWaterUp{0, 2.14f, 0};
constexpr double kPourSeconds = 1.5;

void setBoxEnabled(sh::ObjectRef obj, bool on, const char* use) {
    // Without a box collider the fault is logged with `use` and nothing is switched.
    if (auto* box = partOf<sh::BoxCollider>(obj, use)) box->setEnabled(on);
}

}  // namespace

void Kitchen::handlers(sh::HandlerTable<Kitchen>& h) {
    h.add("KitchenButtons", &Kitchen::pressTask);
    h.add("next", &Kitchen::next);
    h.add("tapNull", &Kitchen::tapNull);
}

void Kitchen::lookups(sh::Lookups& l) {
    taskButtonLookups(l, {"fridge-button", "sink-button", "shelf-button"});
    roomDoneLookups(l);
    l.object("water-null", "SpriteButton");
    l.object("water-null", "BoxCollider");
    l.object("waterpar", "ParticleSystem");
    l.object("watersound", "AudioSource");
    l.object("water-layer");
    l.tag("FridgeItems");
    l.tag("KitchenItems");
    l.tag("KitchenBowls");
    praiseLookups(l);
    KitchenDrag::lookups(l);
}

void Kitchen::start() {
    // Counts from 1, so 1 means kitchenBowls[0].
    bowlCleanCount(engine()) = 1;
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->hideBanner();
    // True for the first bowl; washUp() sets it again before each later one.
    sinkAwaitsBowl(engine()) = true;
    // The group lookups in this table run now, so the close-ups must already be assigned and have
    // their group as child 0. The shelf names no tray, so nothing slides in there. The sink names
    // no total, which leaves its end to its own steps, and those give their own praise.
    tasks_.setUp({.owner = this,
                  .fadeScene = fadeScene,
                  .buttons = &Buttons,
                  .nextButton = nextButton,
                  .room = "kitchen",
                  .doneLog = "scene ended"},
                 {
                     {.button = "fridge-button",
                      .view = fridgePopup,
                      .tray = {grid, kFoodTrayIn},
                      .begin = [this] { makeDraggable<KitchenDrag>(fridgeItems); },
                      .group = childOf(fridgePopup, 0, "the fridge count"),
                      .total = kFridgeItems,
                      .placedLog = "fridge items placedd",
                      .hide = {fridgePopup, fridgeDirtButton},
                      .show = {fridgeClean}},
                     {.button = "shelf-button",
                      .view = shelfPopup,
                      .begin = [this] { makeDraggable<KitchenDrag>(kitchenItems); },
                      .group = childOf(shelfPopup, 0, "the shelf count"),
                      .total = kKitchenItems,
                      .hide = {shelfPopup, shelfDirtButton},
                      .show = {shelfClean}},
                     {.button = "sink-button",
                      .view = sinkPopup,
                      .tray = {gridKitchen, kBowlTrayIn},
                      .steps = [this] { return washUp(); },
                      .hide = {sinkPopup, sinkDirtButton},
                      .show = {sinkClean},
                      .closeDelay = 0.5},
                 });
}

sh::ObjectRef Kitchen::bowlInWork() const {
    const int32_t k = bowlCleanCount(engine());
    // With three bowls, counts 1 to 3 give indexes 0 to 2; a count of 0 or 4 is logged and gives
    // none. The test for k >= 1 comes first because a negative k cast to size_t would become huge.
    if (k >= 1 && size_t(k) <= kitchenBowls.size()) return kitchenBowls[size_t(k - 1)];
    engine().log().error("scene fault: kitchenBowls has no bowl " + std::to_string(k));
    return {};
}

// The sink, bowl after bowl; bowlCleanCount names the bowl in work for the drag component.
// Each bowl in turn: carried into the sink, soaped, scrubbed, rinsed under the tap and slid out.
sh::Sequence Kitchen::washUp() {
    // Looked up once, since the same tap and water serve every bowl.
    const sh::ObjectRef tap = sceneObject(engine(), "water-null", "the tap");
    const sh::ObjectRef waterDrops = sceneObject(engine(), "waterpar", "the water");
    const sh::ObjectRef waterSound = sceneObject(engine(), "watersound", "the water");
    for (;;) {
        const sh::ObjectRef bowl = bowlInWork();
        co_await carryIntoSink(bowl);
        co_await pourSoap();
        co_await scrub();
        co_await openTap(tap, waterDrops, waterSound);

        // Rinsed under the water.
        bowl.addComponent<KitchenDrag>();
        setBoxEnabled(bowl, true, "the rinse");
        bowl.addComponent<PulseEffect>();
        co_await bowlRinsed;

        // The count goes up before the slide, so from here bowlInWork() would name the next bowl;
        // the local `bowl` still holds the rinsed one. If kBowls were 3, the count would go 2, 3,
        // 4 and the third bowl would be the last, as 4 >= 3 + 1.
        const bool last = ++bowlCleanCount(engine()) >= kBowls + 1;
        co_await slideOut(bowl, last, waterDrops, waterSound);
        // Ends the row's own steps, after which RoomTasks closes the task.
        if (last) co_return;
        // Set only once the old bowl has slid out, just before the next one is made draggable.
        sinkAwaitsBowl(engine()) = true;
    }
}

sh::Sequence Kitchen::carryIntoSink(sh::ObjectRef bowl) {
    makeDraggable<KitchenDrag>(bowl);
    co_await bowlInSink;
    // Not awaited: it has the same delay and length as the move below, so waiting 1 s for the move
    // covers both.
    sh::tween::scaleTo(bowl, kBowlInSinkScale, 0.7).delay(0.3);
    co_await sh::tween::finished(sh::tween::localMoveTo(bowl, kBowlInSink, 0.7).delay(0.3));
    praise(engine());
    // In the sink the bowl and its two layers are drawn under the water.
    setSortingLayer(bowl, "Default");
    // The bowl gets order 22 and its layers 23 and 24, which draws the layers over the bowl in a
    // fixed order.
    if (auto* s = partOf<sh::SpriteRenderer>(bowl, "the bowl in the sink")) s->sortingOrder = 22;
    for (int i = 0; i < 2; ++i) {
        const sh::ObjectRef layer = childOf(bowl, i, "the bowl in the sink");
        setSortingLayer(layer, "Default");
        if (auto* s = partOf<sh::SpriteRenderer>(layer, "the bowl in the sink"))
            s->sortingOrder = 23 + i;
    }
}

sh::Sequence Kitchen::pourSoap() {
    using sh::tween::finished;
    // The slide must be over before the bottle is made draggable. A drag built on RoomDrag takes
    // the object's position on attaching as the place to return to, and a running tween would also
    // pull against the finger.
    co_await finished(sh::tween::localMoveTo(dishWasher, kBottleIn, 0.7).ease(sh::Ease::OutBack));
    makeDraggable<KitchenDrag>(dishWasher);
    co_await bottleOverSink;
    // Runs beside the move below with the same timing, so the bottle is fully tipped when it
    // reaches the pouring place.
    sh::tween::localRotateBy(dishWasher, kBottleTip, 0.7).delay(0.3);
    co_await finished(sh::tween::localMoveTo(dishWasher, kBottlePouring, 0.7).delay(0.3));
    praise(engine());
    playParticles(childOf(dishWasher, 0, "the pouring"), "the pouring");
    co_await sh::Seconds{kPourSeconds};
    // The child is looked up again under another text, so a logged fault tells the start of the
    // pouring from its end.
    stopParticles(childOf(dishWasher, 0, "the end of the pouring"), "the end of the pouring");
    sh::tween::localRotateTo(dishWasher, {0, 0, 0}, 0.7);
    co_await finished(sh::tween::localMoveTo(dishWasher, kBottleOut, 0.7));
}

sh::Sequence Kitchen::scrub() {
    using sh::tween::finished;
    co_await finished(sh::tween::localMoveTo(sponge, kSpongeIn, 0.7));
    // Switched on after the slide, so that this step doesn't open the sponge to presses while it
    // is still moving in.
    setBoxEnabled(sponge, true, "the sponge");
    makeDraggable<KitchenDrag>(sponge);
    co_await bowlScrubbed;
    // Read after the scrubbing, so the sponge leaves level from the height where the child left
    // it.
    const sh::Vec3 spongeOut{kToolOutX, sponge.localPosition().y, 0};
    co_await finished(sh::tween::localMoveTo(sponge, spongeOut, 0.7).delay(0.3));
    praise(engine());
}

// The arrow points at the tap until the child opens it; then the water runs and rises.
sh::Sequence Kitchen::openTap(sh::ObjectRef tap, sh::ObjectRef waterDrops,
                              sh::ObjectRef waterSound) {
    arrow.setActive(true);
    // Button and collider are switched on together for this one wait and off again after it, so
    // the tap takes presses only while the sequence is waiting for one.
    if (auto* button = partOf<SpriteButton>(tap, "the tap")) button->setEnabled(true);
    setBoxEnabled(tap, true, "the tap");
    co_await tapOpened;
    arrow.setActive(false);
    if (auto* button = partOf<SpriteButton>(tap, "the tap")) button->setEnabled(false);
    setBoxEnabled(tap, false, "the tap");
    playParticles(waterDrops, "the water");
    playAudio(waterSound, "the water");
    const sh::ObjectRef water = sceneObject(engine(), "water-layer", "the water");
    // The water starts to rise 1.5 s after the tap opens and takes 1 s, so the rinse can't begin
    // until 2.5 s after the press.
    co_await sh::tween::finished(sh::tween::localMoveTo(water, kWaterUp, 1).delay(1.5));
}

// The water stops and the rinsed bowl slides out; after the last one the child is praised.
sh::Sequence Kitchen::slideOut(sh::ObjectRef bowl, bool last, sh::ObjectRef waterDrops,
                               sh::ObjectRef waterSound) {
    if (last) engine().log().print("washing bowls completed");
    stopParticles(waterDrops, "the water");
    stopAudio(waterSound, "the water");
    // Earlier bowls get no praise for the rinse, though their carrying, soaping and scrubbing were
    // each praised.
    if (last) praise(engine());
    const sh::Vec3 out{kBowlOutX, bowl.localPosition().y, 0};
    // Awaited, so the next bowl is not offered, nor the task closed, until this one is out, 1.3 s
    // later.
    co_await sh::tween::finished(
        sh::tween::localMoveTo(bowl, out, 1).delay(0.3).ease(sh::Ease::InOutElastic));
}

void Kitchen::next() {
    // Scene 1 is the room selection, the index that roomDoneLookups() declares.
    engine().loadScene(1);
}

// The kitchen's classes, for the game's component list (app/room_components.h).
void kitchen::registerComponents(sh::ComponentRegistry& registry) {
    registry.add<Kitchen>();
    registry.add<KitchenDrag>();
}

}  // namespace game
