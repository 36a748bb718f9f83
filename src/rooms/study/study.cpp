#include "rooms/study/study.h"

#include <string>

#include "ads/mob_ads_network.h"
#include "effects/scale_btn_effect.h"
#include "mechanics/dustbin_col.h"
#include "platform/engine/box_collider.h"
#include "platform/tween/tween.h"
#include "rooms/bedroom/bedroom_drag.h"
#include "rooms/common/flash.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"
#include "rooms/common/task_choice.h"
#include "rooms/study/studyroom_drag.h"

namespace game {

namespace {

constexpr sh::Vec3 kPencilTrayIn{0, -2.45f, 0};
constexpr sh::Vec3 kBooksTrayIn{0, -2.57f, 0};
constexpr sh::Vec3 kDustbinIn{3.46f, -1.65f, 0};
constexpr sh::Vec3 kDustbinOut{3.46f, -10, 0};

}  // namespace

void Study::handlers(sh::HandlerTable<Study>& h) {
    h.add("StudyRoomButtons", &Study::StudyRoomButtons);
    h.add("next", &Study::next);
}

void Study::lookups(sh::Lookups& l) {
    taskButtonLookups(l, {"wardrobe-button", "table-button", "floor-waste-button"});
    roomDoneLookups(l);
    l.object("dustbin", "DustbinCol");
    l.tag("Pencils");
    l.tag("Books");
    l.tag("Waste");
    praiseLookups(l);
    StudyroomDrag::lookups(l);
    BedroomDrag::lookups(l);
    DustbinCol::lookups(l);
}

void Study::start() {
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->HideBanner();
    checkAll = checkTable = checkWardrobe = countItems = dustibWasteCheck = checkBooks =
        checkFloor = false;
    pencilsBasket_ = childOf(tablePopup, 0, "the pencil count");
    allBooks_ = childOf(booksPopup, 1, "the book count");
}

void Study::update() {
    if (!countItems && pencilsBasket_ && groupFull(pencilsBasket_, kStudyPencils)) {
        engine().log().print("pencils placed");
        closeTask(
            [this] {
                tableDirtButton.setActive(false);
                tableClean.setActive(true);
                tablePopup.setActive(false);
            },
            checkTable);
        countItems = true;
    }
    if (!dustibWasteCheck && groupFull(dustbin, kStudyWaste)) {
        engine().log().print("floor cleaning done");
        sendDustbinAway([this] {
            closeTask(
                [this] {
                    floorDirtButton.setActive(false);
                    floorClean.setActive(false);
                },
                checkFloor);
        });
        dustibWasteCheck = true;
    }
    if (!checkBooks && allBooks_ && groupFull(allBooks_, kStudyBooks)) {
        sendDustbinAway([this] {
            closeTask(
                [this] {
                    wardrobeClean.setActive(true);
                    booksPopup.setActive(false);
                    wardrobeDirtButton.setActive(false);
                },
                checkWardrobe);
        });
        checkBooks = true;
    }
    if (checkTable && checkFloor && checkWardrobe && !checkAll) {
        showRoomDone(engine(), "study room cleaning done", nextButton);
        checkAll = true;
    }
}

void Study::StudyRoomButtons(int32_t num) {
    const sh::ObjectRef pressed = TaskButtons::press(engine(), Buttons, fadeScene, num);
    if (!pressed) return;
    buttonNames = pressed;
    const auto task = chooseTask<Task>(engine(), pressed, "study",
                                       {{"wardrobe-button", Task::Wardrobe},
                                        {"table-button", Task::Table},
                                        {"floor-waste-button", Task::Floor}});
    if (!task) return;
    flash(fadeScene, Flash::White, 0.2, *this, [this, t = *task] { open(t); });
}

void Study::open(Task task) {
    sh::ObjectRef view = tablePopup, mover = pencilGrid;
    sh::Vec3 target = kPencilTrayIn;
    if (task == Task::Wardrobe) {
        view = booksPopup;
        mover = booksGrid;
        target = kBooksTrayIn;
    } else if (task == Task::Floor) {
        view = floorClean;
        mover = dustbin;
        target = kDustbinIn;
    }
    view.setActive(true);
    setOverlayBlocking(fadeScene, false);
    flash(fadeScene, Flash::Clear, 0.5, *this, [this, task, mover, target] {
        sh::tween::moveTo(mover, target, 0.7)
            .ease(sh::Ease::OutBack)
            .delay(0.3)
            .onComplete(*this, [this, task] { makeDraggable(task); });
    });
}

void Study::makeDraggable(Task task) {
    const std::vector<sh::ObjectRef>& objects = task == Task::Table      ? Pencils
                                                : task == Task::Wardrobe ? Books
                                                                         : Waste;
    for (const sh::ObjectRef& obj : objects) {
        if (!obj.require("make draggable")) continue;
        if (task == Task::Floor)
            obj.addComponent<BedroomDrag>();
        else
            obj.addComponent<StudyroomDrag>();
        obj.addComponent<ScaleBtnEffect>();
    }
}

void Study::sendDustbinAway(std::function<void()> then) {
    sh::tween::moveTo(dustbin, kDustbinOut, 1)
        .ease(sh::Ease::OutBack)
        .delay(1)
        .onComplete(*this, std::move(then));
}

void Study::closeTask(std::function<void()> swap, bool& done) {
    praise(engine());
    closeWithFlashes(fadeScene, *this, std::move(swap), [this, &done] {
        TaskButtons::enableAll(Buttons);
        done = true;
    });
}

void Study::next() {
    engine().loadScene(1);
}

}  // namespace game
