#pragma once
// The study from its scene file, its task buttons in the order a test asks for, and its parts by
// name for the tests' tables.

#include <string>
#include <vector>

#include "mechanics/sprite_button.h"
#include "rooms/common/room_file.h"
#include "rooms/study/study.h"

namespace game::test {

class StudyFile : public RoomFile {
  protected:
    void SetUp() override { open(); }

    // Loads the study, after `change` where given, and finds its parts.
    void open(const Change& change = {}) {
        ASSERT_TRUE(load("Study", change));
        step();  // the room starts
        room = engine.find("Study").getComponent<Study>();
        ASSERT_TRUE(room);
        const std::pair<sh::ObjectRef*, const char*> parts[] = {{&tableView, "table_view"},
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
                                                                {&stars, "stars"}};
        for (auto [part, name] : parts) {
            *part = engine.find(name);
            ASSERT_TRUE(*part) << name;
        }
        pencils = room->Pencils;
        books = room->Books;
        waste = room->Waste;
    }

    // The task buttons in `Buttons` order after the hidden entry 0, each numbered by its place.
    static Change buttonsInOrder(std::vector<std::string> names) {
        return [names](nlohmann::json& scene) {
            nlohmann::json list = {"ui/hiddenButton"};
            for (size_t i = 0; i < names.size(); ++i) {
                list.push_back("ui/" + names[i]);
                componentIn(scene, names[i], "SpriteButton")["ObjectNumber"] = i + 1;
            }
            componentIn(scene, "Study", "Study")["Buttons"] = list;
        };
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
