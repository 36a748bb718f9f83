/*
 * Maps a shape name to a fixed SVG document, each drawn on the same 100 by 100 canvas. The strings
 * are literals that last for the whole run, so callers keep the pointer without freeing it.
 */
#include "platform/engine/particle_shapes.h"

#include <string_view>

namespace sh {

// Must list the same names as the tests in particleShapeSvg(); the closing nullptr is how a loop
// over it finds the end.
const char* const kParticleShapes[] = {"star", "dot", "drop", "sparkle", nullptr};

const char* particleShapeSvg(const char* name) {
    // The name must not be null, since string_view measures it at once. Matching is exact and
    // case-sensitive.
    const std::string_view shape = name;
    if (shape == "star")
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<polygon fill="#fff" points="50,3 61,38 98,38 68,60 79,96 50,74 21,96 32,60 2,38 39,38"/></svg>)svg";
    // The opacity falls from 1 at the centre to 0.7 at radius 30 (0.6 of 50) and to 0 at the rim,
    // which gives a soft edge.
    if (shape == "dot")
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<defs><radialGradient id="g" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fff" stop-opacity="1"/><stop offset="0.6" stop-color="#fff" stop-opacity="0.7"/>
<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
<circle cx="50" cy="50" r="50" fill="url(#g)"/></svg>)svg";
    if (shape == "drop")
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path fill="#fff" d="M50 2 C58 30 82 48 82 68 A32 32 0 0 1 18 68 C18 48 42 30 50 2 Z"/></svg>)svg";
    // A faint glow of radius 30 lies under a four-pointed star whose tips reach the edges of the
    // canvas.
    if (shape == "sparkle")
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<defs><radialGradient id="g" cx="50" cy="50" r="30" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fff" stop-opacity="0.8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
<circle cx="50" cy="50" r="30" fill="url(#g)"/>
<path fill="#fff" d="M50 0 Q55 45 100 50 Q55 55 50 100 Q45 55 0 50 Q45 45 50 0 Z"/></svg>)svg";
    return nullptr;
}

}  // namespace sh
