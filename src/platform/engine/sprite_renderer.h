#pragma once
// A sprite drawn at its object's transform. Draw order: sorting layer ("Default" below
// "ConsentButtons"), then order in layer, then a stable rule for ties.

#include <string>

#include "platform/engine/component_type.h"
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
    }

    std::string sprite;  // the picture, by asset name
    Color color;
    std::string sortingLayer = "Default";
    int32_t sortingOrder = 0;
    Vec2 size{1, 1};  // drawn size in world units at scale 1; also a new box collider's size
};

}  // namespace sh
