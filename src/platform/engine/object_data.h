#pragma once
// The engine's record of one scene object. Game code reaches it only through ObjectRef.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace sh {

// The transform comes first: tweens and drawing touch it every frame, the rest seldom.
struct ObjectData {
    // The local transform. Write it through the Engine's setters, which keep the world values
    // below in step.
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Vec3 localEuler;
    // World values, computed on the first read after this object or one above it moved. A dirty
    // object's descendants are all dirty too, so marking stops at the first dirty one.
    mutable bool worldDirty = true;
    mutable bool worldRotated = false;  // some object on the way up turns
    mutable bool worldEulerFresh = false;
    bool locallyRotated = false;
    Quat localRotation;  // of localEuler; left as identity, never computed, when it is zero
    mutable Vec3 worldPosition;
    mutable Vec3 worldScale{1, 1, 1};
    mutable Quat worldRotation;
    mutable Vec3 worldEuler;

    uint32_t parent = 0;  // slot index; 0 for a root object
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool survivesLoads = false;
    bool destroyQueued = false;
    // `children` may still hold children destroyed in this destruction pass; the engine's
    // children() drops them before anyone reads the list.
    bool childrenStale = false;
    std::vector<uint32_t> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag = "Untagged";
};

}  // namespace sh
