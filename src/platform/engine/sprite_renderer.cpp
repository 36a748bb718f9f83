/*
 * Looks the material up by name anew on each call.
 */
#include "platform/engine/sprite_renderer.h"

namespace sh {

Material* SpriteRenderer::sharedMaterial() const {
    return material.empty() ? nullptr : &engine().service<Materials>().get(material);
}

}  // namespace sh
