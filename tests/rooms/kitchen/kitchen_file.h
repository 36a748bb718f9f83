#pragma once
// The kitchen from its scene file, changed first where a test asks, its parts by name for the
// tests' tables, and the finger moves of the washing-up.

#include <string>
#include <vector>

#include "rooms/common/room_file.h"
#include "rooms/kitchen/kitchen.h"
#include "rooms/kitchen/kitchen_drag.h"

namespace game::test {

class KitchenFile : public RoomFile {
  protected:
    void SetUp() override { loadKitchen(); }

    // Loads the kitchen, after `change` where given, and finds its parts.
    void loadKitchen(const Change& change = {}) {
        room = startRoom<Kitchen>("Kitchen", change);
        ASSERT_TRUE(room);
        findParts({{&fridgeView, "fridge_view"},
                   {&allFridge, "allFridgeItems"},
                   {&foodTray, "food_tray"},
                   {&shelfView, "shelf_view"},
                   {&allKitchen, "allKitchenItems"},
                   {&sinkView, "sink_view"},
                   {&bowlTray, "bowl_tray"},
                   {&bottle, "dish-wash-liquid"},
                   {&pour, "pour"},
                   {&spongeObj, "sponge"},
                   {&arrowObj, "arrow"},
                   {&waterTap, "water-null"},
                   {&water, "water-layer"},
                   {&waterpar, "waterpar"},
                   {&watersound, "watersound"},
                   {&fridgeDirt, "fridge_dirty"},
                   {&shelfDirt, "shelf_dirty"},
                   {&sinkDirt, "sink_dirty"},
                   {&fridgeClean, "fridge_clean"},
                   {&shelfClean, "shelf_clean"},
                   {&sinkClean, "sink_clean"},
                   {&next, "next"},
                   {&stars, "stars"}});
        foods = room->fridgeItems;
        shelfItems = room->kitchenItems;
        bowls = room->kitchenBowls;
    }

    // Taps a button as a finger does and lets its press run out.
    void tapAt(sh::ObjectRef obj) {
        press(obj.position());
        release();
        seconds(0.5);
    }
    void tap(const std::string& name) { tapAt(engine.find(name)); }
    // Opens a task and waits until its objects can be taken.
    void open(const std::string& button) {
        tap(button);
        seconds(3);
    }
    // Drags `obj` from where it is to `to`, `frames` even steps, and lets go.
    void drag(sh::ObjectRef obj, sh::Vec3 to, int frames = 10) {
        hold(obj, to, frames);
        release();
    }
    // Rubs the held pointer back and forth around `at` for `frames` frames.
    void rub(sh::ObjectRef obj, sh::Vec3 at, int frames) {
        press(obj.position());
        dragPath(obj.position(), at, 5);
        for (int i = 0; i < frames; ++i) moveTo(at + sh::Vec3{i % 2 ? 0.2f : -0.2f, 0, 0});
        release();
    }
    // One whole washing-up cycle of the bowl in work, through the pointer.
    void washBowl() {
        const sh::ObjectRef bowl = room->bowlInWork();
        drag(bowl, {0, 0.5f, 0});
        seconds(2);
        drag(bottle, {0.5f, 0.5f, 0});
        seconds(4);
        rub(spongeObj, {0.5f, 0, 0}, 60);
        seconds(1.5);
        tapAt(waterTap);
        seconds(3);
        rub(bowl, {-0.3f, 0.5f, 0}, 60);
        seconds(2);
    }

  public:
    // Public so that test tables can name the parts.
    sh::ObjectRef fridgeView, allFridge, foodTray, shelfView, allKitchen, sinkView, bowlTray,
        bottle, pour, spongeObj, arrowObj, waterTap, water, waterpar, watersound, fridgeDirt,
        shelfDirt, sinkDirt, fridgeClean, shelfClean, sinkClean, next, stars;
    std::vector<sh::ObjectRef> foods, shelfItems, bowls;
    Kitchen* room = nullptr;
};

}  // namespace game::test
