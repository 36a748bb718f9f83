#pragma once
// What one frame shows, in drawing order, without any drawing library: every active sprite
// renderer, particle and text label, sorted by sorting layer, then order in layer, then scene
// order (depth first, parents before children) for ties. Front ends draw the list as it is.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace sh {

class Engine;

// Rank of a sorting layer: "Default" 0, "ConsentButtons" 1; -1 for a layer the game does not have.
int sortingLayerRank(std::string_view layer);

struct DrawItem {
    enum class Kind { Sprite, Particle, Text };
    Kind kind = Kind::Sprite;
    int layer = 0;
    int order = 0;
    Vec2 center;         // world units
    Vec2 size;           // world units, always positive
    float rotation = 0;  // degrees, counter-clockwise
    bool flipX = false, flipY = false;
    Color color;
    std::string picture;  // sprite asset name, or particle shape ("shape:star") when no sprite
    bool tiled = false;
    Vec2 textureOffset;  // for tiled pictures, in texture widths
    std::string text;    // Kind::Text
};

// Fills `out` (cleared first) with the frame's items in drawing order. Unknown sorting layers are
// drawn with "Default" and logged once per layer name.
void buildDrawList(Engine& engine, std::vector<DrawItem>& out);

}  // namespace sh
