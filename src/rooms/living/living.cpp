#include "rooms/living/living.h"

#include <string>

#include "ads/mob_ads_network.h"
#include "effects/scale_btn_effect.h"
#include "mechanics/dustbin_col.h"
#include "platform/engine/animator.h"
#include "platform/engine/box_collider.h"
#include "platform/tween/tween.h"
#include "rooms/bedroom/bedroom_drag.h"
#include "rooms/common/flash.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/task_choice.h"
#include "rooms/living/livingroom_drag.h"

namespace game {

namespace {

constexpr sh::Vec3 kToyBoxIn{3.06f, -1.78f, 0};
constexpr sh::Vec3 kToolIn{3.29f, -0.6f, 0};
constexpr sh::Vec3 kToolOut{10, -0.6f, 0};

}  // namespace

void Living::handlers(sh::HandlerTable<Living>& h) {
    h.add("LivingroomButtons", &Living::LivingroomButtons);
    h.add("next", &Living::next);
}

void Living::lookups(sh::Lookups& l) {
    taskButtonLookups(l, {"sofa-button", "tv-table-button", "window-button"});
    roomDoneLookups(l);
    l.object("dustbin", "DustbinCol");
    l.tag("Waste");
    l.tag("Discs");
    praiseLookups(l);
    LivingroomDrag::lookups(l);
    BedroomDrag::lookups(l);
    DustbinCol::lookups(l);
}

void Living::start() {
    countDiscs = toyBoxCheck = false;
    windows(engine()) = LivingWindows{};
    livingroomCleanCheck1 = livingroomCleanCheck2 = livingroomCleanCheck3 =
        livingroomCleanCheckAll = false;
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->HideBanner();
    allDiscs_ = childOf(tvPopup, 0, "the disc count");
}

void Living::update() {
    checkSpray();
    checkWipe();
    checkDiscs();
    checkToys();
    checkRoom();
}

void Living::checkSpray() {
    LivingWindows& w = windows(engine());
    if (!w.windowSide1 || !w.windowSide2 || w.bothWindows) return;
    praise(engine());
    stopParticles(childOf(sprayBottle, 1, "the spray mist"), "the spray mist");
    if (auto* spraying = partOf<sh::Animator>(childOf(sprayBottle, 0, "the spray animation"),
                                              "the spray animation"))
        spraying->setEnabled(false);
    sendToolAway(sprayBottle, [this] {
        sh::tween::moveTo(viper, kToolIn, 0.7).ease(sh::Ease::OutBack).onComplete(*this, [this] {
            makeDraggable<LivingroomDrag>(viper);
        });
    });
    w.bothWindows = true;
}

void Living::checkWipe() {
    LivingWindows& w = windows(engine());
    if (!w.windowCleanSide1 || !w.windowCleanSide2 || w.bothCleanedWindows) return;
    praise(engine());
    sendToolAway(viper, [this] {
        closeTask(
            [this] {
                windowPopup.setActive(false);
                widnowClean.setActive(true);
                windowDirtButton.setActive(false);
            },
            livingroomCleanCheck3);
    });
    w.bothCleanedWindows = true;
}

void Living::checkDiscs() {
    if (countDiscs || !allDiscs_ || !groupFull(allDiscs_, kLivingDiscs)) return;
    engine().log().print("discs placedd");
    praise(engine());
    closeTask(
        [this] {
            tvPopup.setActive(false);
            tvClean.setActive(true);
            tvDirtButton.setActive(false);
        },
        livingroomCleanCheck2);
    countDiscs = true;
}

void Living::checkToys() {
    if (toyBoxCheck || !groupFull(toysBox, kLivingToys)) return;
    engine().log().print("toys placedd");
    praise(engine());
    closeTask(
        [this] {
            sofaPopup.setActive(false);
            sofaClean.setActive(true);
            sofaDirtButton.setActive(false);
        },
        livingroomCleanCheck1);
    toyBoxCheck = true;
}

void Living::checkRoom() {
    if (!livingroomCleanCheck1 || !livingroomCleanCheck2 || !livingroomCleanCheck3 ||
        livingroomCleanCheckAll)
        return;
    showRoomDone(engine(), "scene completed", nextButton);
    livingroomCleanCheckAll = true;
}

void Living::LivingroomButtons(int32_t num) {
    const sh::ObjectRef pressed = TaskButtons::press(engine(), Buttons, fadeScene, num);
    if (!pressed) return;
    buttonNames = pressed;
    const auto task = chooseTask<Task>(engine(), pressed, "living room",
                                       {{"sofa-button", Task::Sofa},
                                        {"tv-table-button", Task::Tv},
                                        {"window-button", Task::Window}});
    if (!task) return;
    flash(fadeScene, Flash::White, 0.2, *this, [this, t = *task] { open(t); });
}

void Living::open(Task task) {
    const sh::ObjectRef view = task == Task::Sofa ? sofaPopup
                               : task == Task::Tv ? tvPopup
                                                  : windowPopup;
    view.setActive(true);
    setOverlayBlocking(fadeScene, false);
    flash(fadeScene, Flash::Clear, 0.5, *this, [this, task] {
        if (task == Task::Sofa) {
            sh::tween::moveTo(toysBox, kToyBoxIn, 0.7)
                .ease(sh::Ease::OutBounce)
                .delay(0.3)
                .onComplete(*this, [this] {
                    for (const sh::ObjectRef& toy : Toys) makeDraggable<BedroomDrag>(toy);
                });
        } else if (task == Task::Tv) {
            for (const sh::ObjectRef& disc : Discs) makeDraggable<LivingroomDrag>(disc);
        } else {
            sh::tween::moveTo(sprayBottle, kToolIn, 0.7)
                .ease(sh::Ease::OutBack)
                .delay(0.3)
                .onComplete(*this, [this] { makeDraggable<LivingroomDrag>(sprayBottle); });
        }
    });
}

template <class D>
void Living::makeDraggable(sh::ObjectRef obj) {
    if (!obj.require("make draggable")) return;
    obj.addComponent<D>();
    obj.addComponent<ScaleBtnEffect>();
}

void Living::sendToolAway(sh::ObjectRef tool, std::function<void()> then) {
    if (auto* drag = tool.getComponent<LivingroomDrag>()) drag->destroy();
    destroyBoxCollider(tool);
    ScaleBtnEffect::removeFrom(tool);
    sh::tween::moveTo(tool, kToolOut, 0.7)
        .ease(sh::Ease::InOutBack)
        .delay(0.5)
        .onComplete(*this, std::move(then));
}

void Living::closeTask(std::function<void()> swap, bool& done) {
    closeWithFlashes(fadeScene, *this, std::move(swap), [this, &done] {
        TaskButtons::enableAll(Buttons);
        done = true;
    });
}

void Living::next() {
    engine().loadScene(1);
}

}  // namespace game
