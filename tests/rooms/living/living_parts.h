/*
 * Puts together by hand the scene the Living controller works on, so a test deriving from the
 * fixture needs no scene file. The constructor creates the objects first and keeps their handles
 * in the public members, then adds the controller and hands it those handles, then attaches the
 * task buttons and runs one frame. That order matters: the controller's fields must be filled
 * before its first frame.
 */
#pragma once
// The living room built in code: the controller on "Living" with its overlay, the three close-ups
// (the TV view's first child "alldiscs"), the toy box, the discs and their silhouettes, the window
// patches with their spray layers, the spray bottle and the wiper waiting off screen, the dirty
// and clean looks, the next button, the stars and the task buttons behind a hidden entry 0.

#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "rooms/common/room_scene.h"
#include "rooms/living/living.h"

namespace game::test {

class LivingParts : public RoomScene {
  protected:
    static constexpr sh::Vec3 kToolRest{10, -0.6f, 0};
    // The sign of x also picks the patch's name below: -1.5 gives window-dirt1 and 0.5 gives
    // window-dirt2, so the first has to stay negative and the second must not be.
    static constexpr sh::Vec3 kPatch1{-1.5f, -0.8f, 0};
    static constexpr sh::Vec3 kPatch2{0.5f, -0.8f, 0};

    // The task buttons in `Buttons` order after the hidden entry 0.
    explicit LivingParts(std::vector<std::string> buttonOrder = {"sofa-button", "tv-table-button",
                                                                 "window-button"}) {
        sofaView = engine.createObject("sofa_view");
        toysBox = engine.createObject("dustbin", sofaView);
        toysBox.setPosition({3.06f, -8, 0});
        for (int i = 1; i <= 7; ++i)
            toys.push_back(
                touchable("toy" + std::to_string(i), {float(i) - 5, -1, 0}, "Waste", sofaView));
        tvView = engine.createObject("tv_view");
        // Made before the rack, since children keep the order they are created in and this one has
        // to be child 0.
        alldiscs = engine.createObject("alldiscs", tvView);
        const sh::ObjectRef rack = engine.createObject("rack", tvView);
        for (int i = 1; i <= 9; ++i) {
            const std::string name = "disc" + std::to_string(i);
            // A disc lies straight under its silhouette, 4.1 below it: disc1 at x -4, disc9 at x
            // 4. The two are paired by name, disc3 with disc3_a, and the silhouette starts with
            // alpha 0.
            discs.push_back(touchable(name, {float(i) - 5, -2.6f, 0}, "Discs", tvView));
            sprite(name + "_a", {float(i) - 5, 1.5f, 0}, {0, 0, 0, 0}, "Untagged", rack);
        }
        windowView = engine.createObject("window_view");
        for (sh::Vec3 at : {kPatch1, kPatch2}) {
            const std::string name = at.x < 0 ? "window-dirt1" : "window-dirt2";
            sh::ObjectRef patch = sprite(name, at, {1, 1, 1, 1}, "Untagged", windowView);
            // At 1.6 wide the patches cover x from -2.3 to -0.7 and from -0.3 to 1.3, so one point
            // cannot be over both.
            patch.getComponent<sh::SpriteRenderer>()->size = {1.6f, 2};
            sprite(name + "-foam", at, {1, 1, 1, 0}, "Untagged", patch);
            patches.push_back(patch);
        }
        bottle = touchable("Cleaner-spray", kToolRest, "Untagged", windowView);
        // Has to be the bottle's first child, because sprayAnimation() takes child(0); the mist is
        // added after it.
        const sh::ObjectRef anim = engine.createObject("spray-anim", bottle);
        auto* animator = anim.addComponent<sh::Animator>();
        animator->keys = {"0 position=0,0", "0.5 position=0,0.2"};
        // Stays off until a press on the bottle switches it on.
        animator->setEnabled(false);
        mist = particles("spray-mist", bottle);
        wiper = touchable("viper", kToolRest, "Untagged", windowView);
        spraySound = sound("spray", "spray", true);
        rubbing = sound("rubbing", "rubbing", true);
        for (sh::ObjectRef view : {sofaView, tvView, windowView}) view.setActive(false);
        sofaDirt = engine.createObject("sofa_dirty");
        tvDirt = engine.createObject("tv_dirty");
        windowDirt = engine.createObject("window_dirty");
        sofaClean = engine.createObject("sofa_clean");
        tvClean = engine.createObject("tv_clean");
        windowClean = engine.createObject("window_clean");
        for (sh::ObjectRef clean : {sofaClean, tvClean, windowClean}) clean.setActive(false);
        next = engine.createObject("next");
        next.setActive(false);
        stars = starsBurst();

        const sh::ObjectRef livingObject = engine.createObject("Living");
        room = livingObject.addComponent<Living>();
        room->fadeScene = overlay();
        room->windowClean = windowClean;
        room->sofaClean = sofaClean;
        room->tvClean = tvClean;
        room->windowDirtButton = windowDirt;
        room->sofaDirtButton = sofaDirt;
        room->tvDirtButton = tvDirt;
        room->tvPopup = tvView;
        room->sofaPopup = sofaView;
        room->windowPopup = windowView;
        room->sprayBottle = bottle;
        room->wiper = wiper;
        room->toysBox = toysBox;
        room->nextButton = next;
        room->Toys = toys;
        room->Discs = discs;

        addTaskButtons(room->Buttons, livingObject, "LivingroomButtons", buttonOrder);
        step();
    }

    // The flags are reached through the engine, not the controller object, so a test can read them
    // whatever state `room` is in.
    LivingWindows& windows() { return Living::windows(engine); }
    sh::Animator* sprayAnimation() { return bottle.child(0).getComponent<sh::Animator>(); }

  public:
    sh::ObjectRef sofaView, toysBox, tvView, alldiscs, windowView, bottle, mist, wiper, spraySound,
        rubbing, sofaDirt, tvDirt, windowDirt, sofaClean, tvClean, windowClean, next, stars;
    std::vector<sh::ObjectRef> toys, discs, patches;
    Living* room = nullptr;
};

}  // namespace game::test
