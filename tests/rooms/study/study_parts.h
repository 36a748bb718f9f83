/*
 * Gives tests a study made of plain objects, without loading a scene file. The constructor first
 * creates the views and their children, then hides the views, adds the controller, hands it the
 * parts and the task buttons, and finally steps one frame. The order matters twice: a child's
 * place under its parent follows from when it is created, and the controller must have its fields
 * before that first frame.
 */
#pragma once
// The study built in code: the controller on "Study" with its overlay, the three close-ups and
// their groups ("pencils-basket" first in the table view, "allbooks" second in the books view),
// the trays, the dustbin, the dirty and clean looks, the next button, the stars and the task
// buttons behind a hidden entry 0.

#include <string>
#include <vector>

#include "mechanics/sprite_button.h"
#include "rooms/common/room_scene.h"
#include "rooms/study/study.h"

namespace game::test {

class StudyParts : public RoomScene {
  protected:
    // The task buttons in `Buttons` order after the hidden entry 0.
    explicit StudyParts(std::vector<std::string> buttonOrder = {"table-button", "wardrobe-button",
                                                                "floor-waste-button"}) {
        tableView = engine.createObject("table_view");
        basket = engine.createObject("pencils-basket", tableView);
        pencilTray = engine.createObject("pencil_tray", tableView);
        pencilTray.setPosition({0, -6, 0});
        booksView = engine.createObject("books_view");
        // Created before allbooks so that allbooks becomes the second child of the books view;
        // swapping the two lines would change its index.
        shelf = engine.createObject("shelf", booksView);
        allbooks = engine.createObject("allbooks", booksView);
        booksTray = engine.createObject("books_tray", booksView);
        booksTray.setPosition({0, -6, 0});
        floorView = engine.createObject("floor_view");
        dustbin = engine.createObject("dustbin", floorView);
        dustbin.setPosition({3.46f, -6, 0});
        // Created after the basket, which has to stay the first child of the table view.
        const sh::ObjectRef pencilSlots = engine.createObject("pencil_slots", tableView);
        for (int i = 1; i <= 7; ++i) {
            const std::string name = "pencil" + std::to_string(i);
            pencils.push_back(touchable(name, {float(i) - 4, -6, 0}, "Pencils", pencilTray));
            // The object with "_a" is the pencil's silhouette, fully transparent at the start. The
            // seven stand 0.26 apart, from x 1.96 to 3.52.
            sprite(name + "_a", {1.7f + 0.26f * float(i), 1, 0}, {0, 0, 0, 0}, "Untagged",
                   pencilSlots);
        }
        for (int i = 1; i <= 4; ++i) {
            // The books are 1.6 apart, from x -2.4 to 2.4, and their silhouettes 1 apart, from
            // -0.5 to 2.5.
            const std::string name = "book" + std::to_string(i);
            books.push_back(touchable(name, {1.6f * float(i) - 4, -6, 0}, "Books", booksTray));
            sprite(name + "_a", {-1.5f + float(i), 1.4f, 0}, {0, 0, 0, 0}, "Untagged", shelf);
        }
        for (int i = 1; i <= 9; ++i)
            waste.push_back(touchable("waste" + std::to_string(i), {float(i) - 6, -2.5f, 0},
                                      "Waste", floorView));
        // Close-ups start hidden; a task button opens its own.
        for (sh::ObjectRef view : {tableView, booksView, floorView}) view.setActive(false);
        tableDirt = engine.createObject("table_dirty");
        wardrobeDirt = engine.createObject("wardrobe_dirty");
        floorDirt = engine.createObject("floor_dirty");
        tableClean = engine.createObject("table_clean");
        wardrobeClean = engine.createObject("wardrobe_clean");
        for (sh::ObjectRef clean : {tableClean, wardrobeClean}) clean.setActive(false);
        next = engine.createObject("next");
        next.setActive(false);
        stars = starsBurst();

        const sh::ObjectRef studyObject = engine.createObject("Study");
        room = studyObject.addComponent<Study>();
        room->fadeScene = overlay();
        // The floor has no clean object of its own here, so its view fills this field, while the
        // table and the wardrobe get separate clean looks.
        room->floorClean = floorView;
        room->tableClean = tableClean;
        room->wardrobeClean = wardrobeClean;
        room->pencilGrid = pencilTray;
        room->dustbin = dustbin;
        room->floorDirtButton = floorDirt;
        room->tableDirtButton = tableDirt;
        room->wardrobeDirtButton = wardrobeDirt;
        room->tablePopup = tableView;
        room->booksPopup = booksView;
        room->booksGrid = booksTray;
        room->nextButton = next;
        room->Pencils = pencils;
        room->Books = books;
        room->Waste = waste;

        addTaskButtons(room->Buttons, studyObject, "StudyRoomButtons", buttonOrder);
        step();
    }

    // Looks in the scene by name, not in room->Buttons, so the result doesn't depend on a button's
    // current place in that list.
    SpriteButton* button(const std::string& name) {
        return engine.find(name).getComponent<SpriteButton>();
    }

  public:
    // Public so that test tables can name the parts.
    sh::ObjectRef tableView, basket, pencilTray, booksView, shelf, allbooks, booksTray, floorView,
        dustbin, tableDirt, wardrobeDirt, floorDirt, tableClean, wardrobeClean, next, stars;
    // In number order from index 0, so pencils[2] is "pencil3"; the controller is given the same
    // lists.
    std::vector<sh::ObjectRef> pencils, books, waste;
    Study* room = nullptr;
};

}  // namespace game::test
