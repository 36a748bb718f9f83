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
    Vec3 localPosition;
    Vec3 localEuler;
    Vec3 localScale{1, 1, 1};
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace sh
