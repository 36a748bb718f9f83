#include "rooms/kitchen/kitchen.h"

#include <string>

#include "ads/mob_ads_network.h"
#include "effects/scale_btn_effect.h"
#include "flow/game_manager.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "rooms/common/flash.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/task_choice.h"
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
constexpr sh::Vec3 kBottleTip{0, 0, 121};
constexpr sh::Vec3 kBottleOut{10, 1.51f, 0};
constexpr sh::Vec3 kSpongeIn{3.85f, 0.23f, 0};
constexpr float kToolOutX = 10;
constexpr float kBowlOutX = -15;
constexpr sh::Vec3 kWaterUp{0, 2.14f, 0};
constexpr double kPourSeconds = 1.5;

void setBoxEnabled(sh::ObjectRef obj, bool on, const char* use) {
    if (auto* box = partOf<sh::BoxCollider>(obj, use)) box->setEnabled(on);
}

}  // namespace

void makeKitchenDraggable(sh::ObjectRef obj) {
    if (!obj.require("make draggable")) return;
    obj.addComponent<KitchenDrag>();
    obj.addComponent<ScaleBtnEffect>();
}

void Kitchen::handlers(sh::HandlerTable<Kitchen>& h) {
    h.add("KitchenButtons", &Kitchen::KitchenButtons);
    h.add("next", &Kitchen::next);
    h.add("StopPar", &Kitchen::StopPar);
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
    l.delayedCall("StopPar");
}

void Kitchen::start() {
    countFridgeItems = countKitchenItems = false;
    itemsCount(engine()) = 0;
    bowlCleanCount(engine()) = 1;
    kitchenCleanCheck1 = kitchenCleanCheck2 = kitchenCleanCheck3 = kitchenCleanCheckAll = false;
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->HideBanner();
    GameManager::Instance(engine()).bowlCheck = true;
    allFridgeItems_ = childOf(fridgePopup, 0, "the fridge count");
    allKitchenItems_ = childOf(shelfPopup, 0, "the shelf count");
}

void Kitchen::update() {
    if (allFridgeItems_ && groupFull(allFridgeItems_, kFridgeItems) && !countFridgeItems) {
        engine().log().print("fridge items placedd");
        closeTask(
            [this] {
                fridgePopup.setActive(false);
                fridgeClean.setActive(true);
                fridgeDirtButton.setActive(false);
            },
            kitchenCleanCheck1);
        countFridgeItems = true;
    }
    if (allKitchenItems_ && groupFull(allKitchenItems_, kKitchenItems) && !countKitchenItems) {
        closeTask(
            [this] {
                shelfPopup.setActive(false);
                shelfClean.setActive(true);
                shelfDirtButton.setActive(false);
            },
            kitchenCleanCheck2);
        countKitchenItems = true;
    }
    if (kitchenCleanCheck1 && kitchenCleanCheck2 && kitchenCleanCheck3 && !kitchenCleanCheckAll) {
        showRoomDone(engine(), "scene ended", nextButton);
        kitchenCleanCheckAll = true;
    }
}

void Kitchen::KitchenButtons(int32_t num) {
    const sh::ObjectRef pressed = TaskButtons::press(engine(), Buttons, fadeScene, num);
    if (!pressed) return;
    buttonNames = pressed;
    const auto task = chooseTask<Task>(engine(), pressed, "kitchen",
                                       {{"fridge-button", Task::Fridge},
                                        {"sink-button", Task::Sink},
                                        {"shelf-button", Task::Shelf}});
    if (!task) return;
    flash(fadeScene, Flash::White, 0.2, *this, [this, t = *task] { open(t); });
}

void Kitchen::open(Task task) {
    const sh::ObjectRef view = task == Task::Fridge ? fridgePopup
                               : task == Task::Sink ? sinkPopup
                                                    : shelfPopup;
    view.setActive(true);
    setOverlayBlocking(fadeScene, false);
    flash(fadeScene, Flash::Clear, 0.5, *this, [this, task] {
        if (task == Task::Shelf) {
            makeDraggable(task);
            return;
        }
        const sh::ObjectRef tray = task == Task::Fridge ? grid : gridKitchen;
        sh::tween::moveTo(tray, task == Task::Fridge ? kFoodTrayIn : kBowlTrayIn, 0.7)
            .ease(sh::Ease::OutBack)
            .delay(0.3)
            .onComplete(*this, [this, task] { makeDraggable(task); });
    });
}

void Kitchen::makeDraggable(Task task) {
    if (task == Task::Sink) {
        makeKitchenDraggable(bowlInWork());
        return;
    }
    for (const sh::ObjectRef& obj : task == Task::Fridge ? fridgItems : kitchenItems)
        makeKitchenDraggable(obj);
}

sh::ObjectRef Kitchen::bowlInWork() const {
    const int32_t k = bowlCleanCount(engine());
    if (k >= 1 && size_t(k) <= kitchenBowls.size()) return kitchenBowls[size_t(k - 1)];
    engine().log().error("scene fault: kitchenBowls has no bowl " + std::to_string(k));
    return {};
}

void Kitchen::bowlPos(sh::ObjectRef bowl) {
    sh::tween::scaleTo(bowl, kBowlInSinkScale, 0.7).delay(0.3);
    sh::tween::localMoveTo(bowl, kBowlInSink, 0.7).delay(0.3).onComplete(*this, [this, bowl] {
        praise(engine());
        setSortingLayer(bowl, "Default");
        if (auto* s = partOf<sh::SpriteRenderer>(bowl, "the bowl in the sink"))
            s->sortingOrder = 22;
        for (int i = 0; i < 2; ++i) {
            const sh::ObjectRef layer = childOf(bowl, i, "the bowl in the sink");
            setSortingLayer(layer, "Default");
            if (auto* s = partOf<sh::SpriteRenderer>(layer, "the bowl in the sink"))
                s->sortingOrder = 23 + i;
        }
        sh::tween::localMoveTo(dishWasher, kBottleIn, 0.7)
            .ease(sh::Ease::OutBack)
            .onComplete(*this, [this] { makeKitchenDraggable(dishWasher); });
    });
}

void Kitchen::dishWasherPlace(sh::ObjectRef dishwasher) {
    sh::tween::localRotateBy(dishwasher, kBottleTip, 0.7).delay(0.3);
    sh::tween::localMoveTo(dishwasher, kBottlePouring, 0.7)
        .delay(0.3)
        .onComplete(*this, [this, dishwasher] {
            praise(engine());
            playParticles(childOf(dishwasher, 0, "the pouring"), "the pouring");
            invoke("StopPar", kPourSeconds);
        });
}

void Kitchen::StopPar() {
    stopParticles(childOf(dishWasher, 0, "the end of the pouring"), "the end of the pouring");
    sh::tween::localRotateTo(dishWasher, {0, 0, 0}, 0.7);
    sh::tween::localMoveTo(dishWasher, kBottleOut, 0.7).onComplete(*this, [this] {
        sh::tween::localMoveTo(sponge, kSpongeIn, 0.7).onComplete(*this, [this] {
            setBoxEnabled(sponge, true, "the sponge");
            makeKitchenDraggable(sponge);
        });
    });
}

void Kitchen::spongeOut(sh::ObjectRef usedSponge) {
    const sh::Vec3 out{kToolOutX, usedSponge.localPosition().y, 0};
    sh::tween::localMoveTo(usedSponge, out, 0.7).delay(0.3).onComplete(*this, [this] {
        praise(engine());
        arrow.setActive(true);
        const sh::ObjectRef tap = sceneObject(engine(), "water-null", "the tap");
        if (auto* button = partOf<SpriteButton>(tap, "the tap")) button->setEnabled(true);
        setBoxEnabled(tap, true, "the tap");
    });
}

void Kitchen::tapNull() {
    arrow.setActive(false);
    const sh::ObjectRef tap = sceneObject(engine(), "water-null", "the tap");
    if (auto* button = partOf<SpriteButton>(tap, "the tap")) button->setEnabled(false);
    setBoxEnabled(tap, false, "the tap");
    playParticles(sceneObject(engine(), "waterpar", "the water"), "the water");
    playAudio(sceneObject(engine(), "watersound", "the water"), "the water");
    const sh::ObjectRef water = sceneObject(engine(), "water-layer", "the water");
    sh::tween::localMoveTo(water, kWaterUp, 1).delay(1.5).onComplete(*this, [this] {
        const sh::ObjectRef bowl = bowlInWork();
        if (!bowl) return;
        bowl.addComponent<KitchenDrag>();
        setBoxEnabled(bowl, true, "the rinse");
        bowl.addComponent<ScaleBtnEffect>();
    });
}

void Kitchen::bowlWashedOut(sh::ObjectRef washedBowl) {
    const bool last = ++bowlCleanCount(engine()) >= kBowls + 1;
    if (last) engine().log().print("washing bowls completed");
    stopParticles(sceneObject(engine(), "waterpar", "the water"), "the water");
    stopAudio(sceneObject(engine(), "watersound", "the water"), "the water");
    if (last) praise(engine());
    const sh::Vec3 out{kBowlOutX, washedBowl.localPosition().y, 0};
    sh::tween::localMoveTo(washedBowl, out, 1)
        .delay(0.3)
        .ease(sh::Ease::InOutElastic)
        .onComplete(*this, [this, last] {
            if (!last) {
                GameManager::Instance(engine()).bowlCheck = true;
                makeKitchenDraggable(bowlInWork());
                return;
            }
            flash(fadeScene, Flash::White, 0.5, *this, [this] {
                sinkPopup.setActive(false);
                sinkClean.setActive(true);
                sinkDirtButton.setActive(false);
                setOverlayBlocking(fadeScene, false);
                flash(fadeScene, Flash::Clear, 0.5, *this, [this] {
                    TaskButtons::enableAll(Buttons);
                    kitchenCleanCheck3 = true;
                });
            });
        });
}

void Kitchen::closeTask(std::function<void()> swap, bool& done) {
    praise(engine());
    closeWithFlashes(fadeScene, *this, std::move(swap), [this, &done] {
        TaskButtons::enableAll(Buttons);
        done = true;
    });
}

void Kitchen::next() {
    engine().loadScene(1);
}

}  // namespace game
