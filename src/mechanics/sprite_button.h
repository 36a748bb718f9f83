#pragma once
// The game's tappable button. A press is found with a ray from the button's camera through the
// pointer (any collider in front of the button blocks it), shown with a sprite swap, a sound and a
// short scale-up on real time, followed while held, and turned into named handler calls on
// `targetObject`: `TouchDown` when the pointer goes down, `TouchUp` on a click (release over the
// button). With `ObjectNumber` 0 the handlers get no argument, otherwise that number.
// docs/buttons.md shows how a scene sets one up.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/component_type.h"
#include "platform/engine/event_list.h"
#include "platform/engine/sequence.h"
#include "platform/sprites/sprite.h"

namespace game {

class SpriteButton : public sh::ComponentOf<SpriteButton> {
  public:
    static constexpr const char* kTypeName = "SpriteButton";
    template <class V>
    void fields(V& v) {
        v("viewCamera", viewCamera);
        v("ObjectNumber", ObjectNumber);
        v("buttonDownSprite", buttonDownSprite);
        v("buttonUpSprite", buttonUpSprite);
        v("buttonPressedSprite", buttonPressedSprite);
        v("buttonDownSound", buttonDownSound);
        v("buttonUpSound", buttonUpSound);
        v("buttonPressedSound", buttonPressedSound);
        v("targetObject", targetObject);
        v("TouchDown", TouchDown);
        v("TouchUp", TouchUp);
        v("targetScale", targetScale);
        v("scaleTime", scaleTime);
        v("pressedWaitTime", pressedWaitTime);
    }
    static void handlers(sh::HandlerTable<SpriteButton>& h) {
        h.add("UpdateSpriteIds", &SpriteButton::updateSpriteIds);
    }
    static void lookups(sh::Lookups& l) {
        l.handlerField("TouchDown", "targetObject", "ObjectNumber");
        l.handlerField("TouchUp", "targetObject", "ObjectNumber");
        for (const char* sound : {"buttonDownSound", "buttonUpSound", "buttonPressedSound"})
            l.soundField(sound);
        l.mainCamera();  // when no camera is set or found above the button
    }

    sh::CompRef<sh::Camera> viewCamera;  // found at start when not set
    int32_t ObjectNumber = 0;
    std::string buttonDownSprite;
    std::string buttonUpSprite;
    std::string buttonPressedSprite;
    std::string buttonDownSound;  // sound asset names; "" plays nothing
    std::string buttonUpSound;
    std::string buttonPressedSound;
    sh::ObjectRef targetObject;
    std::string TouchDown;  // handler names; "" calls nothing
    std::string TouchUp;
    float targetScale = 1.1f;      // 1 switches the scale effect off
    float scaleTime = 0.05f;       // real seconds per scale change
    float pressedWaitTime = 0.3f;  // real seconds after a click before a new press is taken

    using ButtonHandlerDelegate = std::function<void(SpriteButton&)>;
    enum class Event { Pressed, AutoFire, Down, Up };
    // Pressed: a click, after Up. AutoFire: every held frame with the pointer on the button.
    // Down: the pointer went down on the button or came back onto it. Up: it left, or a click.
    sh::EventList<SpriteButton&>::Id subscribe(Event event, ButtonHandlerDelegate handler);
    void unsubscribe(Event event, sh::EventList<SpriteButton&>::Id id);

    // Resolves the three sprite names to ids in the sprite's collection ("" gives -1: no swap).
    void updateSpriteIds();
    // Plays `clip` once over whatever plays on the object's audio source; silent without either.
    void playSound(const std::string& clip);

    // True from the start of a press until its handling has ended.
    bool isButtonDown() const { return buttonDown_; }

    void start() override;
    void onEnable() override;
    void update() override;

  private:
    sh::Sequence coHandleButtonPress(int32_t fingerId);
    sh::Sequence coScale(sh::Vec3 defaultScale, float startScale, float endScale);
    sh::Sequence localWaitForSeconds(float seconds);

    // Whether a press at `screen` reaches this button: the ray hits its collider and nothing lies
    // in front of it.
    bool passesPositionTest(sh::Vec2 screen) const;
    // Whether the ray through `screen` hits this button's collider, whatever lies in front.
    bool isOnButton(sh::Vec2 screen) const;
    std::optional<float> ownColliderHit(sh::Vec2 screen, float maxDistance) const;
    // The pointer position of the press's finger (-1: the pointer button); none once it let go.
    std::optional<sh::Vec2> heldPosition(int32_t fingerId) const;
    void showSprite(int32_t id);
    void callTarget(const std::string& handler);
    sh::EventList<SpriteButton&>& eventList(Event event);

    int32_t buttonDownSpriteId_ = -1;
    int32_t buttonUpSpriteId_ = -1;
    int32_t buttonPressedSpriteId_ = -1;
    sh::CompRef<sh::Sprite> sprite_;
    bool buttonDown_ = false;
    sh::EventList<SpriteButton&> ButtonPressedEvent_;
    sh::EventList<SpriteButton&> ButtonAutoFireEvent_;
    sh::EventList<SpriteButton&> ButtonDownEvent_;
    sh::EventList<SpriteButton&> ButtonUpEvent_;
};

}  // namespace game
