#pragma once
// The study from its scene file, changed first where a test asks, and its parts by name for the
// tests' tables.

#include <string>
#include <vector>

#include "rooms/common/room_file.h"
#include "rooms/study/study.h"

namespace game::test {

class StudyFile : public RoomFile {
  protected:
    void SetUp() override { open(); }

    // Loads the study, after `change` where given, and finds its parts.
    void open(const Change& change = {}) {
        room = startRoom<Study>("Study", change);
        ASSERT_TRUE(room);
        findParts({{&tableView, "table_view"},
                   {&basket, "pencils-basket"},
                   {&pencilTray, "pencil_tray"},
                   {&booksView, "books_view"},
                   {&allbooks, "allbooks"},
                   {&booksTray, "books_tray"},
                   {&floorView, "floor_view"},
                   {&dustbin, "dustbin"},
                   {&tableDirt, "table_dirty"},
                   {&wardrobeDirt, "wardrobe_dirty"},
                   {&floorDirt, "floor_dirty"},
                   {&tableClean, "table_clean"},
                   {&wardrobeClean, "wardrobe_clean"},
                   {&next, "next"},
                   {&stars, "stars"}});
        pencils = room->Pencils;
        books = room->Books;
        waste = room->Waste;
    }

    SpriteButton* button(const std::string& name) {
        return engine.find(name).getComponent<SpriteButton>();
    }

  public:
    // Public so that test tables can name the parts.
    sh::ObjectRef tableView, basket, pencilTray, booksView, allbooks, booksTray, floorView, dustbin,
        tableDirt, wardrobeDirt, floorDirt, tableClean, wardrobeClean, next, stars;
    std::vector<sh::ObjectRef> pencils, books, waste;
    Study* room = nullptr;
};

}  // namespace game::test
