/*
 * Drags pencils and books in their opened close-ups and checks what placing and missing do. A
 * press shows the object's silhouette as a half-transparent shadow; coming close enough places the
 * object at once, while the finger is still down, and a release too far away sends it back.
 * Pencils and books differ in what joins the counted group: the pencil itself goes to the basket,
 * but for a book it is the silhouette that goes to allbooks.
 */
#include "rooms/study/study_room_drag.h"

#include "platform/paramtween/param_tween.h"
#include "rooms/common/silhouette.h"
#include "rooms/study/study_file.h"

namespace game::test {
namespace {

// The table or the books close-up opened by its button, its objects draggable and pulsing.
class StudyDrag : public StudyFile {
  protected:
    // Hides the base's open(), which loads the scene; SetUp there still calls its own, so the
    // study is loaded before this runs.
    void open(const std::string& button) {
        tap(button);
        seconds(3.5);
    }
    // Stops every pick-up sound, so the next one can be seen.
    void hush() {
        for (int n = 1; n <= 6; ++n)
            engine.find("random" + std::to_string(n)).getComponent<sh::AudioSource>()->stop();
    }
    // True when any of the six sounds plays, so a test doesn't depend on which one was picked.
    bool pickSoundPlaying() {
        for (int n = 1; n <= 6; ++n)
            if (playing(engine.find("random" + std::to_string(n)))) return true;
        return false;
    }
};

TEST_F(StudyDrag, PencilPassingOverItsSilhouetteJoinsTheBasketAtOnce) {
    open("table-button");
    const sh::ObjectRef pencil = engine.find("pencil3");
    const sh::ObjectRef home = engine.find("pencil3_a");
    press(pencil.position());
    EXPECT_TRUE(pickSoundPlaying());
    EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(layerOf(pencil), "ConsentButtons");
    // Without this the pick-up sound could still be playing and pass for the placing sound checked
    // after the drag.
    hush();
    const sh::Vec3 target = home.position() + sh::Vec3{0.1f, -0.1f, 0};
    dragPath(pencil.position(), target, 20);
    EXPECT_TRUE(pickSoundPlaying());  // the placing sound
    // Kept before the later moves, to show that neither they nor the release shift a placed
    // pencil.
    const sh::Vec3 placedAt = pencil.position();
    EXPECT_TRUE(onSilhouette(placedAt, home.position()));
    EXPECT_EQ(pencil.parent(), basket);
    EXPECT_EQ(basket.childCount(), 1);
    EXPECT_EQ(home.parent().name(), "pencil_places");
    EXPECT_FALSE(pencil.getComponent<StudyRoomDrag>());
    EXPECT_FALSE(pencil.getComponent<sh::BoxCollider>());
    EXPECT_TRUE(pencil.getComponent<PulseEffect>());
    EXPECT_EQ(sh::ptween::count(pencil), 0);
    EXPECT_EQ(colorOf(pencil), (sh::Color{0, 0, 0, 0}));
    EXPECT_EQ(layerOf(pencil), "Default");
    seconds(1);
    EXPECT_EQ(colorOf(home), (sh::Color{1, 1, 1, 1}));
    dragPath(target, {0, 0, 0}, 5);  // the drag is over: the pencil stays put
    release();
    EXPECT_EQ(pencil.position(), placedAt);
    EXPECT_EQ(colorOf(home), (sh::Color{1, 1, 1, 1}));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(StudyDrag, BookPlacedSendsItsSilhouetteToAllbooksAndStaysOnItsTray) {
    open("wardrobe-button");
    const sh::ObjectRef book = engine.find("book2");
    const sh::ObjectRef home = engine.find("book2_a");
    // Read before the drag, as placing gives the silhouette a new parent; its world position must
    // stay the same all the same.
    const sh::Vec3 homeAt = home.position();
    hold(book, homeAt, 20);
    EXPECT_EQ(home.parent(), allbooks);
    EXPECT_EQ(allbooks.childCount(), 1);
    EXPECT_EQ(home.position(), homeAt);
    EXPECT_EQ(book.parent(), booksTray);
    EXPECT_FALSE(book.getComponent<StudyRoomDrag>());
    EXPECT_EQ(colorOf(book), (sh::Color{0, 0, 0, 0}));
    release();
    seconds(1);
    EXPECT_EQ(colorOf(home), (sh::Color{1, 1, 1, 1}));
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

TEST_F(StudyDrag, ReleasedTooFarJumpsBackAndHidesTheShadow) {
    open("table-button");
    const sh::ObjectRef pencil = engine.find("pencil5");
    const sh::ObjectRef home = engine.find("pencil5_a");
    const sh::Vec3 rest = pencil.localPosition();
    // Just over 0.3 away on one axis, on paths that never come closer.
    for (const sh::Vec3 off : {sh::Vec3{0.31f, 0, 0}, sh::Vec3{0, -0.31f, 0}, sh::Vec3{-1, 1, 0}}) {
        // Goes first to a point 2 below the silhouette, then straight up. For the offset 0.31, 0
        // the second leg keeps x 0.31 away all along, so the pencil is never in reach, even where
        // y matches.
        const sh::Vec3 path[] = {pencil.position(), home.position() + sh::Vec3{off.x, -2, 0},
                                 home.position() + off};
        press(path[0]);
        dragPath(path[0], path[1], 10);
        dragPath(path[1], path[2], 10);
        EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0.5f}));
        release();
        EXPECT_EQ(pencil.localPosition(), rest);
        EXPECT_EQ(colorOf(home), (sh::Color{0, 0, 0, 0}));
        EXPECT_EQ(layerOf(pencil), "Default");
        EXPECT_TRUE(pencil.getComponent<StudyRoomDrag>());
    }
    EXPECT_EQ(basket.childCount(), 0);
    EXPECT_EQ(engine.log().errorCount(), 0u) << errors();
}

}  // namespace
}  // namespace game::test
