/*
 * Checks how a sprite component turns a collection name and an id into the sprite its renderer
 * draws. Collections come from a folder under the assets root or from define(), names are looked
 * up to ids, and setSprite() writes "collection/name" to the object's SpriteRenderer. The fixture
 * hands out inactive objects, which a test can activate once their collection is in place.
 */
#include "platform/sprites/sprite.h"

#include <gtest/gtest.h>

#include "platform/engine/assets.h"
#include "platform/engine/engine.h"
#include "platform/sprites/sprite_collection.h"

namespace {

class SpriteTest : public ::testing::Test {
  protected:
    SpriteTest() { engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR); }
    sh::Sprite* sprite(const std::string& collection) {
        sh::ObjectRef o = engine.createObject("button");
        // Inactive while it is put together, so the component is not live before its collection
        // name is set.
        o.setActive(false);
        auto* s = o.addComponent<sh::Sprite>();
        s->collection = collection;
        return s;
    }
    sh::Engine engine{{.echoLog = false}};
};

TEST_F(SpriteTest, AFolderIsACollectionWithIdsInNameOrder) {
    auto* s = sprite("test");
    s->object().setActive(true);
    struct Case {
        const char* name;
        int id;
    };
    // Ids count from 0 in alphabetical order; an unknown or empty name gives -1.
    for (const Case& c : {Case{"blue", 0},
                          {"broken", 1},
                          {"halves", 2},
                          {"red", 3},
                          {"white", 4},
                          {"green", -1},
                          {"", -1}})
        EXPECT_EQ(s->getSpriteIdByName(c.name), c.id) << c.name;
    s->setSprite(s->getSpriteIdByName("red"));
    EXPECT_EQ(s->spriteId(), 3);
    EXPECT_EQ(s->object().getComponent<sh::SpriteRenderer>()->sprite, "test/red");
}

TEST_F(SpriteTest, TheSpriteDrivesItsRendererAndColour) {
    auto* s = sprite("ui");
    engine.service<sh::SpriteCollections>().define("ui", {"up", "down"});
    s->object().getComponent<sh::SpriteRenderer>();
    s->object().setActive(true);
    auto* r = s->object().getComponent<sh::SpriteRenderer>();
    ASSERT_NE(r, nullptr);  // added when the object had none
    // define() numbers the names in list order, so 1 is "down".
    s->setSprite(1);
    EXPECT_EQ(r->sprite, "ui/down");
    s->setColor({0, 0, 0, 0.5f});
    EXPECT_EQ(r->color, (sh::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(s->color(), r->color);
}

TEST_F(SpriteTest, BadIdsAndMissingCollectionsAreLoggedAndChangeNothing) {
    auto* s = sprite("ui");
    engine.service<sh::SpriteCollections>().define("ui", {"up"});
    s->object().setActive(true);
    // Only 0 is valid in a collection of one; 7 and -1 each log an error and leave id 0 in place.
    s->setSprite(0);
    s->setSprite(7);
    s->setSprite(-1);
    EXPECT_EQ(s->spriteId(), 0);
    EXPECT_EQ(s->object().getComponent<sh::SpriteRenderer>()->sprite, "ui/up");
    EXPECT_EQ(engine.log().errorCount(), 2u);
    auto* lost = sprite("no-such-folder");
    EXPECT_EQ(lost->getSpriteIdByName("up"), -1);
    EXPECT_EQ(lost->getSpriteIdByName("down"), -1);
    EXPECT_EQ(engine.log().errorCount(), 3u);  // the missing collection, once
    EXPECT_EQ(sprite("../engine")->getSpriteIdByName("x"), -1);
}

}  // namespace
