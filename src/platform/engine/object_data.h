#pragma once
// The engine's record of one scene object. Game code reaches it only through ObjectRef.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace sh {

struct ObjectData {
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool survivesLoads = false;
    bool destroyQueued = false;
    uint32_t parent = 0;  // slot index; 0 for a root object
    std::vector<uint32_t> children;
    // `children` may still hold children destroyed in this destruction pass; the engine's
    // children() drops them before anyone reads the list.
    bool childrenStale = false;
    // The local transform. Write it through the Engine's setters, which keep the world values
    // below in step.
    Vec3 localPosition;
    Vec3 localEuler;
    Vec3 localScale{1, 1, 1};
    Quat localRotation;  // of localEuler; left as identity, never computed, when it is zero
    bool locallyRotated = false;
    std::vector<std::unique_ptr<Component>> components;

    // World values, computed on the first read after this object or one above it moved. A dirty
    // object's descendants are all dirty too, so marking stops at the first dirty one.
    mutable bool worldDirty = true;
    mutable bool worldRotated = false;  // some object on the way up turns
    mutable bool worldEulerFresh = false;
    mutable Vec3 worldPosition;
    mutable Quat worldRotation;
    mutable Vec3 worldScale{1, 1, 1};
    mutable Vec3 worldEuler;
};

}  // namespace sh
