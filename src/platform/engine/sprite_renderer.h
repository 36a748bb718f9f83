#pragma once
// A sprite drawn at its object's transform. Draw order: sorting layer ("Default" below
// "ConsentButtons"), then order in layer, then a stable rule for ties. With a material the
// picture is tiled: it wraps around by the material's "_MainTex" offset (scrolling backgrounds).

#include <string>

#include "platform/engine/component_type.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace sh {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
  public:
    static constexpr const char* kTypeName = "SpriteRenderer";
    template <class V>
    void fields(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("sortingLayer", sortingLayer);
        v("sortingOrder", sortingOrder);
        v("size", size);
        v("material", material);
    }
    static void lookups(Lookups& l) { l.spriteField("sprite"); }

    std::string sprite;  // the picture, by asset name
    Color color;
    std::string sortingLayer = "Default";
    int32_t sortingOrder = 0;
    Vec2 size{1, 1};       // drawn size in world units at scale 1; also a new box collider's size
    std::string material;  // "" draws the plain picture; a name draws it tiled by that material

    // The material named by `material`, shared with every renderer naming it; nullptr without one.
    Material* sharedMaterial() const;
};

}  // namespace sh
