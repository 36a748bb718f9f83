/*
 * Runs the study as a table of three tasks handed to a shared task runner; the header's one-line
 * forwarders pass it the button presses and the frames. Start fills the table: the view and tray
 * of each task, the step that makes its objects draggable, the group and total it is counted by,
 * and what is hidden and shown. The drag components attached there do the moving, while this
 * controller adds the dustbin's exit and the way out of the room.
 */
#include "rooms/study/study.h"

#include <string>

#include "ads/mob_ads_network.h"
#include "effects/pulse_effect.h"
#include "mechanics/dustbin_trigger.h"
#include "platform/engine/box_collider.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_wait.h"
#include "rooms/common/draggable.h"
#include "rooms/common/group_counts.h"
#include "rooms/common/item_drag.h"
#include "rooms/common/praise.h"
#include "rooms/common/room_done.h"
#include "rooms/common/scene_parts.h"
#include "rooms/study/study_room_drag.h"

namespace game {

namespace {

constexpr sh::Vec3 kPencilTrayIn{0, -2.45f, 0};
constexpr sh::Vec3 kBooksTrayIn{0, -2.57f, 0};
constexpr sh::Vec3 kDustbinIn{3.46f, -1.65f, 0};
// The same x as kDustbinIn, so the dustbin leaves straight down, from y -1.65 to -10.
constexpr sh::Vec3 kDustbinOut{3.46f, -10, 0};

}  // namespace

// The scene's buttons name their handlers by these strings, so they stay as they are when a method
// is renamed.
void Study::handlers(sh::HandlerTable<Study>& h) {
    h.add("StudyRoomButtons", &Study::pressTask);
    h.add("next", &Study::next);
}

// Also declares the names and tags of the components that start attaches during play, as the scene
// does not hold those yet.
void Study::lookups(sh::Lookups& l) {
    taskButtonLookups(l, {"wardrobe-button", "table-button", "floor-waste-button"});
    roomDoneLookups(l);
    l.object("dustbin", "DustbinCol");
    l.tag("Pencils");
    l.tag("Books");
    l.tag("Waste");
    praiseLookups(l);
    StudyRoomDrag::lookups(l);
    ItemDrag::lookups(l);
    DustbinTrigger::lookups(l);
}

void Study::start() {
    // A room started on its own (tests, the demo) has no ad service and so no banner to hide.
    if (auto* ads = MobAdsNetwork::instance(engine()).get()) ads->hideBanner();
    // The button names are the tasks' keys: tableDone, wardrobeDone and floorDone ask for the same
    // strings, so a name changed here must change there and in lookups too. The pencil and book
    // groups are found by child position, 0 and 1, so reordering the children of either popup
    // would make the wrong object the group.
    tasks_.setUp({.owner = this,
                  .fadeScene = fadeScene,
                  .buttons = &Buttons,
                  .nextButton = nextButton,
                  .room = "study",
                  .doneLog = "study room cleaning done"},
                 {
                     {.button = "table-button",
                      .view = tablePopup,
                      .tray = {pencilGrid, kPencilTrayIn},
                      .begin = [this] { makeDraggable<StudyRoomDrag>(Pencils); },
                      .group = childOf(tablePopup, 0, "the pencil count"),
                      .total = kStudyPencils,
                      .placedLog = "pencils placed",
                      .hide = {tableDirtButton, tablePopup},
                      .show = {tableClean}},
                     {.button = "wardrobe-button",
                      .view = booksPopup,
                      .tray = {booksGrid, kBooksTrayIn},
                      .begin = [this] { makeDraggable<StudyRoomDrag>(Books); },
                      .group = childOf(booksPopup, 1, "the book count"),
                      .total = kStudyBooks,
                      .steps = [this] { return dustbinAway(); },
                      .hide = {booksPopup, wardrobeDirtButton},
                      .show = {wardrobeClean}},
                     {.button = "floor-waste-button",
                      .view = floorView,
                      .tray = {dustbin, kDustbinIn},
                      .begin = [this] { makeDraggable<ItemDrag>(Waste); },
                      .group = dustbin,
                      .total = kStudyWaste,
                      .placedLog = "floor cleaning done",
                      .steps = [this] { return dustbinAway(); },
                      .hide = {floorDirtButton, floorView}},
                 });
}

// Shared by the wardrobe and the floor. With a delay of 1 and a move of 1 it takes about two
// seconds, and OutBack runs a little past the target before settling on it.
sh::Sequence Study::dustbinAway() {
    co_await sh::tween::finished(
        sh::tween::moveTo(dustbin, kDustbinOut, 1).ease(sh::Ease::OutBack).delay(1));
    // Comes after the co_await, so the praise waits until the dustbin has gone.
    praise(engine());
}

void Study::next() {
    // The scene is picked by number, so this must follow if the room selection gets another one.
    engine().loadScene(1);
}

// The study's classes, for the game's component list (app/room_components.h).
void study::registerComponents(sh::ComponentRegistry& registry) {
    // Both the controller and the drag it attaches to pencils and books are listed here.
    registry.add<Study>();
    registry.add<StudyRoomDrag>();
}

}  // namespace game
