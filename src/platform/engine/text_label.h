#pragma once
// A line of text drawn at its object's position (the ad test panel's counters, ad placeholders).

#include <string>

#include "platform/engine/component_type.h"

namespace sh {

class TextLabel : public ComponentOf<TextLabel> {
  public:
    static constexpr const char* kTypeName = "TextLabel";
    template <class V>
    void fields(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("sortingLayer", sortingLayer);
        v("sortingOrder", sortingOrder);
    }

    std::string text;
    float fontSize = 0.4f;  // height of a line in world units
    Color color;
    std::string sortingLayer = "Default";
    int32_t sortingOrder = 0;
};

}  // namespace sh
