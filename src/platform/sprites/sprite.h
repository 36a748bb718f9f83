#pragma once
// The sprite toolkit's sprite: a picture chosen by id from a named collection, and a colour. It
// drives the sprite renderer on its object (adding one when there is none), so it is drawn,
// sorted and tinted like every other sprite.

#include <string>
#include <string_view>

#include "platform/engine/camera.h"
#include "platform/engine/component_type.h"
#include "platform/engine/sprite_renderer.h"

namespace sh {

struct SpriteCollection;

class Sprite : public ComponentOf<Sprite> {
  public:
    static constexpr const char* kTypeName = "Sprite";
    template <class V>
    void fields(V& v) {
        v("collection", collection);
        v("spriteId", spriteId_);
    }

    std::string collection;

    // The id of a sprite name in this sprite's collection; -1 when it has none of that name.
    int getSpriteIdByName(std::string_view spriteName) const;
    int spriteId() const { return spriteId_; }
    // Shows the picture of `id`; an id outside the collection is logged and changes nothing.
    void setSprite(int id);
    Color color() const;
    void setColor(Color c);

    void awake() override;

  private:
    const SpriteCollection* resolve() const;
    SpriteRenderer* renderer() const;

    int32_t spriteId_ = -1;  // -1 keeps the renderer's picture
};

// The toolkit's current camera: the engine's main camera; nullptr when there is none.
Camera* toolkitCamera(Engine& engine);

}  // namespace sh
