#pragma once
// The kitchen built in code: the controller on "Kitchen" with its overlay, the three close-ups
// ("allFridgeItems" and "allKitchenItems" first in theirs), the food tray, the bowl tray with five
// bowls (dirt and foam layers), the bottle with its pour, the sponge, the tap, the water, the
// dirty and clean looks, the next button, the stars and the task buttons behind a hidden entry 0.

#include <string>
#include <vector>

#include "mechanics/sprite_button.h"
#include "rooms/common/room_scene.h"
#include "rooms/kitchen/kitchen.h"
#include "rooms/kitchen/kitchen_drag.h"

namespace game::test {

class KitchenParts : public RoomScene {
  protected:
    explicit KitchenParts(std::vector<std::string> buttonOrder = {"fridge-button", "shelf-button",
                                                                  "sink-button"},
                          int bowlCount = Kitchen::kBowls) {
        fridgeView = engine.createObject("fridge_view");
        allFridge = engine.createObject("allFridgeItems", fridgeView);
        foodTray = engine.createObject("food_tray", fridgeView);
        foodTray.setPosition({8, 0, 0});
        shelfView = engine.createObject("shelf_view");
        allKitchen = engine.createObject("allKitchenItems", shelfView);
        sinkView = engine.createObject("sink_view");
        bowlTray = engine.createObject("bowl_tray", sinkView);
        bowlTray.setPosition({0, -6, 0});
        for (int i = 1; i <= 7; ++i) {
            const std::string food = "food" + std::to_string(i);
            foods.push_back(touchable(food,
                                      foodTray.position() + sh::Vec3{0, 3 - float(i) * 0.8f, 0},
                                      "FridgeItems", foodTray));
            sprite(food + "_a", {-4 + float(i), 1, 0}, {0, 0, 0, 0}, "Untagged", fridgeView);
            const std::string item = i == 7 ? "pan2" : "pot" + std::to_string(i);
            const sh::ObjectRef obj =
                touchable(item, {-5 + float(i) * 1.2f, -2.5f, 0}, "KitchenItems", shelfView);
            if (i < 7) shelfItems.push_back(obj);
            sprite(item + "_a", {-5 + float(i) * 1.2f, 1.5f, 0}, {0, 0, 0, 0}, "Untagged",
                   shelfView);
        }
        for (int i = 1; i <= bowlCount; ++i) {
            const sh::ObjectRef bowl =
                touchable("bowl" + std::to_string(i), {-5 + float(i) * 1.6f, -6, 0}, "KitchenBowls",
                          bowlTray);
            sprite("dirt", bowl.position(), {1, 1, 1, 1}, "Untagged", bowl);
            sprite("foam", bowl.position(), {1, 1, 1, 0}, "Untagged", bowl);
            bowls.push_back(bowl);
        }
        bottle = touchable("dish-wash-liquid", {10, 1.1f, 0}, "Untagged", sinkView);
        pour = particles("pour", bottle);
        spongeObj = touchable("sponge", {10, 0.2f, 0}, "Untagged", sinkView);
        arrowObj = engine.createObject("arrow", sinkView);
        arrowObj.setActive(false);
        waterTap = touchable("water-null", {-0.3f, 2.6f, 0}, "Untagged", sinkView);
        water = engine.createObject("water-layer", sinkView);
        water.setLocalPosition({0, 0, 0});
        waterpar = particles("waterpar", sinkView);
        watersound = sound("watersound", "water", true);
        for (sh::ObjectRef view : {fridgeView, shelfView, sinkView}) view.setActive(false);
        fridgeDirt = engine.createObject("fridge_dirty");
        shelfDirt = engine.createObject("shelf_dirty");
        sinkDirt = engine.createObject("sink_dirty");
        fridgeClean = engine.createObject("fridge_clean");
        shelfClean = engine.createObject("shelf_clean");
        sinkClean = engine.createObject("sink_clean");
        for (sh::ObjectRef clean : {fridgeClean, shelfClean, sinkClean}) clean.setActive(false);
        next = engine.createObject("next");
        next.setActive(false);
        stars = starsBurst();

        const sh::ObjectRef kitchenObject = engine.createObject("Kitchen");
        room = kitchenObject.addComponent<Kitchen>();
        room->fadeScene = overlay();
        room->fridgeClean = fridgeClean;
        room->shelfClean = shelfClean;
        room->sinkClean = sinkClean;
        room->fridgeDirtButton = fridgeDirt;
        room->shelfDirtButton = shelfDirt;
        room->sinkDirtButton = sinkDirt;
        room->fridgePopup = fridgeView;
        room->shelfPopup = shelfView;
        room->sinkPopup = sinkView;
        room->grid = foodTray;
        room->gridKitchen = bowlTray;
        room->dishWasher = bottle;
        room->sponge = spongeObj;
        room->arrow = arrowObj;
        room->nextButton = next;
        room->fridgeItems = foods;
        room->kitchenItems = shelfItems;
        room->kitchenBowls = bowls;

        addTaskButtons(room->Buttons, kitchenObject, "KitchenButtons", buttonOrder);
        auto* tapButton = waterTap.addComponent<SpriteButton>();
        tapButton->targetObject = kitchenObject;
        tapButton->TouchUp = "tapNull";
        tapButton->setEnabled(false);
        waterTap.getComponent<sh::BoxCollider>()->setEnabled(false);
        step();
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
        const sh::Vec3 from = obj.position();
        press(from);
        dragPath(from, to, frames);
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
    sh::ObjectRef fridgeView, allFridge, foodTray, shelfView, allKitchen, sinkView, bowlTray,
        bottle, pour, spongeObj, arrowObj, waterTap, water, waterpar, watersound, fridgeDirt,
        shelfDirt, sinkDirt, fridgeClean, shelfClean, sinkClean, next, stars;
    std::vector<sh::ObjectRef> foods, shelfItems, bowls;
    Kitchen* room = nullptr;
};

}  // namespace game::test
