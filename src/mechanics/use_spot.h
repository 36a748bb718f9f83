#pragma once
// A place where a tool does its work (the mirror, the floor, a window patch, the sink): the
// highlight offers it while one of `tools` is carried by taps, so keys and a switch can reach it.

#include <string>
#include <vector>

#include "platform/engine/component_type.h"

namespace game {

class UseSpot : public sh::ComponentOf<UseSpot> {
  public:
    static constexpr const char* kTypeName = "UseSpot";
    template <class V>
    void fields(V& v) {
        v("tools", tools);
    }

    std::vector<std::string> tools;  // the tools' object names
};

}  // namespace game
