#include "rooms/bedroom/bedroom.h"

#include <string>

#include "ads/mob_ads_network.h"
#include "effects/scale_btn_effect.h"
#include "platform/engine/box_collider.h"
#include "platform/tween/tween.h"
#include "rooms/bedroom/bedroom_drag.h"
#include "rooms/bedroom/vaccum_cleaner_drag.h"
#include "rooms/common/flash.h"
#include "rooms/common/group_counts.h"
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
    h.add("TapFloor", &Bedroom::TapFloor);
    h.add("sprayDone", &Bedroom::sprayDone);
    h.add("cleanerOut", &Bedroom::cleanerOut);
    h.add("next", &Bedroom::next);
}

void Bedroom::lookups(sh::Lookups& l) {
    l.object("allitems");
    l.object("dustbin", "DustbinCol");
    l.object("floor_button", "SpriteButton");
    l.object("mirror_button", "SpriteButton");
    l.object("mirror_button", "ScaleBtnEffect");
    roomDoneLookups(l);
    l.object("tool1");
    l.object("tool1_a");
    l.object("tool2_a");
    l.object("spray", "AudioSource");
    l.delayedCall("sprayDone");
    l.object("mirrordirt", "SpriteRenderer");
    l.object("rubbing", "AudioSource");
    l.tag("Items");
    l.tag("Waste");
    l.tag("Tools");
    praiseLookups(l);
    pickSoundLookups(l);
    VaccumCleanerDrag::lookups(l);
}

void Bedroom::start() {
    countItems = dustibWasteCheck = checkFloor = checkMirror = checkBoth = false;
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->HideBanner();
    allItems_ = sceneObject(engine(), "allitems", "the tidy-up count");
    for (const sh::ObjectRef& item : AllItems) makeDraggable(item, true);
}

void Bedroom::update() {
    if (!countItems && groupFull(allItems_, kBedroomItems)) {
        engine().log().print("items placed");
        for (const auto& b : Buttons)
            b.with(
                [](SpriteButton& button) {
                    button.setEnabled(true);
                    const sh::ObjectRef o = button.object();
                    if (auto* box = partOf<sh::BoxCollider>(o, "a task button"))
                        box->setEnabled(true);
                    if (auto* pulse = partOf<ScaleBtnEffect>(o, "a task button"))
                        pulse->setEnabled(true);
                },
                "enable");
        praise(engine());
        countItems = true;
    }
    if (!dustibWasteCheck && groupFull(dustbin, kBedroomWaste)) {
        engine().log().print("show cleaner");
        praise(engine());
        sendDustbinAway();
        dustibWasteCheck = true;
    }
    if (checkFloor && checkMirror && !checkBoth) {
        showRoomDone(engine(), "Bedroom cleaning done", nextButton);
        checkBoth = true;
    }
}

void Bedroom::TapFloor(int32_t num) {
    const sh::ObjectRef pressed = TaskButtons::press(engine(), Buttons, fadeScene, num);
    if (!pressed) return;
    buttonNames = pressed;
    if (buttonNames.name() == "floor_button") {
        flash(fadeScene, Flash::White, 0.2, *this, [this] { openFloor(); });
    } else if (buttonNames.name() == "mirror_button") {
        const sh::ObjectRef mirrorButton =
            sceneObject(engine(), "mirror_button", "the mirror task");
        ScaleBtnEffect::removeFrom(mirrorButton);
        flash(fadeScene, Flash::White, 0.2, *this, [this] { openMirror(); });
    }
}

void Bedroom::openFloor() {
    floorClean.setActive(true);
    setOverlayBlocking(fadeScene, false);
    flash(fadeScene, Flash::Clear, 0.5, *this, [this] {
        sh::tween::moveTo(dustbin, kDustbinIn, 0.7)
            .ease(sh::Ease::OutBack)
            .delay(0.3)
            .onComplete(*this, [this] {
                for (const sh::ObjectRef& w : Waste) makeDraggable(w, true);
            });
    });
}

void Bedroom::sendDustbinAway() {
    sh::tween::moveTo(dustbin, kDustbinOut, 1)
        .ease(sh::Ease::OutBack)
        .delay(1)
        .onComplete(*this, [this] {
            sh::tween::moveTo(vaccumCleaner, kCleanerIn, 1)
                .ease(sh::Ease::OutBack)
                .onComplete(*this, [this] { vaccumCleaner.addComponent<VaccumCleanerDrag>(); });
        });
}

void Bedroom::cleanerOut() {
    const sh::Vec3 out{vaccumCleaner.localPosition().x, kCleanerOutY, 0};
    sh::tween::moveTo(vaccumCleaner, out, 1)
        .ease(sh::Ease::OutBack)
        .delay(1)
        .onComplete(*this,
                    [this] { closeTask(floorClean, floorDirtButton, floorPopup, checkFloor); });
}

void Bedroom::openMirror() {
    mirrorClean.setActive(true);
    setOverlayBlocking(fadeScene, false);
    flash(fadeScene, Flash::Clear, 0.5, *this, [this] {
        sh::tween::moveTo(grid, kGridIn, 0.7)
            .ease(sh::Ease::OutBack)
            .delay(0.3)
            .onComplete(*this, [this] { makeDraggable(tool(0), false); });
    });
}

void Bedroom::srpayBottle(sh::ObjectRef sprayBottle) {
    sh::tween::localMoveTo(sprayBottle, kSprayingSpot, 1)
        .ease(sh::Ease::Linear)
        .delay(0.5)
        .onComplete(*this, [this, sprayBottle] {
            if (sprayBottle.childCount() > 1)
                playParticles(sprayBottle.child(1), "the spray");
            else
                engine().log().error("scene fault: the spray bottle has no mist child");
            playAudio(sceneObject(engine(), "spray", "the spray"), "the spray");
            invoke("sprayDone", kSpraySeconds);
        });
}

void Bedroom::sprayDone() {
    const sh::ObjectRef bottle = sceneObject(engine(), "tool1", "the end of the spray");
    if (bottle.childCount() > 1) stopParticles(bottle.child(1), "the spray");
    const sh::ObjectRef home = sceneObject(engine(), "tool1_a", "the end of the spray");
    sh::tween::moveTo(bottle, home.position(), 1)
        .ease(sh::Ease::Linear)
        .delay(0.7)
        .onComplete(*this, [this] {
            makeDraggable(tool(1), false);
            praise(engine());
        });
}

void Bedroom::towelOut(sh::ObjectRef towel) {
    const sh::ObjectRef home =
        sceneObject(engine(), silhouetteName(towel.name()), "the towel's place");
    sh::tween::moveTo(towel, home.position(), 1)
        .ease(sh::Ease::Linear)
        .delay(0.7)
        .onComplete(*this,
                    [this] { closeTask(mirrorClean, windowDirtButton, windowPopup, checkMirror); });
}

void Bedroom::closeTask(sh::ObjectRef view, sh::ObjectRef dirtButton, sh::ObjectRef popup,
                        bool& done) {
    praise(engine());
    flash(fadeScene, Flash::White, 0.2, *this, [this, view, dirtButton, popup, &done] {
        dirtButton.setActive(false);
        popup.setActive(false);
        // Back to the room: a close-up left open would cover the next task's close-up.
        view.setActive(false);
        flash(fadeScene, Flash::Clear, 0.5, *this, [this, &done] {
            TaskButtons::enableAll(Buttons);
            done = true;
        });
    });
}

void Bedroom::next() {
    engine().loadScene(1);
}

void Bedroom::makeDraggable(sh::ObjectRef obj, bool pulse) {
    if (!obj.require("make draggable")) return;
    obj.addComponent<BedroomDrag>();
    if (pulse) obj.addComponent<ScaleBtnEffect>();
}

sh::ObjectRef Bedroom::tool(size_t index) const {
    if (index < cleaningTools.size()) return cleaningTools[index];
    engine().log().error("scene fault: cleaningTools has no entry " + std::to_string(index));
    return {};
}

}  // namespace game
