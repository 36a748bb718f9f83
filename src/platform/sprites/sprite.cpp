/*
 * Turns sprite ids into asset strings and hands them to the SpriteRenderer on the same object.
 * Setters reach that component through renderer(), which adds it on demand; color() only reads and
 * adds nothing. setSprite() checks an id against the collection before keeping it.
 */
#include "platform/sprites/sprite.h"

#include "platform/engine/engine.h"
#include "platform/sprites/sprite_collection.h"

namespace sh {

const SpriteCollection* Sprite::resolve() const {
    return engine().service<SpriteCollections>().find(collection);
}

SpriteRenderer* Sprite::renderer() const {
    auto* r = object().getComponent<SpriteRenderer>();
    return r ? r : object().addComponent<SpriteRenderer>();
}

int Sprite::getSpriteIdByName(std::string_view spriteName) const {
    const SpriteCollection* c = resolve();
    return c ? c->idOf(spriteName) : -1;
}

void Sprite::setSprite(int id) {
    const SpriteCollection* c = resolve();
    const std::string asset = c ? c->assetOf(id) : "";
    // Covers an unknown collection and an id outside it alike; returning here leaves the old id
    // and picture in place.
    if (asset.empty()) {
        engine().log().error("Sprite on '" + name() + "': no sprite " + std::to_string(id) +
                             " in collection '" + collection + "'");
        return;
    }
    spriteId_ = id;
    if (SpriteRenderer* r = renderer()) r->sprite = asset;
}

Color Sprite::color() const {
    const auto* r = object().getComponent<SpriteRenderer>();
    return r ? r->color : Color{};
}

void Sprite::setColor(Color c) {
    if (SpriteRenderer* r = renderer()) r->color = c;
}

void Sprite::awake() {
    // Called for its side effect: it adds a missing renderer even when the id is -1.
    renderer();
    if (spriteId_ >= 0) setSprite(spriteId_);
}

Camera* toolkitCamera(Engine& engine) {
    return Camera::main(engine);
}

}  // namespace sh
