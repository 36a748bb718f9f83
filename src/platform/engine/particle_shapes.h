#pragma once
// The particle shapes ("shape:star", ...) as SVG documents, drawn white so that each particle's
// colour tints them. Front ends rasterise them like any sprite picture.

namespace sh {

// The SVG text of a shape name ("star", "dot", "drop", "sparkle"); nullptr for any other name.
const char* particleShapeSvg(const char* shape);
// Every shape name, ending with nullptr.
extern const char* const kParticleShapes[];

}  // namespace sh
