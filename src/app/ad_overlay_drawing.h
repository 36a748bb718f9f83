#pragma once
// Shows the simulated ads on screen: the banner strip and the full-screen ads with their close
// button, drawn over the game.

namespace sh {
class Engine;
class SimulatedAdSdk;
}  // namespace sh

namespace app {

// Draws what `sdk` shows in every frame from now on; `sdk` must outlive the engine's drawing.
void drawAdOverlays(sh::Engine& engine, const sh::SimulatedAdSdk& sdk);

}  // namespace app
