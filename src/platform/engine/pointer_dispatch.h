#pragma once
// Pointer calls to components, in the Pointer phase.
//
// In the frame the primary pointer goes down, a ray from the main camera through it picks the
// nearest collider (3D or 2D, triggers included); the enabled components of that object get
// onPointerDown(). In every later frame while the pointer is held they get onPointerDrag(),
// also when the pointer has left the collider, and in the frame it goes up onPointerUp(). Only
// the components that took the press take part; one that is destroyed, being destroyed or
// disabled meanwhile gets nothing more. A lost release (focus lost, touch cancelled, the pointer
// claimed by an overlay) arrives as a release.

#include "platform/engine/engine.h"

namespace sh {

class Input;
class Physics;

class PointerDispatch : public EngineService {
  public:
    explicit PointerDispatch(Engine& engine);

    // The object whose components took the current press; none between presses.
    ObjectRef pressed() const { return target_; }

  private:
    void run();
    template <class F>
    void tellReceivers(F&& call);

    Engine& engine_;
    Input& input_;
    Physics& physics_;
    ObjectRef target_;
    std::vector<CompRefBase> receivers_;
};

}  // namespace sh
